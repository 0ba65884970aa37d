#include "listavendaprod.h"

#include "totaisvenda.h"

#include "data/udm.h"
#include "output/pageframe.h"

namespace vendaprod {

namespace {

using report::Align;

struct Coluna {
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const Coluna colunas[] = {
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

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrlistaprodvenda");
    frame.title = QStringLiteral("Relação de produtos vendidos - Analítico");
    frame.orientation = report::Orientation::Landscape;
    frame.columnsTop = 47.4;
    frame.columns = {
        {QStringLiteral("Data"), 0.5, 13.5},
        {QStringLiteral("Nr. Mov."), 15.6, 11.9},
        {QStringLiteral("Referência"), 29.1, 17.2},
        {QStringLiteral("Descrição do Produto"), 48.7, 57.1},
        {QStringLiteral("UN"), 107.4, 4.0},
        {QStringLiteral("Marca / Fábrica"), 113.8, 28.3},
        {QStringLiteral("Linha / Grupo"), 144.2, 28.3},
        {QStringLiteral("Qtde"), 174.1, 13.5},
        {QStringLiteral("Preço R$"), 188.9, 14.8},
        {QStringLiteral("Descontos R$"), 205.6, 17.7},
        {QStringLiteral("Liquido R$"), 224.6, 17.5},
        {QStringLiteral("Custo R$"), 243.9, 15.9},
        {QStringLiteral("Lucro R$"), 261.4, 14.6},
    };
    report::Layout l =
        pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrlistavenda());

    const report::FontSpec linha7 = pageframe::arial(7);
    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, linha7, c.alinhamento);
    l.summary = totaisvenda::resumo(l.page.bandWidth());

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do periodo de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    totaisvenda::legendas(l, totais);
    return l;
}

} // namespace vendaprod
