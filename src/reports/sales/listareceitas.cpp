/*
 * Builds the printed list of realized revenues over qrreceitas on the shared page frame. It sets
 * the ten column captions, the row fields at their own positions, and ten summary totals. Six of
 * the totals sit in three pairs of two lines; below them, two pairs give cancelled and active
 * counts and amounts. The period comes from the filter's dates as typed, and the totals' texts are
 * printed exactly as Totais holds them.
 */
#include "listareceitas.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace receitas {

using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrlistareceitas");
    l.frame.title = QStringLiteral("Relação de Receitas Realizadas");
    l.frame.columnsTop = 47.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Nro."),        1.1,   11.1}, {QStringLiteral("Data"),        14.3,  13.5},
        {QStringLiteral("Hora"),        29.9,  12.2}, {QStringLiteral("Cliente"),     44.5,  44.7},
        {QStringLiteral("Produtos R$"), 91.5,  14.3}, {QStringLiteral("Serviços R$"), 108.2, 14.3},
        {QStringLiteral("Desconto R$"), 124.4, 15.1}, {QStringLiteral("Encargos R$"), 141.0, 15.1},
        {QStringLiteral("Despesas R$"), 157.7, 15.3}, {QStringLiteral("Total R$"),    174.9, 14.3}};
    // Each field sits slightly off its caption's position and is mostly wider, such as numero at
    // 0.3 under Nro. at 1.1. Only nome is cut when it overflows.
    l.fields = {
        {"numero",          0.3,   11.9, Align::Center},
        {"data",            13.5,  14.3, Align::Center},
        {"hora",            29.4,  13.0, Align::Center},
        {"codigo",          43.7,  7.7,  Align::Center},
        // A long client name must not run over the code and the products; a number is never cut.
        {"nome",            52.4,  37.0, Align::Center, pageframe::Cut::Always},
        {"produtos",        90.8,  15.6, Align::Right},
        {"servicos",        107.7, 15.6, Align::Right},
        {"descontos_geral", 124.6, 15.6, Align::Right},
        {"encargos",        141.3, 15.6, Align::Right},
        {"despesas",        157.4, 15.6, Align::Right},
        {"total",           174.1, 15.6, Align::Right},
    };
    // Captions 35.5 mm wide, each beside its value.
    auto total = [](const QString &legenda, double esquerdaLegenda, double esquerdaValor, double topo,
                    const QString &rotulo, const QString &texto) {
        // Every value starts about 1 mm right of its 35.5 mm caption, for example 1.1 + 35.5 + 1.0
        // = 37.6 for Produtos R$.
        return pageframe::Total{legenda, esquerdaLegenda, 35.5, topo, rotulo, esquerdaValor, 23.3, texto};
    };
    // Produtos/Serviços, Descontos/Encargos and Despesas/Total pair up at tops 0.8 and 5.8.
    // Despesas/Total sit 0.3 mm lower, at 1.1 and 6.1. The cancelled and active lines come below,
    // at 13.0 and 18.0.
    l.summary = {24.9, 0, {
        total(QStringLiteral("Produtos R$"),          1.1,   37.6,  0.8,  QStringLiteral("produtos"),         t.produtos),
        total(QStringLiteral("Serviços R$"),          1.1,   37.6,  5.8,  QStringLiteral("servicos"),         t.servicos),
        total(QStringLiteral("Descontos R$"),         61.6,  98.2,  0.8,  QStringLiteral("descontos"),        t.descontos),
        total(QStringLiteral("Encargos R$"),          61.6,  98.2,  5.8,  QStringLiteral("encargos"),         t.encargos),
        total(QStringLiteral("Despesas R$"),          128.1, 164.6, 1.1,  QStringLiteral("despesas"),         t.despesas),
        total(QStringLiteral("Total R$"),             128.1, 164.6, 6.1,  QStringLiteral("total"),            t.total),
        total(QStringLiteral("Cancelamentos Qtd."),   50.8,  87.3,  13.0, QStringLiteral("lbcancelamento"),   t.cancelado),
        total(QStringLiteral("Cancelamentos R$"),     50.8,  87.3,  18.0, QStringLiteral("lbvlcancelamento"), t.vlcancelada),
        total(QStringLiteral("Receitas ativas Qtd."), 128.6, 165.1, 13.0, QStringLiteral("lbativas"),         t.ativa),
        total(QStringLiteral("Receitas ativas R$"),   128.6, 165.1, 18.0, QStringLiteral("lbvlativas"),       t.vlativa),
    }};
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Accented, filtro.dti, filtro.dtf);
    // The period uses the filter's dates as passed, not any repaired dates from Totais.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrreceitas());
}

} // namespace receitas
