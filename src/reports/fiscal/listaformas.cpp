/*
 * Fills a pageframe::Listing for the payment-forms summary: four captioned columns, one detail
 * field per query column, and a summary band holding the window's total. pageframe::build lays it
 * out over the shop's tblsistema table and the rows of qrresumoformas.
 */
#include "listaformas.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace formas {

using pageframe::Cut;
using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrresumoformas");
    l.frame.title = QStringLiteral("Resumo de venda por formas de pagamento");
    l.frame.columnsHeight = 5.6;
    l.frame.columnsPoints = 10;
    // Each field is inset from its caption: forma starts 1.0 further right and is 2.0 narrower
    // (32.2 and 64.1 against 31.2 and 66.1), while the money fields keep the caption's left edge
    // and are 1.0 narrower.
    l.frame.columns = {{QStringLiteral("Forma de Pagamento"), 31.2, 66.1},
                       {QStringLiteral("Entrada R$"), 97.9, 31.2},
                       {QStringLiteral("Saída R$"), 129.6, 26.7},
                       {QStringLiteral("Saldo R$"), 156.9, 26.7}};
    l.detail = {.height = 5.3, .top = 0.5, .lineHeight = 4.4, .points = 10};
    // clang-format off
    l.fields = {{"forma",   32.2,  64.1, Align::Left, Cut::Never},
                {"entrada", 97.9,  30.2, Align::Right},
                {"saida",   129.6, 25.7, Align::Right},
                {"saldo",   156.9, 25.7, Align::Right}};
    // clang-format on
    l.summary = {
        6.9,
        0,
        {{QStringLiteral("Total R$"), 120.0, 38.5, 1.2, QStringLiteral("total"), 159.5, 23.3, totais.total}}};
    l.period = pageframe::period(pageframe::Wording::Accented, filtro.dti, filtro.dtf);
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrresumoformas());
}

} // namespace formas
