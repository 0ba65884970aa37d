/*
 * Describes the printed ABC list as a pageframe::Listing: the title, the column captions, the
 * movabc fields under them, and the period line. The page frame then builds it over the company
 * record and movabc.
 */
#include "listaabc.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace abc {

using report::Align;

report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrabcestoque");
    l.frame.title = QStringLiteral("Relatório ABC para estoque por quantidade de vendas");
    // The vertical position of the caption row, shared by every caption.
    l.frame.columnsTop = 47.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Referência"),           0.5,   14.8},
        {QStringLiteral("Descrição do Produto"), 18.5,  64.6},
        {QStringLiteral("UN"),                   85.5,  4.0},
        {QStringLiteral("Marca / Fábrica"),      91.3,  23.0},
        {QStringLiteral("Qtd.Vendida"),          116.9, 14.6},
        {QStringLiteral("Vl.Vendas"),            133.6, 16.9},
        {QStringLiteral("Percentual %"),         152.9, 16.9},
        {QStringLiteral("Curva"),                171.7, 16.9},
    };
    // Each field sits under its caption, a little wider; the individual percentage is printed, not
    // the accumulated one.
    l.fields = {
        {"ref",                          0.5,   16.1, Align::Center},
        {"descricao",                    17.5,  66.1, Align::Left},
        {"un",                           84.7,  5.0,  Align::Left},
        {"fabrica",                      90.8,  24.6, Align::Left},
        {"vendas_qtde",                  116.4, 15.6, Align::Right},
        {"vendas_valor",                 133.1, 18.3, Align::Right},
        {"vendas_percentual_individual", 152.7, 17.5, Align::Right},
        {"curva",                        171.4, 17.7, Align::Center},
    };
    // clang-format on
    l.period = pageframe::period(pageframe::Wording::Accented, dti, dtf);
    // The company record as the program opened it (not re-read); opened here only when nothing has yet.
    dataset::Table &sistema = *dm.shopTable(QStringLiteral("tblsistema"));
    // The company table is opened here only when nothing has opened it yet.
    if (!sistema.isActive())
        sistema.open();
    // movabc is passed as it stands, so its current filter and index decide which rows print and
    // in what order.
    return pageframe::build(l, sistema, &dm.tblmovabc());
}

} // namespace abc
