/*
 * Builds the reconciled fiscal-summary window: the period row with Apply, the rfiscal grid, a
 * chart of its values per CFOP, five total edits in a two-column block, and export and back. Apply
 * runs ResumoFiscal::aplica, which empties and refills rfiscal, and shows the five returned texts
 * through the bound edits. The key filter leaves Esc with no effect in this window. The dates
 * start at a fixed range set on the first activation.
 */
#include "ufrmresumomovprod.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous; Esc does nothing here; Enter, Esc and the
// double quote never reach the edit.
const Teclas teclasResumoMov{Teclas::Esc::None, Teclas::Esc::None, Teclas::EnterInEnd::Next,
                             conventions::Arrows::Normal,
                             Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote};

} // namespace

Tfrmresumomovprod::Tfrmresumomovprod(QWidget *parent) : ReportWindow(parent), resumo_(*dm) {
    conventions::fixedDialog(this, "frmresumomovprod", QStringLiteral("Resumo de produtos vendidos"),
                             {885, 653}, true);
    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Resumo conciliado de movimento fiscal"), this));

    btaplicar = applyButton();
    page->addLayout(periodRow(btaplicar));

    // The columns are the rfiscal fields the summary writes, except uf, which is stored but not
    // shown.
    DBGridrfiscal = resultGrid("DBGridrfiscal",
                               {{QStringLiteral("cfop"), QStringLiteral("CFOP"), 60},
                                {QStringLiteral("cst_csosn"), QStringLiteral("CSOSN / CST"), 80},
                                {QStringLiteral("modelo"), QStringLiteral("Modelo"), 50},
                                {QStringLiteral("nfce_venda"), QStringLiteral("NFCe R$"), 100},
                                {QStringLiteral("nfe_valor_entrada"), QStringLiteral("NFe entrada R$"), 100},
                                {QStringLiteral("nfe_valor_saida"), QStringLiteral("NFe Venda R$"), 100},
                                {QStringLiteral("valor_compras"), QStringLiteral("Compras R$"), 100},
                                {QStringLiteral("descricao"), QStringLiteral("Operação"), 160}},
                               &dm->tblrfiscal(), GridKeys{});
    page->addWidget(DBGridrfiscal, 1);
    // The rows of one CFOP (its codes and models) make one group of bars, one bar per kind of value.
    declareChart({QStringLiteral("graficocfop"),
                  DBGridrfiscal,
                  QStringLiteral("Valor por CFOP"),
                  {QStringLiteral("CFOP"), QStringLiteral("CFOPs")},
                  {QStringLiteral("cfop")},
                  {QStringLiteral("nfce_venda"), QStringLiteral("nfe_valor_saida"),
                   QStringLiteral("nfe_valor_entrada"), QStringLiteral("valor_compras")},
                  chart::Rows::PerCategory});

    // The totals, caption beside value.
    auto *totais = new QGridLayout;
    page->addLayout(totais);
    // Each entry holds the caption, the pointer member that receives the created edit, and the
    // edit's object name.
    const std::tuple<QString, QLineEdit **, const char *> campos[] = {
        {QStringLiteral("Compras R$"), &edtcompras, "edtcompras"},
        {QStringLiteral("Vendas R$"), &edtvendas, "edtvendas"},
        {QStringLiteral("Diferença R$"), &edtdierenca, "edtdierenca"},
        {QStringLiteral("Vendas por NFe R$"), &edtvendas_nfe, "edtvendas_nfe"},
        {QStringLiteral("Vendas por NFCe R$"), &edtvendas_nfce, "edtvendas_nfce"}};
    int i = 0;
    for (const auto &[legenda, campo, nome] : campos) {
        *campo = conventions::totalEdit(nome, this, 110);
        // Three rows per column pair: i = 0, 1, 2 (Compras, Vendas, Diferença) go to rows 0–2 of
        // columns 0–1, i = 3 (NFe) to row 0 and i = 4 (NFCe) to row 1 of columns 2–3.
        const int linha = i % 3, coluna = 2 * (i / 3);
        totais->addWidget(new QLabel(legenda, this), linha, coluna, Qt::AlignRight);
        totais->addWidget(*campo, linha, coluna + 1);
        ++i;
    }
    // The empty fifth column takes the spare width, keeping both caption and value pairs at the
    // left.
    totais->setColumnStretch(4, 1);

    btexportaresumo =
        exportButton("btexportaresumo", QStringLiteral("Exportar CSV (Excel)"), DBGridrfiscal, true);
    btvolta = backButton();
    auto *bottom = new QHBoxLayout;
    page->addLayout(bottom);
    bottom->addWidget(btexportaresumo);
    bottom->addStretch(1);
    bottom->addWidget(btvolta);

    // The back button comes first, then the dates, Apply and the grid.
    tabOrder({btvolta, edtdti, edtdtf, btaplicar, DBGridrfiscal});
    installFilters(teclasResumoMov);
    using T = resumofiscal::Totais;
    // Each edit shows one Totais text; the pairs match the captions laid out above.
    totais_ = bindTotals<T>({{edtcompras, &T::compras},
                             {edtvendas, &T::vendas},
                             {edtdierenca, &T::diferenca},
                             {edtvendas_nfe, &T::vendas_nfe},
                             {edtvendas_nfce, &T::vendas_nfce}});
    // A fixed range, on the first activation: the return from a dialog keeps what the manager typed.
    onActivation(Activation::Once, [this] {
        // Set only on the first activation, so a later return to the window keeps whatever dates
        // were typed.
        edtdti->setText(QStringLiteral("01/01/2000"));
        edtdtf->setText(QStringLiteral("31/12/2019"));
    });
}

// The edits' texts go to aplica unconverted; the focus then moves to the grid.
void Tfrmresumomovprod::aplica() {
    totais_.show(resumo_.aplica({edtdti->text(), edtdtf->text()}));
    DBGridrfiscal->setFocus();
}
