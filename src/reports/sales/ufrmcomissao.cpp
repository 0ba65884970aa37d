/*
 * Builds and runs the commission window: a period row with the rule choice, and a tab widget. One
 * tab holds a seller grid over dm's tblcomissao with three total edits; the other holds a product
 * grid over tblmovcomiss. aplica hands the dates and the checked rule to comissao_, writes the
 * returned dates and totals back to the edits and shows the seller tab. Moving to the product tab,
 * by tab change or by activating a seller row, asks comissao_ for that seller's products. Both
 * grids print through named listings that F5 and the print buttons share.
 */
#include "ufrmcomissao.h"

#include "listacomissao.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/kit/deletedrows.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Each grid keeps its column layout in its own file, handed to resultGrid.
const QString Tfrmcomissao::arquivoVendedores = QStringLiteral("gridrcomissaovendedor.cnf");
const QString Tfrmcomissao::arquivoProdutos = QStringLiteral("gridrcomissaosintetico.cnf");

namespace {

// The names the listings are declared under in ligaTeclas; print takes the same name, from F5 and
// from the buttons alike.
const QString listaVendedores = QStringLiteral("Tqrresumocomissaovendedor");
const QString listaProdutos = QStringLiteral("Tqrresumocomissao");

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous; Esc closes in the start date and goes to the
// seller grid in the end date, where Enter runs the report; the double quote is swallowed.
const Teclas teclas{Teclas::Esc::Close, Teclas::Esc::FocusGrid, Teclas::EnterInEnd::RunReport,
                    conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote};

// Field names are read as Latin-1 and titles as UTF-8, so accented titles such as Código come out
// whole.
GridColumn coluna(const char *campo, const char *titulo, int largura) {
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
}

} // namespace

Tfrmcomissao::Tfrmcomissao(QWidget *parent) : ReportWindow(parent), comissao_(*dm) {
    conventions::fixedDialog(this, "frmcomissao", QStringLiteral("Comissão de Vendas"), {993, 621}, false);
    comissao::preparaObjetos(*dm);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(6);
    page->addWidget(conventions::banner(QStringLiteral("Relação de vendas por vendedor"), this));

    btaplicar = applyButton(QStringLiteral("&Processar relatório"));
    // regra_ is handed in to be set to the group's buttons, which start on Resultado; aplica casts
    // the checked id straight to comissao::Regra, so the button ids and the Regra values go
    // together.
    rgcomissao = conventions::radioGroup(
        "rgcomissao", QStringLiteral("Tipo de comissionamento"),
        {QStringLiteral("Resultado"), QStringLiteral("Vendedor"), QStringLiteral("Produto")},
        int(comissao::Regra::Resultado), regra_, this);
    QHBoxLayout *filtros = periodRow(btaplicar);
    filtros->insertWidget(2, rgcomissao);
    page->addLayout(filtros);

    pgccomissao = new QTabWidget(this);
    pgccomissao->setObjectName(QStringLiteral("pgccomissao"));
    TabSheet1 = montaVendedores();
    TabSheet2 = montaProdutos();
    pgccomissao->addTab(TabSheet1, QStringLiteral("Resumo por vendedor"));
    pgccomissao->addTab(TabSheet2, QStringLiteral("Produtos Vendidos"));
    pgccomissao->setCurrentIndex(0);
    pgccomissao->hide();
    page->addWidget(pgccomissao, 1);
    page->addStretch(0); // holds the filters at the top while the results are hidden

    ligaTeclas();
}

