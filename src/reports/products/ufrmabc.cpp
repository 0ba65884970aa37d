/*
 * Builds the ABC curve window over tblmovabc: the classified grid, its Pareto chart, the class,
 * brand and group filters, and the chart, CSV, print and back buttons. The constructor's steps
 * depend on their order: the chart is declared on the grid, montaBotoes wires buttons to both, and
 * ligaTeclas binds curva_, the group row and btcsv, all of which exist before it runs. Checking a
 * class or the group row's callback runs apply, and aplica refilters tblmovabc through
 * abc::aplicaFiltro; the first activation shows every product instead. curvaAbc fills the table
 * before the window exists.
 */
#include "ufrmabc.h"

#include "ufrmabcgrafico.h"
#include "ufrmvendasdoproduto.h"
#include "listaabc.h"

#include "app/conventions/banner.h"
#include "app/conventions/codefield.h"
#include "app/conventions/controls.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/keychain.h"
#include "app/kit/chartview.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QString Tfrmabc::arquivoLayout = QStringLiteral("gridresabcestoque.cnf");

namespace {

using Teclas = conventions::FilterKeys;
// The brand field: Enter and Down to the next control, Up to the previous, Esc to the grid; quotes never
// reach it.
const Teclas teclasMarca{Teclas::Esc::FocusGrid, Teclas::Esc::FocusGrid, Teclas::EnterInEnd::Next,
                         conventions::Arrows::Normal,
                         Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote | Teclas::SingleQuote};

// The selected cell: white on the active caption colour.
const QColor activeCaption(0x0A, 0x24, 0x6A);

} // namespace

Tfrmabc::Tfrmabc(const QString &dti, const QString &dtf, QWidget *parent)
    : ReportWindow(parent), dti_(dti), dtf_(dtf) {
    conventions::fixedDialog(this, "frmabc", QStringLiteral("Curva ABC do estoque"), {1003, 692}, false);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Curva ABC do estoque"), this));

    // Nineteen columns over tblmovabc, which abc::curvaabc filled before the window was built. The
    // keys come from teclasDaCurva, whose lambdas read btcsv and edtclasse only when a key is
    // pressed, after both exist.
    dbgridabc =
        resultGrid("dbgridabc",
                   {{QStringLiteral("codigo"), QStringLiteral("Código"), 55},
                    {QStringLiteral("ref"), QStringLiteral("Referência"), 80},
                    {QStringLiteral("barra"), QStringLiteral("Cd.Barras"), 100},
                    {QStringLiteral("descricao"), QStringLiteral("Descrição"), 250},
                    {QStringLiteral("un"), QStringLiteral("UN"), 30},
                    {QStringLiteral("fabrica"), QStringLiteral("Marca / Fábrica"), 120},
                    {QStringLiteral("grupo_codigo"), QStringLiteral("Grupo"), 50},
                    {QStringLiteral("grupo_descricao"), QStringLiteral("Descrição Grupo / Linha"), 160},
                    {QStringLiteral("similar"), QStringLiteral("Cd.Similar"), 70},
                    {QStringLiteral("custo"), QStringLiteral("Custo R$"), 90},
                    {QStringLiteral("margem"), QStringLiteral("Margem %"), 90},
                    {QStringLiteral("venda"), QStringLiteral("Preço R$"), 90},
                    {QStringLiteral("vendas_qtde"), QStringLiteral("Qtd. Vendida"), 90},
                    {QStringLiteral("vendas_valor"), QStringLiteral("Vl. Vendas"), 90},
                    {QStringLiteral("vendas_custo"), QStringLiteral("Custo da Venda"), 90},
                    {QStringLiteral("vendas_lucro"), QStringLiteral("Lucro da Venda"), 90},
                    {QStringLiteral("vendas_total_geral"), QStringLiteral("Venda acumulada R$"), 110},
                    {QStringLiteral("vendas_percentual_individual"), QStringLiteral("Venda %"), 90},
                    {QStringLiteral("curva"), QStringLiteral("Curva"), 45}},
                   &dm->tblmovabc(), teclasDaCurva(), arquivoLayout);
    // Colours a row's text by its class. A missing or null curva field returns no colours. An
    // empty class passes a null QChar, which corDaClasse turns black. Otherwise the first
    // character picks green, blue or maroon.
    dbgridabc->setCellColors([](const dataset::DataSet &ds, int) -> std::optional<CellColors> {
        const dataset::Field *curva = ds.findField(QStringLiteral("curva"));
        if (!curva || curva->isNull())
            return std::nullopt;
        return CellColors{QColor(),
                          abc::corDaClasse(curva->asString().isEmpty() ? QChar() : curva->asString().at(0))};
    });
    QPalette selecao = dbgridabc->palette();
    selecao.setColor(QPalette::Highlight, activeCaption);
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    dbgridabc->setPalette(selecao);

    page->addWidget(dbgridabc, 1);
    // Declared after the grid exists because the chart spec draws the rows dbgridabc shows; btpng
    // and alternaGrafico use it later.
    graficoabc = declareChart(abc::grafico(dbgridabc));

    montaFiltros(page);
    montaBotoes(page);
    ligaTeclas();
    // Enter or a double click on a product: its sales in the period the curve came from.
    ligaVendasDoProduto(dbgridabc, [this] { return std::make_pair(dti_, dtf_); });
}

