/*
 * Builds the synthetic-sales grid over dm's tblresumomovprod, the order group, the period row with
 * its progress bar, the totals panel and the export button, and hands the work to resumo_. Apply
 * repairs the period, blanks the totals, asks resumo_ for the rows and totals in the chosen order,
 * and only then records the period those rows cover in periodoAplicado_. The ABC curve and the
 * product drill-down both read that period, not the edits. Choosing another order after an Apply
 * only calls resumo_.ordena with the new index.
 */
#include "ufrmresumoprodvenda.h"

#include "listaresumoprodv.h"
#include "ufrmabc.h"
#include "ufrmvendasdoproduto.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/kit/deletedrows.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QString Tfrmresumoprodvenda::arquivoLayout = QStringLiteral("gridrprodr.cnf");

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc to the grid; Enter in the final date runs
// Apply.
const Teclas teclasResumoProd{Teclas::Esc::FocusGrid, Teclas::Esc::FocusGrid, Teclas::EnterInEnd::RunReport,
                              conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey};

// One caption per entry of resumoprodvenda::ordens, in the same sequence, so a button's id is the
// index that ordem() looks up in that array.
QStringList legendasDasOrdens() {
    QStringList l;
    for (const auto &o : resumoprodvenda::ordens)
        l << QString::fromUtf8(o.legenda);
    return l;
}

} // namespace

Tfrmresumoprodvenda::Tfrmresumoprodvenda(QWidget *parent) : ReportWindow(parent), totais(this), resumo_(*dm) {
    const QString titulo = QStringLiteral("Resumo sintético de produtos vendidos");
    conventions::fixedDialog(this, "frmresumoprodvenda", titulo, {995, 687}, false);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(titulo, this));

    // The column names are fields of tblresumomovprod. F9 clicks btabc, so the key and the button
    // run the same lambda.
    dbgridprodr = resultGrid("dbgridprodr",
                             {{QStringLiteral("ref"), QStringLiteral("Referência"), 80},
                              {QStringLiteral("descricao"), QStringLiteral("Descrição"), 325},
                              {QStringLiteral("un"), QStringLiteral("UN"), 30},
                              {QStringLiteral("estoque"), QStringLiteral("Estoque"), 80},
                              {QStringLiteral("qtde"), QStringLiteral("Qtde"), 80},
                              {QStringLiteral("custo"), QStringLiteral("Custo R$"), 90},
                              {QStringLiteral("venda"), QStringLiteral("Venda R$"), 90},
                              {QStringLiteral("lucro"), QStringLiteral("Lucro R$"), 90},
                              {QStringLiteral("margeml"), QStringLiteral("Lucro %"), 70},
                              {QStringLiteral("classe"), QStringLiteral("Marca / Fábrica"), 135},
                              {QStringLiteral("linha"), QStringLiteral("Linha / Grupo"), 155},
                              {QStringLiteral("comissao"), QStringLiteral("Comissão %"), 70},
                              {QStringLiteral("vl_comissao"), QStringLiteral("Comissao R$"), 80},
                              {QStringLiteral("margem"), QStringLiteral("Margem %"), 70}},
                             &dm->tblresumomovprod(),
                             GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                      {Qt::Key_F5, [this] { print(); }},
                                      {Qt::Key_F9, [this] { btabc->click(); }}},
                             arquivoLayout);
    redWhenDeleted(*dbgridprodr);

    // The group starts on button 0, the first entry of resumoprodvenda::ordens.
    rgordem = conventions::radioGroup("rgordem", QStringLiteral("Ordenação"), legendasDasOrdens(), 0, ordens_,
                                      this, 1);
    // Alt+A is "&Aplicar": the first order keeps its letter in the caption, not the key.
    ordens_->button(0)->setShortcut(QKeySequence());
    btlistar = conventions::pushButton("btlistar", QStringLiteral("F5 - Imprimir"), this);
    btabc = conventions::pushButton("btabc", QStringLiteral("F9 - Curva ABC"), this);
    btvoltar = backButton("btvoltar");
    auto *lado = new QVBoxLayout;
    lado->addWidget(rgordem);
    lado->addStretch(1);
    for (QPushButton *b : {btlistar, btabc, btvoltar})
        lado->addWidget(b);
    auto *meio = new QHBoxLayout;
    meio->addWidget(dbgridprodr, 1);
    meio->addLayout(lado);
    page->addLayout(meio, 1);
    declareChart({QStringLiteral("graficoprodutos"),
                  dbgridprodr,
                  QStringLiteral("Maiores vendas por produto"),
                  {QStringLiteral("produto"), QStringLiteral("produtos")},
                  {QStringLiteral("descricao")},
                  {QStringLiteral("venda")},
                  chart::Rows::Largest,
                  20});

    // The progress bar takes the place of the period row's stretch, after Apply.
    btaplicar = applyButton();
    auto *periodo = periodRow(btaplicar);
    periodo->takeAt(periodo->count() - 1); // the stretch: the progress takes the rest of the row
    barra = progressBar();
    periodo->addSpacing(12);
    periodo->addWidget(new QLabel(QStringLiteral("Calculando valores"), this), 0, Qt::AlignBottom);
    periodo->addWidget(barra, 1, Qt::AlignBottom);
    page->addLayout(periodo);

    SpeedButton1 = exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), dbgridprodr, true);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(totais.painel);
    baixo->addStretch(1);
    baixo->addWidget(SpeedButton1, 0, Qt::AlignBottom);
    page->addLayout(baixo);

    connect(btlistar, &QPushButton::clicked, this, [this] { print(); });
    // "F9 - Curva ABC": the curve of the rows shown, in its own window.
    connect(btabc, &QPushButton::clicked, this, [this] {
        // The period of the rows shown, so the curve matches the grid even when the dates were
        // retyped after the last Apply.
        const auto [dti, dtf] = periodoDasLinhas();
        curvaAbc(dti, dtf, progresso(), this)->exec();
    });
    // Enter or a double click on a product: its sales in the period of the rows.
    ligaVendasDoProduto(dbgridprodr, [this] { return periodoAplicado_; });
    connect(ordens_, &QButtonGroup::idClicked, this, [this](int) { rgordemClick(); });

    tabOrder({dbgridprodr, rgordem, btlistar, btabc, btvoltar, edtdti, edtdtf, btaplicar});
    installFilters(teclasResumoProd, {}, {}, dbgridprodr);
    totaisLigados_ = bindTotals<vendaprod::Totais>(totais.ligacoes());
    // The listing reads the dates from the edits and the totals now shown in the panel.
    declareListing(QStringLiteral("Tqrresumoprodv"), [this] {
        reabreSistema();
        return resumoprodvenda::listagem(*dm, edtdti->text(), edtdtf->text(), totaisLigados_.shown());
    });
    onActivation(Activation::EveryTime, [this] { edtdti->setFocus(); });
}

