/*
 * Builds the two printed commission lists on the shared page frame. lista sets the title, layout
 * name, detail inset and the three-total summary line. listagemVendedores then adds the seller
 * columns over tblcomissao with the window's totals. listagemProdutos adds the product columns
 * over tblmovcomiss, plus a seller label in the page header filled from comissao's current row.
 */
#include "listacomissao.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

namespace comissao {

namespace {

using report::Align;

// The frame both listings share, with "Vendas R$", "Devoluções R$" and "Comissão R$" in one line under the
// rows; the caller gives the columns.
pageframe::Listing lista(const QString &layout, const QString &titulo, double larguraPeriodo,
                         const QString &vendas, const QString &devolucao, const QString &comissao) {
    pageframe::Listing l;
    l.frame.layoutName = layout;
    l.frame.title = titulo;
    l.frame.periodWidth = larguraPeriodo;
    l.detail.inset = 0.8;
    // Each caption is 30 mm wide at esquerda, and its value starts 31 mm further right, also 30 mm
    // wide and 1.5 mm down. For example, "Devoluções R$" sits at 63 with its value at 94.
    auto total = [](const QString &legenda, double esquerda, const QString &rotulo, const QString &texto) {
        return pageframe::Total{legenda, esquerda, 30.0, 1.5, rotulo, esquerda + 31.0, 30.0, texto};
    };
    l.summary = {7.4,
                 0,
                 {total(QStringLiteral("Vendas R$"), 0, QStringLiteral("vendas"), vendas),
                  total(QStringLiteral("Devoluções R$"), 63.0, QStringLiteral("devolucao"), devolucao),
                  total(QStringLiteral("Comissão R$"), 126.0, QStringLiteral("comissao"), comissao)}};
    return l;
}

} // namespace

// The totals are printed exactly as passed in Totais, so they match the window's edits.
report::Layout listagemVendedores(Tdm &dm, const Totais &t) {
    pageframe::Listing l =
        lista(QStringLiteral("Tqrresumocomissaovendedor"), QStringLiteral("Resumo de comissão por vendedor"),
              116.4, t.venda, t.devolucao, t.comissao);
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Código"),           0.0,   14.0},
        {QStringLiteral("Nome do Vendedor"), 14.0,  58.0},
        {QStringLiteral("Venda R$"),         72.0,  20.0, "vl_bruto",             Align::Right},
        {QStringLiteral("Desc. R$"),         92.0,  19.0, "vl_desconto",          Align::Right},
        {QStringLiteral("Dev. R$"),          111.0, 19.0, "devolucoes",           Align::Right},
        {QStringLiteral("Dev. %"),           130.0, 20.0, "percentual_devolucao", Align::Right},
        {QStringLiteral("Vd.Liqu. R$"),      150.0, 20.0, "vendas",               Align::Right},
        {QStringLiteral("Comissão R$"),      170.0, 20.0, "comissao",             Align::Right},
    };
    // The seller's code and name a size larger.
    l.fields = {{"codigo", 0.0,  14.0, Align::Center, pageframe::Cut::LeftAligned, 8},
                {"nome",   14.8, 56.4, Align::Left,   pageframe::Cut::LeftAligned, 8}};
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Accented, t.dti, t.dtf);
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.tblcomissao());
}

report::Layout listagemProdutos(Tdm &dm, const QString &dti, const QString &dtf) {
    // The figures of the seller on which comissao stands (none when it is empty).
    dataset::Table &vendedor = dm.tblcomissao();
    // algum is false when comissao is inactive or empty; every seller text then falls back to the
    // value passed in.
    const bool algum = vendedor.isActive() && !vendedor.isEmpty();
    // Reads the display text of comissao's current row, so the printed figures are the ones its
    // grid shows.
    auto texto = [&](const char *campo, const QString &semVendedor) {
        return algum ? vendedor.fieldByName(QString::fromLatin1(campo)).displayText() : semVendedor;
    };
    pageframe::Listing l =
        lista(QStringLiteral("Tqrresumocomissao"), QStringLiteral("Resumo de vendas por vendedor"), 75.7,
              texto("vendas", formata2(0)), texto("devolucoes", formata2(0)), texto("comissao", formata2(0)));
    // The commission printed is the one the products grid shows (valor_comissao_venda): the net commission
    // of the table is never filled.
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Referência"),      0.0,   20.0, "ref",                  Align::Left},
        {QStringLiteral("Descrição"),       20.0,  60.0, "descricao",            Align::Left},
        {QStringLiteral("UN"),              80.0,  7.0,  "un",                   Align::Center},
        {QStringLiteral("Marca / Fábrica"), 87.0,  25.0, "marca",                Align::Left},
        {QStringLiteral("Qtde"),            112.0, 19.0, "qtde_venda",           Align::Right},
        {QStringLiteral("Devoluções"),      131.0, 19.0, "qtde_devolucao",       Align::Right},
        {QStringLiteral("Valor R$"),        150.0, 20.0, "valor_venda",          Align::Right},
        {QStringLiteral("Comissão R$"),     170.0, 20.0, "valor_comissao_venda", Align::Right},
    };
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Plain, dti, dtf);
    // Built over tblmovcomiss with whatever filter produtosDoVendedor last set, so only that
    // seller's products print.
    report::Layout layout =
        pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.tblmovcomiss());

    // The seller beside the period, in the title block.
    const report::FontSpec negrito10 = pageframe::arial(10, true);
    // "Vendedor:" is at 80 mm, the code at 100 mm (11 mm wide) and the name at 111.5 mm, all on
    // the period's line at 40.7 mm.
    layout.pageHeader->label({80.0, 40.7, 19.0, 4.4}, QStringLiteral("Vendedor:"), negrito10);
    layout.pageHeader->runtimeLabel(QStringLiteral("codigo"), {100.0, 40.7, 11.0, 4.4}, QString(),
                                    pageframe::arial(10));
    layout.pageHeader->runtimeLabel(QStringLiteral("nome"), {111.5, 40.7, 78.0, 4.4}, QString(),
                                    pageframe::arial(10));
    // The captions are set only after build, since the runtime labels exist only then. Without a
    // seller, both are empty.
    layout.setCaption(QStringLiteral("codigo"), texto("codigo", QString()));
    layout.setCaption(QStringLiteral("nome"), texto("nome", QString()));
    return layout;
}

} // namespace comissao
