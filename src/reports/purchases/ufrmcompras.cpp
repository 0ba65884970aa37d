/*
 * The purchase documents window: a filter row, a grid on tblcompra, seven total edits, the CSV
 * export and the Tqrlistanf listing. Apply reads the controls into a compras::Filtro and runs
 * compras_.aplica with the progress bar. It then writes the repaired dates back and shows the
 * returned totals. The single totais table both creates the total edits and binds them to the
 * fields of compras::Totais, so the two always match in count and order. Closing closes tblcompra
 * and tblcompra1.
 */
#include "ufrmcompras.h"

#include "listanf.h"

#include "app/conventions/banner.h"
#include "app/conventions/codefield.h"
#include "app/conventions/controls.h"
#include "app/conventions/focusnav.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc closes; Enter and Esc typed there vanish.
const Teclas teclasFiltro{Teclas::Esc::Close, Teclas::Esc::Close, Teclas::EnterInEnd::Next,
                          conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey};
// The supplier field inverts the arrows; Esc closes.
const conventions::CodeKeys teclasCodigo{conventions::Arrows::Inverted, true};

// The total edits with their captions and the texts of the computation they show, in the batch order.
struct Total {
    // edit and texto are pointers to members. One row therefore names both the window field that
    // receives the edit and the Totais field it shows.
    const char *nome, *legenda;
    QLineEdit *TFrmcompras::*edit;
    QString compras::Totais::*texto;
};
// The order here is the left-to-right column order of the totals grid.
const Total totais[] = {
    {"edtprod", "Produtos R$", &TFrmcompras::edtprod, &compras::Totais::produtos},
    {"edticmsst", "ICMS ST R$", &TFrmcompras::edticmsst, &compras::Totais::icmsst},
    {"edtipi", "IPI R$", &TFrmcompras::edtipi, &compras::Totais::ipi},
    {"edtfrete", "Frete R$", &TFrmcompras::edtfrete, &compras::Totais::frete},
    {"edtseguro", "Seguro R$", &TFrmcompras::edtseguro, &compras::Totais::seguro},
    {"edtdesconto", "Descontos R$", &TFrmcompras::edtdesconto, &compras::Totais::descontos},
    {"edttotal", "Total R$", &TFrmcompras::edttotal, &compras::Totais::total},
};

} // namespace

TFrmcompras::TFrmcompras(QWidget *parent) : ReportWindow(parent), compras_(*dm) {
    conventions::fixedDialog(this, "Frmcompras", QStringLiteral("Relação de compras"), {930, 600}, true);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Relatório de documentos de compra"), this));
    montaFiltros(page);

    barra = progressBar();
    page->addWidget(barra);
    // Esc and F5 click btfim and btimprimir, which montaTotais creates only later. The lambdas
    // read those members only when a key is pressed.
    dbgridcompras = resultGrid("dbgridcompras",
                               {{QStringLiteral("emissao"), QStringLiteral("Dt. Emissão"), 82},
                                {QStringLiteral("documento"), QStringLiteral("Nf.Nr."), 80},
                                {QStringLiteral("codigo"), QStringLiteral("Código"), 60},
                                {QStringLiteral("nome"), QStringLiteral("Fornecedor / Emitente"), 450},
                                {QStringLiteral("ICMS_VlProd"), QStringLiteral("Produtos R$"), 110},
                                {QStringLiteral("ICMS_VlNF"), QStringLiteral("Total R$"), 110}},
                               dm->shopTable(QStringLiteral("tblcompra")),
                               GridKeys{{Qt::Key_Escape, [this] { btfim->click(); }},
                                        {Qt::Key_F5, [this] { btimprimir->click(); }}});
    page->addWidget(dbgridcompras, 1);
    montaTotais(page);

    // The grid sits between Apply and the print button in the tab order, matching where aplica
    // moves the focus.
    tabOrder({edtdti, edtdtf, edtcodigo, rgtributado, btaplicar, dbgridcompras, btimprimir, btfim});
    // edtcodigo is passed apart from the other filtered controls. Its keys come from teclasCodigo,
    // through the code row's binding just below.
    installFilters(teclasFiltro, {}, {edtcodigo});
    // The code row's action runs apply(), the same as the Apply button.
    fornecedor_.bind(
        {conventions::CodeKind::Client, mensagens::cliente, [this] { apply(); }, teclasCodigo, {}});

    // This binding needs the edit pointers that montaTotais stored through the same table, so it
    // must stay after montaTotais.
    std::vector<BoundTotals<compras::Totais>::Binding> mostrados;
    for (const Total &t : totais)
        mostrados.push_back({this->*t.edit, t.texto});
    totais_ = bindTotals<compras::Totais>(std::move(mostrados));
    // The listing prints the totals as the edits show them, not a fresh computation. Printing
    // before any Apply therefore shows whatever the edits hold.
    declareListing(QStringLiteral("Tqrlistanf"), [this] {
        reabreSistema();
        return compras::listagem(*dm, filtro(), totais_.shown());
    });
    // Runs on the first activation only: it sets the period to the current month and puts the
    // cursor on the start date.
    onActivation(Activation::Once, [this] {
        setMonth();
        edtdti->setFocus();
    });
}