// The edits' texts are the fallback whenever periodoAplicado_ is empty: before any Apply, while
// one runs, or after one that left by an exception.
std::pair<QString, QString> Tfrmresumoprodvenda::periodoDasLinhas() const {
    return periodoAplicado_.first.isEmpty() ? std::make_pair(edtdti->text(), edtdtf->text())
                                            : periodoAplicado_;
}

QString Tfrmresumoprodvenda::ordem() const {
    // checkedId is -1 when no button is checked; the first order is used then.
    const int i = ordens_->checkedId();
    return QString::fromLatin1(resumoprodvenda::ordens[i < 0 ? 0 : i].indice);
}

void Tfrmresumoprodvenda::rgordemClick() {
    resumo_.ordena(ordem());
}

void Tfrmresumoprodvenda::aplica() {
    // As leaving the dates does: untouched edits (the batch mode without a period) cover the current month.
    conventions::repairPeriod(edtdti, edtdtf);
    // While it recomputes, no figure of the previous run stands beside the new rows.
    totaisLigados_.show({});
    // The order is read before the run and compared after it, because the group stays clickable
    // while the progress runs.
    const QString pedida = ordem();
    // Cleared before the run: if resumo_.aplica leaves by an exception, the next line is skipped,
    // the period stays empty and no drill-down opens on rows of unknown period.
    periodoAplicado_ = {};
    totaisLigados_.show(resumo_.aplica({edtdti->text(), edtdtf->text(), pedida}, progresso()));
    periodoAplicado_ = {edtdti->text(), edtdtf->text()};
    if (ordem() != pedida) // another order was chosen while Apply ran
        rgordemClick();
    // Focus goes to the grid so Enter opens the sales of the current product right away.
    dbgridprodr->setFocus(Qt::OtherFocusReason);
}