QWidget *Tfrmcomissao::montaVendedores() {
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *v = new QVBoxLayout(tab);
    dbgridvendedor = resultGrid(
        "dbgridvendedor",
        {coluna("codigo", "Código", 55), coluna("nome", "Nome do Vendedor", 290),
         coluna("vl_bruto", "Bruto R$", 100), coluna("vl_desconto", "Descontos R$", 100),
         coluna("devolucoes", "Devoluções R$", 100), coluna("percentual_devolucao", "Devolucões %", 90),
         coluna("vendas", "Vendas R$", 100), coluna("comissao", "Comissão R$", 100)},
        &dm->tblcomissao(),
        GridKeys{{Qt::Key_Escape, [this] { close(); }}, {Qt::Key_F5, [this] { print(listaVendedores); }}},
        arquivoVendedores);
    // The grid becomes a child of the tab, whichever parent resultGrid gave it.
    dbgridvendedor->setParent(tab);
    v->addWidget(dbgridvendedor, 1);
    declareChart({QStringLiteral("graficovendedores"),
                  dbgridvendedor,
                  QStringLiteral("Vendas e comissão por vendedor"),
                  {QStringLiteral("vendedor"), QStringLiteral("vendedores")},
                  {QStringLiteral("nome")},
                  {QStringLiteral("vendas"), QStringLiteral("comissao")}});

    edtvenda = conventions::totalEdit("edtvenda", tab, 110);
    edtdevolucao = conventions::totalEdit("edtdevolucao", tab, 110);
    edtcomissao = conventions::totalEdit("edtcomissao", tab, 110);
    SpeedButton1 = exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), dbgridvendedor, true);
    btlistaresumocomissao =
        conventions::toolButton("btlistaresumocomissao", QStringLiteral("F5 - Imprimir"), tab, true);
    btvolta = backButton();
    auto *baixo = new QHBoxLayout;
    v->addLayout(baixo);
    baixo->addWidget(conventions::labelled(QStringLiteral("Venda R$"), {edtvenda}, tab));
    baixo->addWidget(conventions::labelled(QStringLiteral("Devolução R$"), {edtdevolucao}, tab));
    baixo->addWidget(conventions::labelled(QStringLiteral("Comissão R$"), {edtcomissao}, tab));
    baixo->addStretch(1);
    // Each button is made a child of the tab before it joins the bottom row, aligned to the row's
    // foot.
    for (QWidget *b : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(btlistaresumocomissao),
                       static_cast<QWidget *>(btvolta)}) {
        b->setParent(tab);
        baixo->addWidget(b, 0, Qt::AlignBottom);
    }
    btvolta->setMinimumWidth(120);
    return tab;
}

QWidget *Tfrmcomissao::montaProdutos() {
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto *v = new QVBoxLayout(tab);
    dbgridsintetico = resultGrid(
        "dbgridsintetico",
        {coluna("ref", "Referência", 90), coluna("descricao", "Descrição", 325), coluna("un", "UN", 35),
         coluna("qtde_venda", "Qtd.Venda", 90), coluna("valor_venda", "Valor R$", 100),
         coluna("qtde_devolucao", "Qt.Devolução", 90), coluna("valor_devolucao", "Devoluções R$", 100),
         coluna("valor_comissao_venda", "Comissão R$", 100), coluna("marca", "Marca / Fábrica", 135),
         coluna("linha", "Linha / Grupo", 155), coluna("codigo_produto", "Cod Prod.", 70)},
        &dm->tblmovcomiss(),
        GridKeys{{Qt::Key_Escape,
                  [this] {
                      // Esc in the product grid returns to the seller tab and its grid, where in
                      // the seller grid it closes the window; the tab change this causes runs no
                      // query, since the handler acts only for TabSheet2.
                      pgccomissao->setCurrentWidget(TabSheet1);
                      dbgridvendedor->setFocus(Qt::OtherFocusReason);
                  }},
                 {Qt::Key_F5, [this] { print(listaProdutos); }}},
        arquivoProdutos);
    dbgridsintetico->setParent(tab);
    redWhenDeleted(*dbgridsintetico);
    v->addWidget(dbgridsintetico, 1);

    btexportacsvresumo =
        exportButton("btexportacsvresumo", QStringLiteral("Exportar CSV (Excel)"), dbgridsintetico, true);
    btlistasinteticocomissao =
        conventions::toolButton("btlistasinteticocomissao", QStringLiteral("F5 - Imprimir"), tab, true);
    auto *baixo = new QHBoxLayout;
    v->addLayout(baixo);
    baixo->addStretch(1);
    btexportacsvresumo->setParent(tab);
    baixo->addWidget(btexportacsvresumo);
    baixo->addWidget(btlistasinteticocomissao);
    return tab;
}