void TFrmcompras::montaFiltros(QVBoxLayout *page) {
    // makePeriod runs first because the row below places edtdti, edtdtf and btperiodo.
    makePeriod();
    // The row's widgets are copied to the public members, where tab order, filters and filtro()
    // expect them.
    fornecedor_ = conventions::CodeRow(this, {"edtcodigo", "btbuscacli", "edtnome"}, 70, 300);
    edtcodigo = fornecedor_.code;
    btbuscacli = fornecedor_.search;
    edtnome = fornecedor_.name;
    // filtro() casts the checked id straight to compras::Tipo, so these labels must keep the
    // enum's order: Normal, Expressa, Tudo.
    rgtributado = conventions::radioGroup(
        "rgtributado", QStringLiteral("Tipo de compra"),
        {QStringLiteral("Normal"), QStringLiteral("Expressa"), QStringLiteral("Tudo")},
        int(compras::Tipo::Tudo), tipo_, this);
    btaplicar = applyButton();
    btaplicar->setMinimumWidth(100);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(10);
    page->addLayout(linha);
    linha->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this), 0, Qt::AlignBottom);
    linha->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, this), 0,
                     Qt::AlignBottom);
    linha->addWidget(fornecedor_.labelled(QStringLiteral("Fornecedor / Emitente")), 0, Qt::AlignBottom);
    linha->addWidget(rgtributado);
    linha->addWidget(btaplicar, 0, Qt::AlignBottom);
    linha->addStretch(1);
}

void TFrmcompras::montaTotais(QVBoxLayout *page) {
    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    page->addLayout(grade);
    int i = 0;
    for (const Total &t : totais) {
        // Each edit is written into its window member through the table's pointer to member.
        QLineEdit *e = conventions::totalEdit(t.nome, this, 100);
        this->*t.edit = e;
        grade->addWidget(new QLabel(QString::fromUtf8(t.legenda), this), 0, i, Qt::AlignLeft);
        grade->addWidget(e, 1, i);
        ++i;
    }
    // The stretch column after the last total keeps the seven edits packed on the left.
    grade->setColumnStretch(i, 1);

    // The export reads dbgridcompras, so it is created after the grid.
    SpeedButton1 = exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), dbgridcompras, true);
    btimprimir = printButton();
    btfim = backButton("btfim");
    buttonRow(page, {SpeedButton1}, {btimprimir, btfim});
}

compras::Filtro TFrmcompras::filtro() const {
    // This relies on the button ids following the order of the radioGroup labels.
    return {edtdti->text(), edtdtf->text(), edtcodigo->text(), compras::Tipo(tipo_->checkedId())};
}

void TFrmcompras::aplica() {
    // The repaired dates are written back so the filter shows the period that actually ran.
    const compras::Totais r = compras_.aplica(filtro(), progresso());
    edtdti->setText(r.dti);
    edtdtf->setText(r.dtf);
    totais_.show(r);
    // The focus moves to the results so the grid's Esc and F5 keys work at once.
    dbgridcompras->setFocus(Qt::OtherFocusReason);
}

void TFrmcompras::closing() {
    // Both tables are closed when the window closes.
    for (const char *nome : {"tblcompra", "tblcompra1"})
        dm->shopTable(QString::fromLatin1(nome))->close();
}
