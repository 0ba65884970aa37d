/*
 * Builds the two listings of purchased products. lista() gives both listings the same frame name,
 * title, detail inset and a summary band of four totals. Each entry point then adds its own
 * columns and period wording, and passes the result to pageframe::build with tblsistema. The
 * detailed listing reads the query qrprodcompras; the summary reads the scratch table tblrc, which
 * ProdCompras::resumo fills.
 */
#include "listaprodc.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace prodcompras {

namespace {

using report::Align;

// The frame, rows and totals both listings share; the caller gives the columns and the period.
pageframe::Listing lista(const QString &nome, const QString &titulo, const Totais &t) {
    // Only the name, title and inset are set on the frame here. Each caller sets its own columns
    // afterwards, because the two listings show different fields.
    pageframe::Listing l;
    l.frame.layoutName = nome;
    l.frame.title = titulo;
    l.detail.inset = 0.4;
    auto total = [](const QString &legenda, double esquerda, double topo, const QString &rotulo,
                    const QString &texto) {
        // The captions here are longer, so each caption box is 62 wide and its value starts at
        // +63. For the right column at 96.0, the value spans 159.0 to 187.0.
        return pageframe::Total{legenda, esquerda, 62.0, topo, rotulo, esquerda + 63.0, 28.0, texto};
    };
    // clang-format off
    l.summary = {12.5, 0, {
        total(QStringLiteral("Preço de compra dos produtos R$"), 0,    1.5, QStringLiteral("compra"),    t.compra),
        total(QStringLiteral("Custos adicionais de compra R$"),  0,    6.5, QStringLiteral("custos"),    t.custos),
        total(QStringLiteral("Custo final dos produtos R$"),     96.0, 1.5, QStringLiteral("custoreal"), t.custoreal),
        total(QStringLiteral("Custo adicional %"),               96.0, 6.5, QStringLiteral("custosp"),   t.custosp),
    }};
    // clang-format on
    return l;
}

} // namespace

// The "adicional" column is the calculated field that prodcompras::preparaObjetos defines on
// qrprodcompras. That call must have run before this listing prints.
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Listing l =
        lista(QStringLiteral("Tqrprodc"), QStringLiteral("Relação de produtos comprados"), t);
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Data"),                 0.0,   15.0, "data_compra", Align::Center},
        {QStringLiteral("Referência"),           15.5,  20.0, "ref",         Align::Left},
        {QStringLiteral("Cod.Barras"),           36.0,  23.0, "barra",       Align::Left},
        {QStringLiteral("Descrição do Produto"), 59.5,  54.0, "descricao",   Align::Left},
        {QStringLiteral("UN"),                   114.0, 7.0,  "un",          Align::Center},
        {QStringLiteral("Qtde"),                 121.5, 16.0, "qtde",        Align::Right},
        {QStringLiteral("Custo R$"),             138.0, 16.0, "custo",       Align::Right},
        {QStringLiteral("Adicionais R$"),        154.5, 17.5, "adicional",   Align::Right},
        {QStringLiteral("C.Final R$"),           172.5, 17.5, "custoreal",   Align::Right},
    };
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Plain, filtro.dti, filtro.dtf);
    // The rows come from qrprodcompras as the last Apply left it; the walk in aplica leaves it on
    // its first row.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrprodcompras());
}

// This listing uses the analytic page's totals. Those are the same four figures that mostraResumo
// copies onto the summary page.
report::Layout listagemResumo(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Listing l =
        lista(QStringLiteral("Tqrprodcr"), QStringLiteral("Resumo de produtos comprados"), t);
    // The money titles need a little room around them.
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Referência"),           0.0,   20.0, "ref",       Align::Left},
        {QStringLiteral("Descrição do Produto"), 20.5,  64.0, "descricao", Align::Left},
        {QStringLiteral("UN"),                   85.0,  7.0,  "un",        Align::Center},
        {QStringLiteral("Cod.Barras"),           92.5,  24.0, "barra",     Align::Left},
        {QStringLiteral("Qtde"),                 117.0, 17.0, "qtde",      Align::Right},
        {QStringLiteral("Custo Nom.R$"),         134.5, 18.0, "valor",     Align::Right},
        {QStringLiteral("Adicionais R$"),        153.0, 18.0, "venda",     Align::Right},
        {QStringLiteral("Custo Fin.R$"),         171.5, 18.5, "custoreal", Align::Right},
    };
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Misspelt, filtro.dti, filtro.dtf);
    // In tblrc, "valor" is quantity × nominal cost and "venda" holds the additional costs (final −
    // nominal), which resumo computes. That is why "venda" is printed under "Adicionais R$".
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.tblrc());
}

} // namespace prodcompras
