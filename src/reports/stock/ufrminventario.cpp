/*
 * Drives the inventory report window. It lays out the period, attendant, product and prefix
 * filters above a grid on dm's tblinventario, with export, print and back buttons below. The
 * constructor builds the widgets first and only then wires tab order, key filters, code lookups,
 * the declared listing and the first activation, since that wiring refers to every control. aplica
 * copies the controls into an inventario::Filtro, applies it through inventario_, and remembers it
 * in listado_ so the printout matches the rows on screen. closing shuts the shared table.
 */
#include "ufrminventario.h"

#include "listainventario.h"

#include "app/conventions/banner.h"
#include "app/conventions/codefield.h"
#include "app/conventions/controls.h"
#include "app/conventions/focusnav.h"
#include "base/mensagens.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The grid's configuration file name, given to resultGrid with the column list.
const QString Tfrminventario::arquivoLayout = QStringLiteral("gridinventario.cnf");

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc closes; Enter, Esc and both quotes are not
// typed.
const Teclas teclas{Teclas::Esc::Close, Teclas::Esc::Close, Teclas::EnterInEnd::Next,
                    conventions::Arrows::Normal,
                    Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote | Teclas::SingleQuote};
// The attendant and product fields: Up to the previous control, Down to the next, Esc goes back.
const conventions::CodeKeys teclasCodigo{conventions::Arrows::Normal, true};

} // namespace

// inventario_ holds the shared dm for the window's lifetime; every apply goes through it.
Tfrminventario::Tfrminventario(QWidget *parent) : ReportWindow(parent), inventario_(*dm) {
    conventions::fixedDialog(this, "frminventario", QStringLiteral("Reletório de inventários"), {1000, 600},
                             true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Relação de inventário de produtos"), this));
    // The filter rows are added to the page before the grid, so they sit above it.
    montaFiltros(page);

    // The grid lists `codigo`, which the printed listing omits, and puts Entrada before Saída,
    // where the print puts Saída first. Each entry gives field, heading and pixel width.
    dbgridinventario =
        resultGrid("dbgridinventario",
                   {{QStringLiteral("numero"), QStringLiteral("Nro.Seq."), 60},
                    {QStringLiteral("data"), QStringLiteral("Data"), 80},
                    {QStringLiteral("hora"), QStringLiteral("Hora"), 64},
                    {QStringLiteral("codigo"), QStringLiteral("Código"), 55},
                    {QStringLiteral("ref"), QStringLiteral("Referência"), 90},
                    {QStringLiteral("descricao"), QStringLiteral("Descrição"), 320},
                    {QStringLiteral("un"), QStringLiteral("UN"), 30},
                    {QStringLiteral("marca"), QStringLiteral("Marca / Fábrica"), 135},
                    {QStringLiteral("linha"), QStringLiteral("Linha / Grupo"), 155},
                    {QStringLiteral("estoque"), QStringLiteral("Qtde. Ant."), 80},
                    {QStringLiteral("contagem"), QStringLiteral("Qtd. contagem"), 85},
                    {QStringLiteral("entrada"), QStringLiteral("Entrada"), 85},
                    {QStringLiteral("saida"), QStringLiteral("Saída"), 85},
                    {QStringLiteral("custo"), QStringLiteral("Custo R$"), 85},
                    {QStringLiteral("venda"), QStringLiteral("Vl.Venda R$"), 85},
                    {QStringLiteral("atendente"), QStringLiteral("Atendente"), 65},
                    {QStringLiteral("nome_atendente"), QStringLiteral("Nome do Atendente"), 160}},
                   dm->shopTable(QStringLiteral("tblinventario")), StandardKeys, arquivoLayout);
    // Stretch 1 gives the grid all the height the filters and buttons leave.
    page->addWidget(dbgridinventario, 1);

    // The export is tied to this grid, so it writes the rows the last apply left in tblinventario.
    SpeedButton1 =
        exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), dbgridinventario, true);
    btlista = conventions::pushButton("btlista", QStringLiteral("F5 - Imprimir"), this);
    connect(btlista, &QPushButton::clicked, this, [this] { print(); });
    btvolta = backButton();
    // The export button goes in the first group and print and back in the second.
    buttonRow(page, {SpeedButton1}, {btlista, btvolta});

    // Must stay last: it refers to widgets created above, including the grid and buttons.
    ligaTeclas();
}

