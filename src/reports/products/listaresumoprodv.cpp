/*
 * Describes the landscape synthetic sales list as a pageframe::Listing: fourteen captions with
 * their fields from rmovprod, the totals' summary band and the period line. It is built over the
 * company record and the rmovprod table.
 */
#include "listaresumoprodv.h"

#include "totaisvenda.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace resumoprodvenda {

using report::Align;

report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf, const Totais &totais) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrresumoprodv");
    l.frame.title = QStringLiteral("Resumo de produtos vendidos - Sintético");
    // Landscape width is needed for the fourteen columns: the last one starts at 261.4.
    l.frame.orientation = report::Orientation::Landscape;
    l.frame.columnsTop = 47.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Referência"),           1.1,   13.0},
        {QStringLiteral("Descrição do Produto"), 16.7,  55.0},
        {QStringLiteral("UN"),                   73.3,  5.0},
        {QStringLiteral("Marca / Fábrica"),      80.2,  19.1},
        {QStringLiteral("Linha / Grupo"),        101.6, 28.3},
        {QStringLiteral("Estoque"),              131.8, 14.8},
        {QStringLiteral("Qtde"),                 148.2, 14.3},
        {QStringLiteral("Custo R$"),             164.0, 15.1},
        {QStringLiteral("Venda R$"),             181.5, 15.3},
        // The money total of the discounts, under the caption the listing has always had.
        {QStringLiteral("Desconto %"),           198.4, 13.8},
        {QStringLiteral("Liquido R$"),           214.0, 14.6},
        {QStringLiteral("Lucro B.R$"),           230.2, 13.5},
        {QStringLiteral("Margem %"),             245.3, 14.6},
        {QStringLiteral("Lucro %"),              261.4, 14.6},
    };
    // Field names differ from captions: "classe" prints under "Marca / Fábrica", "margem" under
    // "Margem %" and "margeml" under "Lucro %".
    l.fields = {
        {"ref",       0.3,   14.6, Align::Center},
        {"descricao", 15.9,  55.6, Align::Left},
        {"un",        72.8,  5.8,  Align::Center},
        {"classe",    79.4,  20.4, Align::Left},
        {"linha",     101.3, 29.1, Align::Left},
        {"estoque",   131.8, 14.8, Align::Right},
        {"qtde",      147.6, 14.8, Align::Right},
        {"custo",     163.8, 16.4, Align::Right},
        {"venda",     181.0, 16.1, Align::Right},
        {"desconto",  197.9, 15.1, Align::Right},
        {"liquido",   213.5, 15.9, Align::Right},
        {"lucro",     229.4, 15.3, Align::Right},
        {"margem",    245.0, 15.3, Align::Right},
        {"margeml",   261.1, 15.1, Align::Right},
    };
    // clang-format on
    l.summary = totaisvenda::resumo(totais);
    // Plain wording, unlike the ABC list's accented one.
    l.period = pageframe::period(pageframe::Wording::Plain, dti, dtf);
    // The company table is passed without being opened here, and rmovprod prints in the order of
    // its current index.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.tblresumomovprod());
}

} // namespace resumoprodvenda
