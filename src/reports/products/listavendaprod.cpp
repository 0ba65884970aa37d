/*
 * Describes the landscape analytic sales list as a pageframe::Listing: thirteen captions with
 * their fields from qrlistavenda, the totals' summary band and the period line. When a product is
 * named, it is appended to the period. The list is built over the company record and qrlistavenda.
 */
#include "listavendaprod.h"

#include "totaisvenda.h"

#include "data/udm.h"
#include "output/pageframe.h"

namespace vendaprod {

using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais, const QString &produto) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrlistaprodvenda");
    l.frame.title = QStringLiteral("Relação de produtos vendidos - Analítico");
    l.frame.orientation = report::Orientation::Landscape;
    l.frame.columnsTop = 47.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Data"),                 0.5,   13.5},
        {QStringLiteral("Nr. Mov."),             15.6,  11.9},
        {QStringLiteral("Referência"),           29.1,  17.2},
        {QStringLiteral("Descrição do Produto"), 48.7,  57.1},
        {QStringLiteral("UN"),                   107.4, 4.0},
        {QStringLiteral("Marca / Fábrica"),      113.8, 28.3},
        {QStringLiteral("Linha / Grupo"),        144.2, 28.3},
        {QStringLiteral("Qtde"),                 174.1, 13.5},
        {QStringLiteral("Preço R$"),             188.9, 14.8},
        {QStringLiteral("Descontos R$"),         205.6, 17.7},
        {QStringLiteral("Liquido R$"),           224.6, 17.5},
        {QStringLiteral("Custo R$"),             243.9, 15.9},
        {QStringLiteral("Lucro R$"),             261.4, 14.6},
    };
    // Field names differ from captions: "valor" prints under "Preço R$", "classe" under "Marca /
    // Fábrica" and "total_custo" under "Custo R$".
    l.fields = {
        {"data_venda",          0.5,   13.8, Align::Center},
        {"numero",              15.1,  12.2, Align::Center},
        {"ref",                 28.6,  18.3, Align::Center},
        {"descricao",           47.6,  58.5, Align::Left},
        {"un",                  106.9, 5.3,  Align::Center},
        {"classe",              112.7, 29.9, Align::Left},
        {"linha",               143.9, 28.8, Align::Left},
        {"qtde",                174.1, 14.0, Align::Right},
        {"valor",               188.9, 16.4, Align::Right},
        {"vl_desconto_geral",   205.6, 18.3, Align::Right},
        {"valor_liquido_total", 224.6, 18.3, Align::Right},
        {"total_custo",         243.9, 16.7, Align::Right},
        {"lucro",               261.1, 15.1, Align::Right},
    };
    // clang-format on
    l.summary = totaisvenda::resumo(totais);
    // The period text comes from the filter's own dates, as they were typed.
    l.period = pageframe::period(pageframe::Wording::Plain, filtro.dti, filtro.dtf);
    if (!produto.isEmpty()) {
        // An en dash separates the period from the product text, and no product text leaves the
        // period line alone.
        l.period += QStringLiteral(" – ") + produto;
        // The line runs on into the title box's free width; nothing else of the page moves.
        l.frame.periodWidth = 270.0;
    }
    // qrlistavenda prints as the last Apply left it, with no sort or filter set here.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrlistavenda());
}

} // namespace vendaprod