void Tfrminventario::montaFiltros(QVBoxLayout *page) {
    // Creates edtdti, edtdtf and btperiodo, which the top row uses below, so it must run first.
    makePeriod();
    // Attendant row: code edit 55 wide, a search button, and a name edit 190 wide.
    linhaAtendente_ =
        conventions::CodeRow(this, {"edtatendente", "btbuscaatendente", "edtnomeatendente"}, 55, 190);
    edtatendente = linhaAtendente_.code;
    btbuscaatendente = linhaAtendente_.search;
    edtnomeatendente = linhaAtendente_.name;
    // The product's description is a filter of its own, in the row below.
    linhaProduto_ = conventions::CodeRow(this, {"edtref", "btbuscaprod", nullptr}, 130, 0);
    // The product row has no name edit, so only code and search are taken.
    edtref = linhaProduto_.code;
    btbuscaprod = linhaProduto_.search;
    edtdescricao = conventions::lineEdit("edtdescricao", this, 250);
    edtclasse = conventions::lineEdit("edtclasse", this, 150);
    edtlinha = conventions::lineEdit("edtlinha", this, 150);
    // Aligned to the bottom of its row, it lines up with the labelled edits beside it.
    btaplicar = applyButton();
    btaplicar->setMinimumWidth(110);

    auto *cima = new QHBoxLayout;
    cima->setSpacing(10);
    page->addLayout(cima);
    // The period button is labelled with the final date's edit, after edtdtf.
    cima->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this));
    cima->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, this));
    cima->addWidget(linhaAtendente_.labelledCode(QStringLiteral("Atendente")));
    cima->addWidget(linhaAtendente_.labelledName(QStringLiteral("Nome do Atendente")));
    cima->addWidget(linhaProduto_.labelled(QStringLiteral("Produto")));
    cima->addStretch(1);

    auto *baixo = new QHBoxLayout;
    baixo->setSpacing(10);
    page->addLayout(baixo);
    baixo->addWidget(conventions::labelled(QStringLiteral("Descrição do Produto"), {edtdescricao}, this));
    baixo->addWidget(conventions::labelled(QStringLiteral("Marca / Fábrica"), {edtclasse}, this));
    baixo->addWidget(conventions::labelled(QStringLiteral("Linha / Grupo"), {edtlinha}, this));
    baixo->addWidget(btaplicar, 0, Qt::AlignBottom);
    baixo->addStretch(1);
}

void Tfrminventario::ligaTeclas() {
    // The export button is left out of the chain; Tab runs through the filters in reading order,
    // then the grid, print and back.
    tabOrder({edtdti, edtdtf, edtatendente, edtref, edtdescricao, edtclasse, edtlinha, btaplicar,
              dbgridinventario, btlista, btvolta});
    // The three prefix edits appear in both lists and the two code edits only in the second; the
    // code edits get their arrow keys from teclasCodigo when bound below.
    installFilters(teclas, {edtdescricao, edtclasse, edtlinha},
                   {edtatendente, edtref, edtdescricao, edtclasse, edtlinha});
    using conventions::CodeKind;
    // A found attendant moves the focus on to the product code.
    atendente_ = linhaAtendente_.bind(
        {CodeKind::Employee, mensagens::atendente, conventions::focusOn(edtref), teclasCodigo, {}});
    // A product found fills its code, and its description, brand and line (which then do not filter).
    produto_ = linhaProduto_.bind(
        {CodeKind::Product, mensagens::cadastro, conventions::focusOn(edtlinha), teclasCodigo, {}},
        edtdescricao);
    // The register's marca fills the brand prefix and its linha the line prefix. With edtref
    // holding a code, filtroDe ignores all three prefixes anyway.
    produto_->alsoFill(QStringLiteral("marca"), edtclasse).alsoFill(QStringLiteral("linha"), edtlinha);

    // The period the rows on screen were listed for, not what the date edits hold now.
    declareListing(QStringLiteral("Tqrinventario"),
                   [this] { return inventario::listagem(*dm, listado_.value_or(filtro())); });
    // The first activation only: the return from a search, an alert or the preview keeps what the manager
    // typed and the list as it was.
    onActivation(Activation::Once, [this] {
        // The month is set before the first apply, so the grid opens on a listing of the current
        // month.
        setMonth();
        apply();
    });
}

// Aggregate order must match inventario::Filtro's fields (dti, dtf, atendente, produto, descricao,
// classe, linha). Swapping two would silently filter on the wrong text.
inventario::Filtro Tfrminventario::filtro() const {
    return {edtdti->text(),       edtdtf->text(),    edtatendente->text(), edtref->text(),
            edtdescricao->text(), edtclasse->text(), edtlinha->text()};
}

void Tfrminventario::aplica() {
    const inventario::Filtro f = filtro();
    inventario_.aplica(f);
    // Set only after inventario_.aplica returns. A refused code or bad date leaves the previous
    // listado_, so printing still describes the rows still shown.
    listado_ = f;
    dbgridinventario->setFocus(Qt::OtherFocusReason);
}

void Tfrminventario::closing() {
    // Closes the shared tblinventario when the window closes; Inventario::aplica reopens it on the
    // next run.
    dm->shopTable(QStringLiteral("tblinventario"))->close();
}
