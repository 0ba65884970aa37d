/*
 * Builds the Tqrlistaserv layout. It is a Listing on the service-list variant of the page frame.
 * Each of its seven columns names the qrlistaserv field it prints and that field's alignment. A
 * summary band holds the three totals passed in, and a period line follows. pageframe::build turns
 * the Listing into a layout over tblsistema and qrlistaserv.
 */
#include "listaserv.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace servicos {

using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrlistaserv");
    l.frame.title = QStringLiteral("Lista de Serviços");
    l.frame.variant = pageframe::Variant::ServiceList;
    l.detail.inset = 0.3;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Código"),               0.0,   14.0, "codigo",    Align::Center},
        {QStringLiteral("Descrição do Serviço"), 15.0,  80.0, "descricao", Align::Left},
        {QStringLiteral("un"),                   96.0,  8.0,  "un",        Align::Center},
        {QStringLiteral("Qtde"),                 105.0, 20.0, "qtde",      Align::Right},
        {QStringLiteral("Valor R$"),             126.0, 22.0, "valor",     Align::Right},
        {QStringLiteral("Desc. %"),              149.0, 17.0, "desconto",  Align::Right},
        {QStringLiteral("Líquido R$"),           167.0, 23.0, "vlliquido", Align::Right},
    };
    // clang-format on
    auto total = [](const QString &legenda, double topo, const QString &rotulo, const QString &texto) {
        // Every total shares the same legend and value positions; only the top changes, stepping
        // by 5.0 (1.5, 6.5, 11.5), one line per total.
        return pageframe::Total{legenda, 110.0, 50.0, topo, rotulo, 162.0, 28.0, texto};
    };
    l.summary = {17.5,
                 0,
                 {total(QStringLiteral("Total bruto R$"), 1.5, QStringLiteral("total"), t.total),
                  total(QStringLiteral("Descontos R$"), 6.5, QStringLiteral("Descontos"), t.desconto),
                  total(QStringLiteral("Líquido R$"), 11.5, QStringLiteral("liquido"), t.liquido)}};
    // The period is built from the dates as typed, with the accented wording and no title prefix.
    l.period = pageframe::period(pageframe::Wording::Accented, filtro.dti, filtro.dtf);
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrlistaserv());
}

} // namespace servicos
