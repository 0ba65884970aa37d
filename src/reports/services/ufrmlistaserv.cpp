/*
 * Lays out the service report window and ties it to servicos::Servicos. The window has a period
 * row with Apply and back, and three tabs, each a grid over its buttons: the items of qrlistaserv,
 * the per-service tblresumomo and the per-executor tblresumomoexecutor. It also has two charts
 * over the summary grids and three total edits. Apply repairs the period, runs Servicos::aplica
 * and shows the returned totals through totais_. It then brings the first tab forward with the
 * keyboard on the item grid. The listing is built at printing from the edits' texts and the totals
 * last shown.
 */
#include "ufrmlistaserv.h"

#include "listaserv.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/grid/datagrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous; Enter in the end date goes to "&Aplicar"
// without pressing it; Esc goes to the service grid. Enter, Esc and the double quote never reach the edit.
const Teclas teclas{Teclas::Esc::FocusGrid, Teclas::Esc::FocusGrid, Teclas::EnterInEnd::FocusApply,
                    conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote};

} // namespace

Tfrmlistaserv::Tfrmlistaserv(QWidget *parent) : ReportWindow(parent), servicos_(*dm, *dms) {
    conventions::fixedDialog(this, "frmlistaserv", QStringLiteral("Relação de serviços executados"),
                             {1001, 647}, false);
    // Called once, before any Apply. The comissao calculation it installs reads the shared
    // percentage table, which each later Apply refills in place, so the column follows the newest
    // percentages without being set again.
    servicos_.preparaObjetos();

    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Relação de serviços executados"), this));

    btaplicar = applyButton();
    btvolta = backButton();
    // periodRow builds the period controls around btaplicar; the back button joins the same row,
    // aligned to its bottom.
    QHBoxLayout *filtros = periodRow(btaplicar);
    filtros->addWidget(btvolta, 0, Qt::AlignBottom);
    page->addLayout(filtros);

    // Esc closes, F2 clicks btcsv and F5 prints. btcsv is only created further down, which works
    // because each lambda reads the member when the key is pressed, after the constructor has run.
    // The same holds for the export buttons of the two summary grids.
    dbgriodserv = resultGrid("dbgriodserv",
                             {{QStringLiteral("os"), QStringLiteral("OS. Nro."), 60},
                              {QStringLiteral("codigo"), QStringLiteral("Código"), 55},
                              {QStringLiteral("descricao"), QStringLiteral("Descrição"), 255},
                              {QStringLiteral("valor"), QStringLiteral("Valor"), 90},
                              {QStringLiteral("desconto"), QStringLiteral("Desconto %"), 80},
                              {QStringLiteral("vlliquido"), QStringLiteral("Vl.Líquido"), 90},
                              {QStringLiteral("funcion"), QStringLiteral("Executor"), 60},
                              {QStringLiteral("funcion_nome"), QStringLiteral("Nome do Executor"), 160},
                              {QStringLiteral("un"), QStringLiteral("UN"), 35},
                              {QStringLiteral("qtde"), QStringLiteral("Qtde"), 80},
                              {QStringLiteral("tempo"), QStringLiteral("Tempo"), 60},
                              {QStringLiteral("data"), QStringLiteral("Data"), 80},
                              {QStringLiteral("hora"), QStringLiteral("Hora"), 65},
                              {QStringLiteral("codigo_cli"), QStringLiteral("Cliente"), 60},
                              {QStringLiteral("nome_cli"), QStringLiteral("Nome do Cliente"), 240}},
                             &dm->qrlistaserv(),
                             GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                      {Qt::Key_F2, [this] { btcsv->click(); }},
                                      {Qt::Key_F5, [this] { print(); }}});
    // Per-service summary with the columns grava writes, un included; F2 exports it and no F5 is
    // bound here.
    dbgridresumomo = resultGrid("dbgridresumomo",
                                {{QStringLiteral("codigo"), QStringLiteral("Código"), 60},
                                 {QStringLiteral("descricao"), QStringLiteral("Descrição"), 320},
                                 {QStringLiteral("un"), QStringLiteral("UN"), 35},
                                 {QStringLiteral("valor"), QStringLiteral("Valor R$"), 100},
                                 {QStringLiteral("qtde"), QStringLiteral("Qtde"), 90},
                                 {QStringLiteral("tempo"), QStringLiteral("Tempo"), 90}},
                                &dms->tblresumomo(),
                                GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                         {Qt::Key_F2, [this] { btexportaresumomo->click(); }}});
    // Per-executor summary without un, since grava leaves it out for executors; comissao is the
    // calculated field preparaObjetos defined above.
    DBGridresumoexecutor = resultGrid("DBGridresumoexecutor",
                                      {{QStringLiteral("codigo"), QStringLiteral("Código"), 60},
                                       {QStringLiteral("nome"), QStringLiteral("Nome do Executor"), 260},
                                       {QStringLiteral("valor"), QStringLiteral("Valor R$"), 100},
                                       {QStringLiteral("qtde"), QStringLiteral("Qtde"), 90},
                                       {QStringLiteral("tempo"), QStringLiteral("Tempo"), 90},
                                       {QStringLiteral("comissao"), QStringLiteral("Comissão"), 100}},
                                      &dms->tblresumomoexecutor(),
                                      GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                               {Qt::Key_F2, [this] { btexportaresumoexecutor->click(); }}});

    // One caption serves all three export buttons; each one exports the grid it is given.
    const QString exportar = QStringLiteral("F2 - Exportar CSV");
    btlista = conventions::toolButton("btlista", QStringLiteral("F5 - Listagem"), this, true);
    connect(btlista, &QToolButton::clicked, this, [this] { print(); });
    btcsv = exportButton("btcsv", exportar, dbgriodserv, true);
    btexportaresumomo = exportButton("btexportaresumomo", exportar, dbgridresumomo, true);
    btexportaresumoexecutor = exportButton("btexportaresumoexecutor", exportar, DBGridresumoexecutor, true);

    // Tabs are added in the order of the aba calls, so index 0 is Analítico, the tab aplica brings
    // forward.
    pgc = new QTabWidget(this);
    pgc->setObjectName(QStringLiteral("pgc"));
    aba(QStringLiteral("Analítico"), dbgriodserv, {btlista, btcsv});
    aba(QStringLiteral("Sintético por serviço"), dbgridresumomo, {btexportaresumomo});
    aba(QStringLiteral("Sintético por executor"), DBGridresumoexecutor, {btexportaresumoexecutor});
    page->addWidget(pgc, 1);
    // Each chart takes a summary grid, a title, the singular and plural noun for its items, and
    // the label and value fields: descricao and valor here, nome and valor for executors.
    declareChart({QStringLiteral("graficoservicos"),
                  dbgridresumomo,
                  QStringLiteral("Valor por serviço"),
                  {QStringLiteral("serviço"), QStringLiteral("serviços")},
                  {QStringLiteral("descricao")},
                  {QStringLiteral("valor")}});
    declareChart({QStringLiteral("graficoexecutores"),
                  DBGridresumoexecutor,
                  QStringLiteral("Valor por executor"),
                  {QStringLiteral("executor"), QStringLiteral("executores")},
                  {QStringLiteral("nome")},
                  {QStringLiteral("valor")}});

    edttotal = conventions::totalEdit("edttotal", this, 110);
    edtdesconto = conventions::totalEdit("edtdesconto", this, 110);
    edtliquido = conventions::totalEdit("edtliquido", this, 110);
    auto *totais = new QHBoxLayout;
    totais->addStretch(1);
    for (auto [legenda, edit] : {std::pair{QStringLiteral("Valor bruto R$"), edttotal},
                                 std::pair{QStringLiteral("Descontos R$"), edtdesconto},
                                 std::pair{QStringLiteral("Valor líquido R$"), edtliquido}})
        totais->addWidget(conventions::labelled(legenda, {edit}, this));
    page->addLayout(totais);

    // Tab walks the period, Apply, back, the tab bar and then the three grids.
    tabOrder({edtdti, edtdtf, btaplicar, btvolta, pgc, dbgriodserv, dbgridresumomo, DBGridresumoexecutor});
    // dbgriodserv is the grid the key table's Esc sends focus to from the filters.
    installFilters(teclas, {}, {}, dbgriodserv);
    using T = servicos::Totais;
    // Each edit is bound to one Totais member: show writes the texts Apply returns, and shown
    // reads them back for the listing, so printing uses what is on screen.
    totais_ = bindTotals<T>({{edttotal, &T::total}, {edtdesconto, &T::desconto}, {edtliquido, &T::liquido}});
    // The lambda runs at printing: the period comes from the edits at that moment, the rows and
    // totals from the last Apply.
    declareListing(QStringLiteral("Tqrlistaserv"),
                   [this] { return servicos::listagem(*dm, filtro(), totais_.shown()); });
}

// The grid takes all spare height; the buttons sit in a row beneath it, kept left by the trailing
// stretch.
void Tfrmlistaserv::aba(const QString &titulo, DataGrid *grid, QList<QToolButton *> botoes) {
    auto *folha = new QWidget(pgc);
    auto *v = new QVBoxLayout(folha);
    v->addWidget(grid, 1);
    auto *linha = new QHBoxLayout;
    for (QToolButton *b : botoes)
        linha->addWidget(b);
    linha->addStretch(1);
    v->addLayout(linha);
    pgc->addTab(folha, titulo);
}

// The texts as typed; Servicos::aplica converts them and throws if either date does not convert.
servicos::Filtro Tfrmlistaserv::filtro() const {
    return {edtdti->text(), edtdtf->text()};
}

void Tfrmlistaserv::aplica() {
    // Dates never touched (empty at opening) are repaired as leaving them would: the current month.
    conventions::repairPeriod(edtdti, edtdtf);
    // show runs only after aplica returns. A date that does not convert throws first, leaving the
    // totals, the tab and the focus as they were.
    totais_.show(servicos_.aplica(filtro()));
    pgc->setCurrentIndex(0);
    dbgriodserv->setFocus(Qt::OtherFocusReason);
}