void Tfrmcomissao::ligaTeclas() {
    // Tab walks the dates, the button, the rule, the seller grid, the back button, then the
    // product grid.
    tabOrder({edtdti, edtdtf, btaplicar, rgcomissao, dbgridvendedor, btvolta, dbgridsintetico});
    // dbgridvendedor is the grid that Esc in the end date focuses, per teclas.
    installFilters(teclas, {}, {}, dbgridvendedor);

    // Selecting TabSheet2 emits currentChanged first, so the seller's products are read before the
    // product grid takes the focus.
    auto produtos = [this] {
        pgccomissao->setCurrentWidget(TabSheet2);
        dbgridsintetico->setFocus(Qt::OtherFocusReason);
    };
    connect(dbgridvendedor, &DataGrid::activated, this, produtos);
    connect(btlistaresumocomissao, &QToolButton::clicked, this, [this] { print(listaVendedores); });
    connect(btlistasinteticocomissao, &QToolButton::clicked, this, [this] { print(listaProdutos); });
    // TabSheet2Show: the products of the seller under the cursor.
    connect(pgccomissao, &QTabWidget::currentChanged, this, [this](int) {
        // This handler is connected after the constructor set index 0, so building the tabs runs
        // no query.
        if (pgccomissao->currentWidget() == TabSheet2)
            comissao_.produtosDoVendedor();
    });

    // show writes a Totais into these three edits and shown reads their texts back, which
    // mostrados relies on.
    totais_ = bindTotals<comissao::Totais>({{edtvenda, &comissao::Totais::venda},
                                            {edtdevolucao, &comissao::Totais::devolucao},
                                            {edtcomissao, &comissao::Totais::comissao}});
    // The seller listing prints the totals as the edits show them, with the dates as typed, not
    // from a new computation.
    declareListing(listaVendedores, [this] { return comissao::listagemVendedores(*dm, mostrados()); });
    declareListing(listaProdutos, [this] {
        // reabreSistema runs each time this listing is built, before listagemProdutos builds it.
        reabreSistema();
        return comissao::listagemProdutos(*dm, edtdti->text(), edtdtf->text());
    });
    // Only the first activation puts the focus on the start date.
    onActivation(Activation::Once, [this] { edtdti->setFocus(Qt::OtherFocusReason); });
}

comissao::Totais Tfrmcomissao::mostrados() const {
    comissao::Totais t = totais_.shown();
    t.dti = edtdti->text();
    t.dtf = edtdtf->text();
    return t;
}

void Tfrmcomissao::aplica() {
    // If the computation throws, nothing below runs: the edits, the totals and the hidden or shown
    // tabs stay as they were.
    const comissao::Totais t =
        comissao_.aplica({edtdti->text(), edtdtf->text(), comissao::Regra(regra_->checkedId())}, progresso());
    // The date edits take the dates back from the result, in the form t carries them.
    edtdti->setText(t.dti);
    edtdtf->setText(t.dtf);
    totais_.show(t);
    // The seller tab is chosen before the tabs show, so the first view is the seller grid and no
    // product query runs.
    pgccomissao->setCurrentWidget(TabSheet1);
    pgccomissao->show();
    dbgridvendedor->setFocus(Qt::OtherFocusReason);
}

void Tfrmcomissao::applyOtherPages() {
    // Reads the products of the seller under the cursor whichever tab is showing, unlike the
    // tab-change handler.
    comissao_.produtosDoVendedor();
}

void Tfrmcomissao::closing() {
    // Leaves dm's qrlistavenda closed when the window closes.
    dm->qrlistavenda().close();
}
