/*
 * The purchased-products window with two tabs. The analytic page holds the filters, a grid on
 * qrprodcompras and four total edits. The summary page shows a grid on tblrc and a copy of those
 * totals. Apply runs prod_.aplica and fills the analytic totals. Each time the summary tab becomes
 * current, mostraResumo rebuilds tblrc from the last Apply's rows and copies the analytic totals
 * over. Both listings print the analytic totals as displayed. Closing closes the purchase tables,
 * the query and the scratch table.
 */
#include "ufrmprodcompras.h"

#include "listaprodc.h"

#include "app/conventions/banner.h"
#include "app/conventions/codefield.h"
#include "app/conventions/controls.h"
#include "app/kit/deletedrows.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc closes; Enter and Esc typed there vanish.
const Teclas teclasFiltroProd{Teclas::Esc::Close, Teclas::Esc::Close, Teclas::EnterInEnd::Next,
                              conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey};
// The supplier field inverts the arrows; Esc closes.
const conventions::CodeKeys teclasCodigoProd{conventions::Arrows::Inverted, true};

// Each name is used twice: once to declare the listing and once to print it from its page's
// button, so the two must match.
const QString analitica = QStringLiteral("Tqrprodc"), sintetica = QStringLiteral("Tqrprodcr");

// Four totals side by side, each under its caption.
void linhaDeTotais(QGridLayout *grade, const std::vector<std::pair<const char *, QLineEdit *>> &totais,
                   QWidget *pai) {
    // Captions go on grid row 0 and edits on row 1, one column per pair, in the order given.
    int i = 0;
    for (const auto &[legenda, edit] : totais) {
        grade->addWidget(new QLabel(QString::fromUtf8(legenda), pai), 0, i);
        grade->addWidget(edit, 1, i);
        ++i;
    }
    // The stretch column after the last pair keeps the four totals together on the left.
    grade->setColumnStretch(i, 1);
}

} // namespace

Tfrmprodcompras::Tfrmprodcompras(QWidget *parent) : ReportWindow(parent), prod_(*dm) {
    conventions::fixedDialog(this, "frmprodcompras", QStringLiteral("Relação de produtos comprados"),
                             {960, 610}, true);
    // The calculated "adicional" text must exist before the query's rows are shown or printed.
    prodcompras::preparaObjetos(*dm);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->addWidget(conventions::banner(QStringLiteral("Relação de produtos comprados"), this));
    pgccompra = new QTabWidget(this);
    pgccompra->setObjectName(QStringLiteral("pgccompra"));
    page->addWidget(pgccompra, 1);
    pgccompra->addTab(paginaAnalitica(), QStringLiteral("Analítico"));
    pgccompra->addTab(paginaSintetica(), QStringLiteral("Sintético"));
    // The window always starts on the analytic page, whatever tab order the pages were added in.
    pgccompra->setCurrentWidget(TabSheet4);
    // The summary follows the rows of the last Apply every time its page is shown.
    connect(pgccompra, &QTabWidget::currentChanged, this, [this](int) {
        if (pgccompra->currentWidget() == TabSheet6)
            mostraResumo();
    });

    tabOrder({edtdti, edtdtf, edtcodigo, rgfiscal, btaplicar, dbgridprod, btlistaprod, btvoltar});
    installFilters(teclasFiltroProd, {}, {edtcodigo});
    fornecedor_.bind(
        {conventions::CodeKind::Client, mensagens::cliente, [this] { apply(); }, teclasCodigoProd, {}});

    using T = prodcompras::Totais;
    // Apply fills these four edits.
    totais_ = bindTotals<T>({{edtcompra, &T::compra},
                             {edtcustos, &T::custos},
                             {edtcustosp, &T::custosp},
                             {edtcustoreal, &T::custoreal}});
    // The summary page shows the analytic page's totals when it opens.
    totaisResumo_ = bindTotals<T>({{edtcomprar, &T::compra},
                                   {edtcustosr, &T::custos},
                                   {edtcustospr, &T::custosp},
                                   {edtcustorealr, &T::custoreal}});
    // Both listings print the analytic edits' texts, even when the summary page is current.
    declareListing(analitica, [this] {
        reabreSistema();
        return prodcompras::listagem(*dm, filtro(), totais_.shown());
    });
    declareListing(sintetica, [this] {
        reabreSistema();
        return prodcompras::listagemResumo(*dm, filtro(), totais_.shown());
    });
    // On the first activation only, it sets the current month, returns to the analytic page and
    // focuses the start date.
    onActivation(Activation::Once, [this] {
        setMonth();
        pgccompra->setCurrentWidget(TabSheet4);
        edtdti->setFocus();
    });
}

