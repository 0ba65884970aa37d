#include "ufrmrelatorioformas.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/filterkeys.h"
#include "app/conventions/focuscolours.h"
#include "engine/grid/datagrid.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

DataGrid *grid(const char *name, std::vector<GridColumn> columns, QWidget *parent) {
    auto *g = new DataGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumns(std::move(columns));
    return g;
}

} // namespace

Tfrmrelatorioformas::Tfrmrelatorioformas(QWidget *parent) : ReportWindow(parent), resumo_(*dm) {
    conventions::fixedDialog(this, "frmrelatorioformas", QStringLiteral("Relatório de formas de Pagamento"),
                             {1004, 585}, false);

    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Resumo por formas de pagamento"), this));

    auto *filters = new QGridLayout;
    page->addLayout(filters);
    edtdti = new conventions::DateEdit(this);
    edtdti->setObjectName(QStringLiteral("edtdti"));
    edtdtf = new conventions::DateEdit(this);
    edtdtf->setObjectName(QStringLiteral("edtdtf"));
    btaplicar = conventions::pushButton("btaplicar", QStringLiteral("&Aplicar"), this);
    filters->addWidget(new QLabel(QStringLiteral("Dt.Inícial"), this), 0, 0);
    filters->addWidget(new QLabel(QStringLiteral("Dt.Final"), this), 0, 1);
    filters->addWidget(edtdti, 1, 0);
    filters->addWidget(edtdtf, 1, 1);
    filters->addWidget(btaplicar, 1, 2);
    filters->setColumnStretch(3, 1);

    dbgridprod = grid("dbgridprod",
                      {{QStringLiteral("forma"), QStringLiteral("Forma de Pagamento"), 150},
                       {QStringLiteral("entrada"), QStringLiteral("Entradas R$"), 100},
                       {QStringLiteral("saida"), QStringLiteral("Saidas  R$"), 100},
                       {QStringLiteral("saldo"), QStringLiteral("Saldo R$"), 100}},
                      this);
    DBGriddetalhes = grid("DBGriddetalhes",
                          {{QStringLiteral("cupom"), QStringLiteral("Venda Nr"), 70},
                           {QStringLiteral("data"), QStringLiteral("Data"), 80},
                           {QStringLiteral("hora"), QStringLiteral("Hora"), 65},
                           {QStringLiteral("entrada"), QStringLiteral("Entrada R$"), 95},
                           {QStringLiteral("saida"), QStringLiteral("Saída R$"), 95},
                           {QStringLiteral("descricao"), QStringLiteral("Status"), 140}},
                          this);
    dbgridprod->setDataSet(&dm->qrresumoformas());
    DBGriddetalhes->setDataSet(dm->shopTable(QStringLiteral("tblpdv1")));
    auto *grids = new QHBoxLayout;
    grids->addWidget(dbgridprod, 1);
    grids->addWidget(DBGriddetalhes, 1);
    page->addLayout(grids, 1);

    auto *bottom = new QHBoxLayout;
    page->addLayout(bottom);
    btexportaresumo =
        conventions::toolButton("btexportaresumo", QStringLiteral("Exportar resumo CSV (Excel)"), this, true);
    SpeedButton1 =
        conventions::toolButton("SpeedButton1", QStringLiteral("Exportar detalhes CSV (Excel)"), this, true);
    edttotal = conventions::totalEdit("edttotal", this, 130);
    btimprimir = conventions::pushButton("btimprimir", QStringLiteral("F5 - Listagem"), this);
    btvolta = conventions::pushButton("btvolta", QStringLiteral("ESC - Voltar"), this);
    bottom->addWidget(btexportaresumo);
    bottom->addWidget(SpeedButton1);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total R$"), this));
    bottom->addWidget(edttotal);
    bottom->addSpacing(20);
    bottom->addWidget(btimprimir);
    bottom->addWidget(btvolta);

    setTabOrder(edtdti, edtdtf);
    setTabOrder(edtdtf, btaplicar);
    setTabOrder(btaplicar, dbgridprod);
    setTabOrder(dbgridprod, btimprimir);
    setTabOrder(btimprimir, btvolta);
    setTabOrder(btvolta, DBGriddetalhes);

    conventions::installFilterKeys(conventions::filterKeysOf(QStringLiteral("Tfrmrelatorioformas")),
                                   {edtdti, edtdtf, {}, dbgridprod, btaplicar, {}});
    conventions::repairPeriodOnExit(edtdti, edtdtf);
    conventions::installFocusColours(this);
    for (DataGrid *g : {dbgridprod, DBGriddetalhes}) {
        g->onKey(Qt::Key_Escape, [this] { edtdti->setFocus(); });
        g->onKey(Qt::Key_F5, [this] { imprimir(); });
    }

    connect(btaplicar, &QPushButton::clicked, this, &Tfrmrelatorioformas::apply);
    connect(btimprimir, &QPushButton::clicked, this, &Tfrmrelatorioformas::imprimir);
    connect(btvolta, &QPushButton::clicked, this, &QWidget::close);
    connect(btexportaresumo, &QToolButton::clicked, this, [this] { exportagrid(*dbgridprod); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { exportagrid(*DBGriddetalhes); });
}

void Tfrmrelatorioformas::activate() {
    // Every activation, after a preview or a dialog too: the shown result stays that of the last Apply.
    edtdti->setText(primeirodiames());
    edtdtf->setText(ultimodiames());
}

void Tfrmrelatorioformas::apply() {
    edttotal->setText(resumo_.aplica(edtdti->text(), edtdtf->text()));
    dbgridprod->setFocus();
}

report::Layout Tfrmrelatorioformas::listagem() {
    return resumo_.listagem(edtdti->text(), edtdtf->text(), edttotal->text());
}

void Tfrmrelatorioformas::imprimir() {
    report::Layout l = listagem();
    imprime(l, this);
}

void Tfrmrelatorioformas::printListingToPdf(const QString &, const QString &pdfFile) {
    report::Layout l = listagem();
    if (!imprimePdf(l, pdfFile))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1").arg(pdfFile).toStdString());
}

void Tfrmrelatorioformas::closing() {
    dbgridprod->setDataSet(nullptr);
    DBGriddetalhes->setDataSet(nullptr);
    dm->qrresumoformas().close();
}
