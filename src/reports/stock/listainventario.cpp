/*
 * Builds the printed inventory layout Tqrinventario from dm's tblinventario as its current filter
 * leaves it. It fills a pageframe::Listing with the frame (title, landscape, heading geometry),
 * the detail fields, a one-line summary and the period text. It then hands the listing to
 * pageframe::build together with tblsistema, so the rows printed are exactly those the grid shows
 * after the last apply.
 */
#include "listainventario.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

namespace inventario {

using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro) {
    pageframe::Listing l;
    // The same name the window passes to declareListing, so the declared listing and the built
    // layout agree.
    l.frame.layoutName = QStringLiteral("Tqrinventario");
    l.frame.title = QStringLiteral("Relação de Inventário");
    l.frame.orientation = report::Orientation::Landscape;
    l.frame.periodWidth = 180.4;
    // The heading band is tall enough for the two-line titles such as "Estoque\nAnterior".
    l.frame.columnsHeight = 9.5;
    // clang-format off
    l.frame.columns = {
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
    // The date and time share their column, and so do the attendant's code and name.
    l.fields = {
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
    dataset::Table *registros = dm.shopTable(QStringLiteral("tblinventario"));
    // The count is read now, when the layout is built, from the same table pointer handed to build
    // below. It is formatted by formatainteiro, so it matches the rows printed only while nothing
    // refilters tblinventario in between.
    l.summary = {6.9,
                 0,
                 {{QStringLiteral("Total de registros:"), 0.0, 40.0, 1.2, QStringLiteral("registros"), 40.5,
                   18.0, formatainteiro(registros->recordCount())}}};
    // The period comes from the typed texts with the Plain wording; nothing here checks that they
    // are dates.
    l.period = pageframe::period(pageframe::Wording::Plain, filtro.dti, filtro.dtf);
    // tblsistema is handed to build as the frame's table, and the inventory records go as the
    // detail source.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), registros);
}

} // namespace inventario