QWidget *Tfrmprodcompras::paginaAnalitica() {
    TabSheet4 = new QWidget(this);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto *v = new QVBoxLayout(TabSheet4);

    // makePeriod runs before the filter row below places edtdti, edtdtf and btperiodo.
    makePeriod();
    fornecedor_ = conventions::CodeRow(TabSheet4, {"edtcodigo", "btbuscaforn", "edtnome"}, 70, 280);
    edtcodigo = fornecedor_.code;
    btbuscaforn = fornecedor_.search;
    edtnome = fornecedor_.name;
    // The labels must keep the order of prodcompras::Tipo, because filtro() casts the checked id
    // to it.
    rgfiscal = conventions::radioGroup(
        "rgfiscal", QStringLiteral("Tipo de compra"),
        {QStringLiteral("Normal"), QStringLiteral("Expressa"), QStringLiteral("Tudo")},
        int(prodcompras::Tipo::Tudo), tipo_, TabSheet4);
    btaplicar = applyButton();
    btaplicar->setMinimumWidth(100);
    auto *filtros = new QHBoxLayout;
    filtros->setSpacing(10);
    v->addLayout(filtros);
    filtros->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, TabSheet4), 0,
                       Qt::AlignBottom);
    filtros->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, TabSheet4), 0,
                       Qt::AlignBottom);
    filtros->addWidget(fornecedor_.labelled(QStringLiteral("Fornecedor / Emitente")), 0, Qt::AlignBottom);
    filtros->addWidget(rgfiscal);
    filtros->addWidget(btaplicar, 0, Qt::AlignBottom);
    filtros->addStretch(1);

    // F5 and F6 click buttons created further down; the lambdas look them up only when a key is
    // pressed.
    dbgridprod = resultGrid("dbgridprod",
                            {{QStringLiteral("data_compra"), QStringLiteral("Data"), 80},
                             {QStringLiteral("ref"), QStringLiteral("Referência"), 95},
                             {QStringLiteral("barra"), QStringLiteral("Cod.Barras"), 100},
                             {QStringLiteral("descricao"), QStringLiteral("Descrição"), 325},
                             {QStringLiteral("un"), QStringLiteral("UN"), 35},
                             {QStringLiteral("qtde"), QStringLiteral("Qtde"), 90},
                             {QStringLiteral("custoreal"), QStringLiteral("Custo R$"), 90},
                             {QStringLiteral("estoque_atual"), QStringLiteral("Estoque"), 90}},
                            &dm->qrprodcompras(),
                            GridKeys{{Qt::Key_Escape, [this] { btvoltar->click(); }},
                                     {Qt::Key_F5, [this] { btlistaprod->click(); }},
                                     {Qt::Key_F6, [this] { btxmlprod->click(); }}});
    redWhenDeleted(*dbgridprod);
    v->addWidget(dbgridprod, 1);

    // The edits are created before linhaDeTotais places them, and before the constructor binds
    // them.
    edtcompra = conventions::totalEdit("edtcompra", TabSheet4, 120);
    edtcustos = conventions::totalEdit("edtcustos", TabSheet4, 120);
    edtcustosp = conventions::totalEdit("edtcustosp", TabSheet4, 120);
    edtcustoreal = conventions::totalEdit("edtcustoreal", TabSheet4, 120);
    auto *grade = new QGridLayout;
    v->addLayout(grade);
    linhaDeTotais(grade,
                  {{"Valor de aquisição R$", edtcompra},
                   {"Custos adicionais R$", edtcustos},
                   {"Custos adicionais %", edtcustosp},
                   {"Valor final de compra R$", edtcustoreal}},
                  TabSheet4);

    btlistaprod = conventions::pushButton("btlistaprod", QStringLiteral("F5 - Listagem"), TabSheet4);
    // The export reads the analytic grid, so it follows the query's current rows.
    btxmlprod = exportButton("btxmlprod", QStringLiteral("F6 - Exportar CSV (Excel)"), dbgridprod);
    btvoltar = backButton("btvoltar");
    // This prints the analytic listing, which reads qrprodcompras.
    connect(btlistaprod, &QPushButton::clicked, this, [this] { print(analitica); });
    buttonRow(v, {btxmlprod}, {btlistaprod, btvoltar});
    return TabSheet4;
}