void Tfrmabc::montaFiltros(QVBoxLayout *page) {
    auto *titulo = new QLabel(QStringLiteral("F10 - Opções de Filtragem"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    page->addWidget(titulo);

    // Starts on abc::Curva::Tudo. filtro() casts the checked id straight back to abc::Curva, so
    // the ids the group gives its four items must match the enum.
    rgcurva = conventions::radioGroup("rgcurva", QStringLiteral("Classificação dos ítens"),
                                      {QStringLiteral("A - Ítens A"), QStringLiteral("B - Ítens B"),
                                       QStringLiteral("C - Ítens C"), QStringLiteral("T - Tudo")},
                                      int(abc::Curva::Tudo), curva_, this);
    edtclasse = conventions::lineEdit("edtclasse", this, 170);
    linhaGrupo_ = conventions::CodeRow(this, {"edtcodigo_grupo", "btbuscagrupo", "edtlinha"}, 70, 230);
    edtcodigo_grupo = linhaGrupo_.code;
    edtcodigo_grupo->setMaxLength(20);
    btbuscagrupo = linhaGrupo_.search;
    edtlinha = linhaGrupo_.name;
    edtlinha->setMaxLength(40);
    btaplicar = applyButton();
    btaplicar->setMinimumWidth(100);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(10);
    page->addLayout(linha);
    linha->addWidget(rgcurva);
    linha->addWidget(conventions::labelled(QStringLiteral("Marca / Fábrica"), {edtclasse}, this), 0,
                     Qt::AlignBottom);
    linha->addWidget(linhaGrupo_.labelled(QStringLiteral("Linha / Grupo")), 0, Qt::AlignBottom);
    linha->addWidget(btaplicar, 0, Qt::AlignBottom);
    linha->addStretch(1);
}

void Tfrmabc::montaBotoes(QVBoxLayout *page) {
    btgrafico = conventions::pushButton("btgrafico", QStringLiteral("F11 - Gráfico / Grade"), this);
    btpng = conventions::pushButton("btpng", QStringLiteral("Salvar gráfico PNG"), this);
    btcsv = exportButton("btcsv", QStringLiteral("F6 - Salvar CSV ( EXCEL )"), dbgridabc);
    btlistar = printButton();
    btlistar->setObjectName(QStringLiteral("btlistar"));
    btlistar->setText(QStringLiteral("F5 - Imprimir"));
    btvoltar = backButton("btvoltar");

    buttonRow(page, {btgrafico, btpng}, {btcsv, btlistar, btvoltar});
    connect(btgrafico, &QPushButton::clicked, this, &Tfrmabc::alternaGrafico);
    connect(btpng, &QPushButton::clicked, graficoabc, &ChartView::save);
}

void Tfrmabc::ligaTeclas() {
    // Tab runs grid, brand, group code, Apply, class, CSV, print, back. The brand field gets
    // teclasMarca, whose Esc goes to the grid, and the group code takes only digits, with
    // Backspace allowed.
    tabOrder({dbgridabc, edtclasse, edtcodigo_grupo, btaplicar, rgcurva, btcsv, btlistar, btvoltar});
    installFilters(teclasMarca, {edtclasse}, {}, dbgridabc);
    conventions::installDigitsOnly(edtcodigo_grupo, conventions::Backspace::Allowed);
    // The row is bound as a group lookup with apply as its callback, so the group row can refilter
    // the curve by itself; grupo_ keeps the bound field.
    grupo_ = linhaGrupo_.bind({conventions::CodeKind::Group,
                               QString(),
                               [this] { apply(); },
                               {conventions::Arrows::Normal, true},
                               {}});
    // Switching class toggles two buttons, the old one off and the new one on. Acting only on the
    // checked one applies the filter once per switch.
    connect(curva_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            apply();
    });

    // The listing is built only when asked for, from tblmovabc as it is then filtered, with the
    // period the curve came from, which the listing prints.
    declareListing(QStringLiteral("Tqrabcestoque"), [this] { return abc::listagem(*dm, dti_, dtf_); });
    // The first activation shows every product; the return from the group search, an alert or the preview
    // keeps the curve as the manager filtered it.
    onActivation(Activation::Once, [this] {
        abc::mostraTudo(*dm);
        dbgridabc->setFocus(Qt::OtherFocusReason);
    });
}

// Read from the edits and the radio group on each call; the texts go to abc::aplicaFiltro as
// typed.
abc::Filtro Tfrmabc::filtro() const {
    return {edtclasse->text(), edtcodigo_grupo->text(), abc::Curva(curva_->checkedId())};
}

// Refilters tblmovabc in place and returns the focus to the grid, so the keys of teclasDaCurva
// work at once.
void Tfrmabc::aplica() {
    abc::aplicaFiltro(*dm, filtro());
    dbgridabc->setFocus(Qt::OtherFocusReason);
}

bool Tfrmabc::mostraGrafico() const {
    return graficoabc->showing();
}

void Tfrmabc::alternaGrafico() {
    graficoabc->toggle();
}

// The grid's and the chart's keys.
ReportWindow::GridKeys Tfrmabc::teclasDaCurva() {
    // F6 clicks btcsv rather than exporting here, so the key and the button take one path; F10
    // jumps to the brand field, the first filter.
    return {{Qt::Key_Escape, [this] { close(); }},
            {Qt::Key_F5, [this] { print(); }},
            {Qt::Key_F6, [this] { btcsv->click(); }},
            {Qt::Key_F10, [this] { edtclasse->setFocus(Qt::ShortcutFocusReason); }}};
}

// The curve is built from rmovprod before the window, so the grid binds an already filled
// tblmovabc; the caller is left to show the window.
Tfrmabc *curvaAbc(const QString &dti, const QString &dtf, Progresso &progresso, QWidget *parent) {
    abc::curvaabc(*dm, progresso);
    return new Tfrmabc(dti, dtf, parent);
}
