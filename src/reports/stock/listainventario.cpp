#include "listainventario.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace inventario {

namespace {

using report::Align;

const report::FontSpec linha7 = pageframe::arial(7);

// clang-format off
const pageframe::ColumnTitle titulos[] = {
    {QStringLiteral("Nro.\nSeq."),              0.0,   12.0},
    {QStringLiteral("Data / Hora"),             12.0,  26.0},
    {QStringLiteral("Referência"),              38.0,  20.0},
    {QStringLiteral("Descrição do Produto"),    58.0,  55.0},
    {QStringLiteral("UN"),                      113.0, 7.0},
    {QStringLiteral("Marca / Fábrica"),         120.0, 22.0},
    {QStringLiteral("Grupo / Linha"),           142.0, 22.0},
    {QStringLiteral("Estoque\nAnterior"),       164.0, 15.0},
    {QStringLiteral("Estoque\nContagem"),       179.0, 15.0},
    {QStringLiteral("Qtde.\nSaída"),            194.0, 15.0},
    {QStringLiteral("Qtde.\nEntrada"),          209.0, 15.0},
    {QStringLiteral("Custo R$"),                224.0, 15.0},
    {QStringLiteral("Preço R$"),                239.0, 15.0},
    {QStringLiteral("Operador"),                254.0, 23.0},
};

// The fields of a line under the titles; the date and time share their box, and so do the attendant's
// code and name.
struct Campo {
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};
const Campo campos[] = {
    {"numero",         0.4,   11.2, Align::Right},
    {"data",           12.4,  14.0, Align::Center},
    {"hora",           26.4,  11.2, Align::Center},
    {"ref",            38.4,  19.2, Align::Left},
    {"descricao",      58.4,  54.2, Align::Left},
    {"un",             113.4, 6.2,  Align::Center},
    {"marca",          120.4, 21.2, Align::Left},
    {"linha",          142.4, 21.2, Align::Left},
    {"estoque",        164.4, 14.2, Align::Right},
    {"contagem",       179.4, 14.2, Align::Right},
    {"saida",          194.4, 14.2, Align::Right},
    {"entrada",        209.4, 14.2, Align::Right},
    {"custo",          224.4, 14.2, Align::Right},
    {"venda",          239.4, 14.2, Align::Right},
    {"atendente",      254.4, 6.0,  Align::Right},
    {"nome_atendente", 261.0, 15.6, Align::Left},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrinventario");
    frame.title = QStringLiteral("Relação de Inventário");
    frame.orientation = report::Orientation::Landscape;
    frame.periodWidth = 180.4;
    frame.columnsHeight = 9.5;
    frame.columns.assign(std::begin(titulos), std::end(titulos));
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")),
                                        dm.shopTable(QStringLiteral("tblinventario")));

    l.detail.height = 4.2;
    for (const Campo &c : campos)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, linha7, c.alinhamento);

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do periodo de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    return l;
}

} // namespace inventario