QWidget *Tfrmprodcompras::paginaSintetica() {
    TabSheet6 = new QWidget(this);
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto *v = new QVBoxLayout(TabSheet6);
    // The grid shows tblrc, which stays empty until mostraResumo has run after an Apply.
    DBGridrprod = resultGrid("DBGridrprod",
                             {{QStringLiteral("ref"), QStringLiteral("Referência"), 95},
                              {QStringLiteral("barra"), QStringLiteral("Cód.Barras"), 100},
                              {QStringLiteral("descricao"), QStringLiteral("Descrição"), 365},
                              {QStringLiteral("un"), QStringLiteral("UN"), 35},
                              {QStringLiteral("qtde"), QStringLiteral("Qtde"), 90},
                              {QStringLiteral("valor"), QStringLiteral("Custo nominal R$"), 110},
                              {QStringLiteral("custoreal"), QStringLiteral("Custo Final R$"), 110}},
                             &dm->tblrc(),
                             GridKeys{{Qt::Key_Escape, [this] { btvoltaresumo->click(); }},
                                      {Qt::Key_F5, [this] { btlistar->click(); }},
                                      {Qt::Key_F6, [this] { btxmlprodr->click(); }}});
    redWhenDeleted(*DBGridrprod);
    v->addWidget(DBGridrprod, 1);

    edtcomprar = conventions::totalEdit("edtcomprar", TabSheet6, 120);
    edtcustosr = conventions::totalEdit("edtcustosr", TabSheet6, 120);
    edtcustospr = conventions::totalEdit("edtcustospr", TabSheet6, 120);
    edtcustorealr = conventions::totalEdit("edtcustorealr", TabSheet6, 120);
    auto *grade = new QGridLayout;
    v->addLayout(grade);
    linhaDeTotais(grade,
                  {{"Valor de aquisição R$", edtcomprar},
                   {"Custos adicionais R$", edtcustosr},
                   {"Custos adicionais %", edtcustospr},
                   {"Valor final de compra R$", edtcustorealr}},
                  TabSheet6);

    btlistar = conventions::pushButton("btlistar", QStringLiteral("F5 - Listagem"), TabSheet6);
    btxmlprodr = exportButton("btxmlprodr", QStringLiteral("F6 - Exportar CSV (Excel)"), DBGridrprod);
    // This is a plain button rather than backButton: it and the grid's Esc return to the analytic
    // page instead of closing the window.
    btvoltaresumo = conventions::pushButton("btvoltaresumo", QStringLiteral("ESC - Voltar"), TabSheet6);
    // This prints the summary listing from tblrc as the last tab switch filled it.
    connect(btlistar, &QPushButton::clicked, this, [this] { print(sintetica); });
    connect(btvoltaresumo, &QPushButton::clicked, this, [this] { pgccompra->setCurrentWidget(TabSheet4); });
    auto *botoes = new QHBoxLayout;
    v->addLayout(botoes);
    botoes->addWidget(btxmlprodr);
    botoes->addStretch(1);
    // Both right-hand buttons get the same minimum width, after the export button and the stretch.
    for (QPushButton *b : {btlistar, btvoltaresumo}) {
        b->setMinimumWidth(120);
        botoes->addWidget(b);
    }
    return TabSheet6;
}

prodcompras::Filtro Tfrmprodcompras::filtro() const {
    // The supplier code goes through as typed; prod_.aplica refuses it if it is not a whole
    // number.
    return {edtdti->text(), edtdtf->text(), edtcodigo->text(), prodcompras::Tipo(tipo_->checkedId())};
}

void Tfrmprodcompras::aplica() {
    // Apply leaves tblrc as it was. The summary catches up the next time its tab is shown.
    const prodcompras::Totais t = prod_.aplica(filtro());
    edtdti->setText(t.dti);
    edtdtf->setText(t.dtf);
    totais_.show(t);
    dbgridprod->setFocus(Qt::OtherFocusReason);
}

void Tfrmprodcompras::mostraResumo() {
    prod_.resumo();
    // The summary edits copy the analytic edits' texts instead of computing their own.
    totaisResumo_.show(totais_.shown());
}

void Tfrmprodcompras::closing() {
    // Besides the two purchase tables, the query and the scratch table are closed too. A reopened
    // window therefore starts with nothing to summarise.
    for (const char *nome : {"tblcompra", "tblcompra1"})
        dm->shopTable(QString::fromLatin1(nome))->close();
    dm->qrprodcompras().close();
    dm->tblrc().close();
}
