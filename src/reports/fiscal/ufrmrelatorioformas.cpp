/*
 * Builds the payment-forms window: period edits and Apply above, the summary grid on
 * qrresumoformas beside the detail grid on tblpdv1, and the exports, total, print and back
 * controls below. Apply runs ResumoFormas::aplica and shows its total through the bound edit. The
 * listing reads the same query, the edits' current texts and the total last shown. Closing unbinds
 * both grids and closes the query.
 */
#include "ufrmrelatorioformas.h"

#include "listaformas.h"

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

// Enter and Down to the next control, Up to the previous, Esc closes; Enter and Esc never reach the edit.
const conventions::FilterKeys teclas{};

} // namespace

Tfrmrelatorioformas::Tfrmrelatorioformas(QWidget *parent) : ReportWindow(parent), resumo_(*dm) {
    conventions::fixedDialog(this, "frmrelatorioformas", QStringLiteral("Relatório de formas de Pagamento"),
                             {1004, 585}, false);
    // Runs before any grid is bound, so saldo, descricao and the forma link from tblpdv1 to the
    // summary exist before the first Apply opens the data.
    formas::preparaObjetos(*dm);

    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Resumo por formas de pagamento"), this));

    // Comes before the filter grid, which places edtdti, edtdtf and btperiodo.
    makePeriod();
    btaplicar = applyButton();
    auto *filters = new QGridLayout;
    page->addLayout(filters);
    filters->addWidget(new QLabel(QStringLiteral("Dt.Inícial"), this), 0, 0);
    filters->addWidget(new QLabel(QStringLiteral("Dt.Final"), this), 0, 1);
    filters->addWidget(edtdti, 1, 0);
    auto *fim = new QHBoxLayout;
    fim->setSpacing(2);
    fim->addWidget(edtdtf);
    fim->addWidget(btperiodo);
    filters->addLayout(fim, 1, 1);
    filters->addWidget(btaplicar, 1, 2);
    // Only the empty fourth column stretches, so the edits and Apply keep their sizes at the left.
    filters->setColumnStretch(3, 1);

    dbgridprod = resultGrid("dbgridprod",
                            {{QStringLiteral("forma"), QStringLiteral("Forma de Pagamento"), 150},
                             {QStringLiteral("entrada"), QStringLiteral("Entradas R$"), 100},
                             {QStringLiteral("saida"), QStringLiteral("Saidas  R$"), 100},
                             {QStringLiteral("saldo"), QStringLiteral("Saldo R$"), 100}},
                            &dm->qrresumoformas());
    // tblpdv1 follows the summary's current forma through the master link, so moving in the left
    // grid changes the rows on the right.
    DBGriddetalhes = resultGrid("DBGriddetalhes",
                                {{QStringLiteral("cupom"), QStringLiteral("Venda Nr"), 70},
                                 {QStringLiteral("data"), QStringLiteral("Data"), 80},
                                 {QStringLiteral("hora"), QStringLiteral("Hora"), 65},
                                 {QStringLiteral("entrada"), QStringLiteral("Entrada R$"), 95},
                                 {QStringLiteral("saida"), QStringLiteral("Saída R$"), 95},
                                 {QStringLiteral("descricao"), QStringLiteral("Status"), 140}},
                                dm->shopTable(QStringLiteral("tblpdv1")));
    // What tells the two grids apart, in a screen reader and in their exported sheets' names.
    dbgridprod->setAccessibleName(QStringLiteral("Resumo por formas de pagamento"));
    DBGriddetalhes->setAccessibleName(QStringLiteral("Detalhes da forma de pagamento"));
    auto *grids = new QHBoxLayout;
    grids->addWidget(dbgridprod, 1);
    grids->addWidget(DBGriddetalhes, 1);
    page->addLayout(grids, 1);
    // One bar per summary row: forma names the category and the calculated saldo text gives its
    // value.
    declareChart({QStringLiteral("graficoformas"),
                  dbgridprod,
                  QStringLiteral("Saldo por forma de pagamento"),
                  {QStringLiteral("forma de pagamento"), QStringLiteral("formas de pagamento")},
                  {QStringLiteral("forma")},
                  {QStringLiteral("saldo")}});

    // One export per grid; the accessible names set above tell the two sheets apart.
    btexportaresumo =
        exportButton("btexportaresumo", QStringLiteral("Exportar resumo CSV (Excel)"), dbgridprod, true);
    SpeedButton1 =
        exportButton("SpeedButton1", QStringLiteral("Exportar detalhes CSV (Excel)"), DBGriddetalhes, true);
    edttotal = conventions::totalEdit("edttotal", this, 130);
    btimprimir = printButton();
    btvolta = backButton();
    auto *bottom = new QHBoxLayout;
    page->addLayout(bottom);
    bottom->addWidget(btexportaresumo);
    bottom->addWidget(SpeedButton1);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total R$"), this));
    bottom->addWidget(edttotal);
    bottom->addSpacing(20);
    bottom->addWidget(btimprimir);
    bottom->addWidget(btvolta);

    // The detail grid comes last, after back, so tabbing from the summary grid goes on to print.
    tabOrder({edtdti, edtdtf, btaplicar, dbgridprod, btimprimir, btvolta, DBGriddetalhes});
    installFilters(teclas);
    // show() fills edttotal from Totais::total, and shown() reads those figures back for the
    // listing.
    totais_ = bindTotals<formas::Totais>({{edttotal, &formas::Totais::total}});
    // Built at print time from the edits' current texts and the total last shown, which may differ
    // if the dates were changed after Apply.
    declareListing(QStringLiteral("Tqrresumoformas"),
                   [this] { return formas::listagem(*dm, filtro(), totais_.shown()); });
    // The first activation only: the return from a preview or a dialog keeps what the manager typed.
    onActivation(Activation::Once, [this] { setMonth(); });
}

// The raw texts; they become dates only inside aplica.
formas::Filtro Tfrmrelatorioformas::filtro() const {
    return {edtdti->text(), edtdtf->text()};
}

// The total changes only once aplica returns; the focus then goes to the summary grid.
void Tfrmrelatorioformas::aplica() {
    totais_.show(resumo_.aplica(filtro()));
    dbgridprod->setFocus();
}

// The grids are unbound before the query closes; tblpdv1 is left as it is.
void Tfrmrelatorioformas::closing() {
    dbgridprod->setDataSet(nullptr);
    DBGriddetalhes->setDataSet(nullptr);
    dm->qrresumoformas().close();
}
