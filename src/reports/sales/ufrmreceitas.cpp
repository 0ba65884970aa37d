/*
 * Builds the "Receitas Realizadas" window and wires it together. The filter boxes and two radio
 * groups sit above, the receipts grid in the middle, and the checker summary with the counts and
 * totals below, followed by a row of buttons. The build steps depend on each other's widgets, so
 * their order matters. Each Apply reads the controls into a receitas::Filtro, lets receitas_
 * compute over dm->qrreceitas and shows the Totais it returns; the printed listing reuses those
 * shown totals.
 */
#include "ufrmreceitas.h"

#include "app/conventions/controls.h"

#include "app/conventions/banner.h"
#include "app/conventions/coderow.h"
#include "app/conventions/reloadicon.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/focusnav.h"
#include "engine/grid/datagrid.h"
#include "listareceitas.h"
#include "ufrmreceita.h"

#include "dialogs/errorbox.h"
#include "data/udm.h"
#include "data/udms.h"
#include "output/imprime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

// Handed to resultGrid for dbgridcupom only; the checker grid is built without a layout file.
const QString Tfrmreceitas::arquivoLayout = QStringLiteral("gridreceitasrel.cnf");
// Background of checked (Aprovada) rows in dbgridcupom, drawn with dark blue text.
const QColor Tfrmreceitas::moneyGreen(0xC0, 0xDC, 0xC0);
// Highlight behind the selected cell of a row that is not cancelled, with white text, set by
// SelecaoReceitas.
const QColor Tfrmreceitas::activeCaption(0x0A, 0x24, 0x6A);

namespace {

using Teclas = conventions::FilterKeys;
// The arrows inverted (Down to the previous control, Up to the next), Esc closes, and Enter and Esc are
// not swallowed.
const Teclas teclasFiltro{
    Teclas::Esc::Close, Teclas::Esc::Close, Teclas::EnterInEnd::Next, conventions::Arrows::Inverted, {}};
// The code fields invert the arrows too; Esc goes back.
const conventions::CodeKeys teclasCodigo{conventions::Arrows::Inverted, true};

// The selected cell in white on the active caption colour, except in a cancelled row, whose yellow on red
// stays over the selection.
class SelecaoReceitas : public QStyledItemDelegate {
public:
    // Keeps the grid so it can reach the grid's data set at paint time; the grid is also the
    // delegate's Qt parent, so the delegate is destroyed with it.
    SelecaoReceitas(DataGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    // Runs for every painted cell, but only selected cells are changed.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        if (!(o->state & QStyle::State_Selected))
            return;
        // The row check is skipped when there is no data set or the view row lies past
        // recordCount; such a selected cell still gets the highlight below.
        const dataset::DataSet *ds = grid_->dataSet();
        if (ds && index.row() < ds->recordCount()) {
            // Puts the data set on the painted row for this scope, because receitas::situacao
            // takes only the data set and reads the row it stands on.
            dataset::DataSet::RowScope linha(*ds, ds->rowAt(index.row()));
            if (receitas::situacao(*ds) == receitas::Situacao::Cancelada) {
                // Clearing the selected state lets the red background and yellow text from
                // setCellColors show instead of the highlight.
                o->state &= ~QStyle::State_Selected;
                return;
            }
        }
        // Changes only this cell's style option, so the grid's own palette stays as it is.
        o->palette.setColor(QPalette::Highlight, Tfrmreceitas::activeCaption);
        o->palette.setColor(QPalette::HighlightedText, Qt::white);
    }

private:
    DataGrid *grid_;
};

} // namespace

// receitas_ computes over the shared dm and dms modules; the dialog has a fixed size of 993 by
// 656.
Tfrmreceitas::Tfrmreceitas(QWidget *parent) : ReportWindow(parent), receitas_(*dm, *dms) {
    conventions::fixedDialog(this, "frmreceitas", QStringLiteral("Receitas Realizadas"), {993, 656}, true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Receitas Realizadas"), this));
    // Order matters here: montaTotais places DBGridconferencia and points the export button at
    // dbgridcupom, both created in montaGrades, and ligaTeclas needs every control already built.
    montaFiltros(page);
    montaGrades(page);
    montaTotais(page);
    ligaTeclas();
}

void Tfrmreceitas::montaFiltros(QVBoxLayout *page) {
    // Creates edtdti, edtdtf and btperiodo, which the first two labelled boxes below and the tab
    // order rely on.
    makePeriod();
    // Each CodeRow makes a code box, a search button and a name box; the public pointers below
    // name the same three widgets.
    cliente_ = conventions::CodeRow(this, {"edtcodigo", "btbuscacli", "edtnome"}, 60, 210);
    edtcodigo = cliente_.code;
    btbuscacli = cliente_.search;
    edtnome = cliente_.name;
    vendedor_ = conventions::CodeRow(this, {"edtvendedor", "btbuscavendedor", "edtnomevendedor"}, 50, 170);
    edtvendedor = vendedor_.code;
    btbuscavendedor = vendedor_.search;
    edtnomevendedor = vendedor_.name;
    edtterminal = conventions::lineEdit("edtterminal", this, 110);
    edtfilial = conventions::lineEdit("edtfilial", this, 35);
    // The branch code is at most two characters, and ligaTeclas limits it to digits.
    edtfilial->setMaxLength(2);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(10);
    page->addLayout(linha);
    linha->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this));
    linha->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, this));
    linha->addWidget(cliente_.labelledCode(QStringLiteral("Cliente")));
    linha->addWidget(cliente_.labelledName(QStringLiteral("Nome do Cliente")));
    linha->addWidget(vendedor_.labelledCode(QStringLiteral("Vendedor")));
    linha->addWidget(vendedor_.labelledName(QStringLiteral("Nome do Atendente")));
    linha->addWidget(conventions::labelled(QStringLiteral("Terminal"), {edtterminal}, this));
    linha->addWidget(conventions::labelled(QStringLiteral("Filial"), {edtfilial}, this));
    linha->addStretch(1);

    using receitas::Cancelamento;
    using receitas::Conferencia;
    // Both groups start on "Tudo". filtro casts the checked ids straight to receitas::Conferencia
    // and receitas::Cancelamento, so each button's id must equal its enum value.
    rgconferencia = conventions::radioGroup(
        "rgconferencia", QStringLiteral("Conferência"),
        {QStringLiteral("Conferido"), QStringLiteral("Não Conferido"), QStringLiteral("Tudo")},
        int(Conferencia::Tudo), conferencia_, this);
    rgcancelamento = conventions::radioGroup(
        "rgcancelamento", QStringLiteral("Estado da venda"),
        {QStringLiteral("Ativas"), QStringLiteral("Canceladas"), QStringLiteral("Tudo")},
        int(Cancelamento::Tudo), cancelamento_, this);
    btaplicar = applyButton();
    btaplicar->setMinimumWidth(110);
    auto *escolhas = new QHBoxLayout;
    escolhas->setSpacing(10);
    page->addLayout(escolhas);
    escolhas->addWidget(rgconferencia);
    escolhas->addWidget(rgcancelamento);
    // Placed at the bottom of the row, level with the lower edge of the group boxes.
    escolhas->addWidget(btaplicar, 0, Qt::AlignBottom);
    escolhas->addStretch(1);
}

void Tfrmreceitas::montaGrades(QVBoxLayout *page) {
    // Each column is given as field name, caption and width; StandardKeys and arquivoLayout apply
    // to this grid only.
    dbgridcupom =
        resultGrid("dbgridcupom",
                   {{QStringLiteral("numero"), QStringLiteral("Número"), 60},
                    {QStringLiteral("data"), QStringLiteral("Data"), 82},
                    {QStringLiteral("hora"), QStringLiteral("Hora"), 66},
                    {QStringLiteral("codigo"), QStringLiteral("Código"), 55},
                    {QStringLiteral("nome"), QStringLiteral("Nome do Cliente"), 240},
                    {QStringLiteral("produtos"), QStringLiteral("Produtos R$"), 90},
                    {QStringLiteral("servicos"), QStringLiteral("Serviços R$"), 90},
                    {QStringLiteral("encargos"), QStringLiteral("Encargos R$"), 90},
                    {QStringLiteral("despesas"), QStringLiteral("Despesas R$"), 90},
                    {QStringLiteral("desconto"), QStringLiteral("Desc.Prod.R$ "), 90},
                    {QStringLiteral("arredondamento"), QStringLiteral("Arredondamento R$"), 110},
                    {QStringLiteral("desconto"), QStringLiteral("Descontos R$"), 90},
                    {QStringLiteral("total"), QStringLiteral("Valor R$"), 90},
                    {QStringLiteral("nfce_numero"), QStringLiteral("NFCe Nro."), 70},
                    {QStringLiteral("filial_geradora_da_receita"), QStringLiteral("Filial"), 45},
                    {QStringLiteral("numero_receita_filial"), QStringLiteral("Nro.Receita Filial"), 100},
                    {QStringLiteral("Conferente"), QStringLiteral("Conferente"), 70},
                    {QStringLiteral("nome_conferente"), QStringLiteral("Nome do Conferente"), 180},
                    {QStringLiteral("data_conferencia"), QStringLiteral("Dt.Conferência"), 90},
                    {QStringLiteral("hora_conferencia"), QStringLiteral("Hr.Conferência"), 90}},
                   &dm->qrreceitas(), StandardKeys, arquivoLayout);
    // Later rules win: checked, then (in the delegate) the selected cell, then cancelled.
    dbgridcupom->setCellColors([](const dataset::DataSet &ds, int) -> std::optional<CellColors> {
        // situacao is read from the row being painted; a normal row returns nullopt and keeps the
        // grid's default colours.
        switch (receitas::situacao(ds)) {
        case receitas::Situacao::Cancelada:
            return CellColors{Qt::red, Qt::yellow};
        case receitas::Situacao::Aprovada:
            return CellColors{moneyGreen, QColor(Qt::darkBlue)};
        case receitas::Situacao::Normal:
            break;
        }
        return std::nullopt;
    });
    // Installed after setCellColors; for a selected cell it decides between the highlight and the
    // cancelled colours.
    dbgridcupom->setItemDelegate(new SelecaoReceitas(dbgridcupom));
    page->addWidget(dbgridcupom, 1);
    // The receipts listed, summed per day: the days' bars add up to the listed receipts' "Valor R$".
    declareChart({QStringLiteral("graficoreceitas"),
                  dbgridcupom,
                  QStringLiteral("Receitas realizadas por dia"),
                  {QStringLiteral("dia"), QStringLiteral("dias")},
                  {QStringLiteral("data")},
                  {QStringLiteral("total")},
                  chart::Rows::PerCategory});

    // Unlike dbgridcupom, built with no key set and no layout file.
    DBGridconferencia = resultGrid("DBGridconferencia",
                                   {{QStringLiteral("codigo"), QStringLiteral("Código"), 46},
                                    {QStringLiteral("nome"), QStringLiteral("Nome do Conferente"), 148},
                                    {QStringLiteral("total"), QStringLiteral("Total R$"), 86},
                                    {QStringLiteral("qtde"), QStringLiteral("Quantidade"), 70}},
                                   &dms->tblresumoconferente());
    // The columns and, when the checkers outnumber its rows, the vertical scrollbar beside them. The
    // accessible name tells it from the receipts' grid, in a screen reader and in its exported sheet's name.
    DBGridconferencia->setAccessibleName(QStringLiteral("Resumo por conferente"));
    DBGridconferencia->setFixedWidth(367);
}

void Tfrmreceitas::montaTotais(QVBoxLayout *page) {
    auto *baixo = new QHBoxLayout;
    baixo->setSpacing(8);
    page->addLayout(baixo);
    baixo->addWidget(DBGridconferencia);
    // Fixing the height together with the width keeps the summary box the same size however many
    // checkers it lists; extra rows scroll.
    DBGridconferencia->setFixedHeight(128);

    // Counts and values of checked, unchecked, cancelled and active receipts, then the number listed.
    auto *contagens = new QGridLayout;
    contagens->setVerticalSpacing(3);
    contagens->setHorizontalSpacing(4);
    baixo->addLayout(contagens);
    // Each entry holds a caption, then the member slot and object name for the count box, then the
    // same for the value box; the loop writes through these pointers to set the members.
    const std::tuple<QString, QLineEdit **, const char *, QLineEdit **, const char *> pares[] = {
        {QStringLiteral("Conferido"), &edtconferencias, "edtconferencias", &edtvlconferido, "edtvlconferido"},
        {QStringLiteral("Não conferidas"), &edtnaoconferidas, "edtnaoconferidas", &edtvlnaoconferido,
         "edtvlnaoconferido"},
        {QStringLiteral("Cancelado"), &edtcancelado, "edtcancelado", &edtvlcancelada, "edtvlcancelada"},
        {QStringLiteral("Ativas"), &edtativa, "edtativa", &edtvlativa, "edtvlativa"}};
    int linha = 0;
    // Row n holds the caption, count and value, from "Conferido" on row 0 to "Ativas" on row 3.
    for (const auto &[legenda, qtde, nomeQtde, valor, nomeValor] : pares) {
        *qtde = conventions::countEdit(nomeQtde, this, 50);
        *valor = conventions::totalEdit(nomeValor, this, 90);
        contagens->addWidget(new QLabel(legenda, this), linha, 0);
        contagens->addWidget(*qtde, linha, 1);
        contagens->addWidget(*valor, linha, 2);
        ++linha;
    }
    // The receipt count goes on row 4 with no value column; stretching row 5 keeps the rows packed
    // at the top.
    edtreceitas = conventions::countEdit("edtreceitas", this, 50);
    contagens->addWidget(new QLabel(QStringLiteral("Qtde. de receitas"), this), linha, 0);
    contagens->addWidget(edtreceitas, linha, 1);
    contagens->setRowStretch(linha + 1, 1);

    // The period's totals, two columns of caption and value.
    auto *totais = new QGridLayout;
    totais->setVerticalSpacing(3);
    totais->setHorizontalSpacing(4);
    baixo->addLayout(totais);
    const std::tuple<QString, QLineEdit **, const char *> campos[] = {
        {QStringLiteral("Produtos R$"), &edtprodutos, "edtprodutos"},
        {QStringLiteral("Serviços R$"), &edtservicos, "edtservicos"},
        {QStringLiteral("Descontos R$"), &edtdescontos, "edtdescontos"},
        {QStringLiteral("Encargos R$"), &edtencargos, "edtencargos"},
        {QStringLiteral("Despesas R$"), &edtdespesas, "edtdespesas"},
        {QStringLiteral("Total R$"), &edttotal, "edttotal"}};
    int i = 0;
    for (const auto &[legenda, campo, nome] : campos) {
        *campo = conventions::totalEdit(nome, this, 92);
        // Fills three rows per pair of columns. Entries 0 to 2 go to rows 0 to 2 in columns 0 and
        // 1. Entry 3 ("Encargos R$") goes to row 0 with its caption in column 2 and its value in
        // column 3. Entry 5 ("Total R$") ends in row 2, column 3.
        const int l = i % 3, c = 2 * (i / 3);
        totais->addWidget(new QLabel(legenda, this), l, c, Qt::AlignRight);
        totais->addWidget(*campo, l, c + 1);
        ++i;
    }
    // Column 2 is the second column of captions.
    totais->setColumnMinimumWidth(2, 85);
    // Row 3 is the first empty row; stretching it keeps the three rows at the top.
    totais->setRowStretch(3, 1);
    baixo->addStretch(1);

    btatualiza = conventions::toolButton("btatualiza", QString(), this);
    // The icon is drawn in the palette's button-text colour.
    btatualiza->setIcon(conventions::reloadIcon(palette().color(QPalette::ButtonText)));
    btatualiza->setToolTip(QStringLiteral("Atualizar totalizadores dod movimentos"));
    btatualiza->setAutoRaise(true);
    // Exports the rows of dbgridcupom.
    BitBtn1 = exportButton("BitBtn1", QStringLiteral("Exportar CSV (Excel)"), dbgridcupom);
    btimprimir = printButton();
    btabrir = conventions::pushButton("btabrir", QStringLiteral("ENTER  - Abrir"), this);
    btvolta = backButton();
    // btatualiza is kept in its own group, apart from the export, print, open and back buttons.
    buttonRow(page, {btatualiza}, {BitBtn1, btimprimir, btabrir, btvolta});
}

void Tfrmreceitas::ligaTeclas() {
    // Tab runs through the filters, Apply and the receipts grid, then the radio groups, the
    // checker grid and three of the buttons; btatualiza, BitBtn1 and the search buttons are left
    // out.
    tabOrder({edtdti, edtdtf, edtcodigo, edtvendedor, edtterminal, edtfilial, btaplicar, dbgridcupom,
              rgconferencia, rgcancelamento, DBGridconferencia, btimprimir, btabrir, btvolta});
    installFilters(teclasFiltro, {edtterminal, edtfilial}, {edtcodigo, edtvendedor, edtterminal, edtfilial});
    using conventions::CodeKind;
    // After a client code, focus moves on to edtterminal; after a seller code, it moves to Apply.
    cliente_.bind(
        {CodeKind::Client, mensagens::cliente, conventions::focusOn(edtterminal), teclasCodigo, {}});
    vendedor_.bind(
        {CodeKind::Employee, mensagens::vendedor, conventions::focusOn(btaplicar), teclasCodigo, {}});
    // Only the seller and branch boxes are limited to digits here.
    conventions::installDigitsOnly(edtvendedor);
    conventions::installDigitsOnly(edtfilial);

    // Activating a row in either grid opens the receipt under qrreceitas's cursor; a row of the
    // checker grid does not select which receipt opens.
    for (DataGrid *g : {dbgridcupom, DBGridconferencia})
        connect(g, &DataGrid::activated, this, &Tfrmreceitas::btabrirClick);
    // An exclusive group emits idToggled both for the button turned off and for the one turned on;
    // acting only when marcado is true runs one Apply per choice.
    for (QButtonGroup *g : {conferencia_, cancelamento_})
        connect(g, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
            if (marcado)
                apply();
        });
    connect(btabrir, &QPushButton::clicked, this, &Tfrmreceitas::btabrirClick);
    connect(btatualiza, &QToolButton::clicked, this, &Tfrmreceitas::btatualizaClick);

    using T = receitas::Totais;
    // Ties each Totais field to its edit box: totais_.show fills all fifteen from one result, and
    // shown() returns the values currently on screen.
    totais_ = bindTotals<T>({{edtreceitas, &T::receitas},
                             {edtprodutos, &T::produtos},
                             {edtservicos, &T::servicos},
                             {edtdescontos, &T::descontos},
                             {edtencargos, &T::encargos},
                             {edtdespesas, &T::despesas},
                             {edttotal, &T::total},
                             {edtconferencias, &T::conferencias},
                             {edtvlconferido, &T::vlconferido},
                             {edtnaoconferidas, &T::naoconferidas},
                             {edtvlnaoconferido, &T::vlnaoconferido},
                             {edtcancelado, &T::cancelado},
                             {edtvlcancelada, &T::vlcancelada},
                             {edtativa, &T::ativa},
                             {edtvlativa, &T::vlativa}});
    // The listing takes the current filters and the totals now on screen from the last Apply;
    // reabreSistema runs first each time.
    declareListing(QStringLiteral("Tqrlistareceitas"), [this] {
        reabreSistema();
        return receitas::listagem(*dm, filtro(), totais_.shown());
    });
    // Only the first: after the detail window, a search or a preview the window shows what it showed.
    // The month is listed for the manager who opens the window; the batch mode never shows it and runs
    // the period it was given right after, so nothing is read for a list no one would see.
    onActivation(Activation::Once, [this] {
        // Clears the branch and sets the current month as the period before any list is read.
        reabreSistema();
        edtfilial->clear();
        setMonth();
        // When the window is hidden, as in the batch mode, it stops before reading anything.
        if (!isVisible())
            return;
        // Draws the window at once, before Apply reads the list.
        repaint();
        apply();
    });
}

receitas::Filtro Tfrmreceitas::filtro() const {
    receitas::Filtro f;
    f.dti = edtdti->text();
    f.dtf = edtdtf->text();
    f.codigo = edtcodigo->text();
    f.vendedor = edtvendedor->text();
    f.terminal = edtterminal->text();
    f.filial = edtfilial->text();
    // checkedId returns -1 when no button is checked; both groups are created with one button
    // checked.
    f.conferencia = receitas::Conferencia(conferencia_->checkedId());
    f.cancelamento = receitas::Cancelamento(cancelamento_->checkedId());
    return f;
}

void Tfrmreceitas::aplica() {
    // receitas_.aplica computes over the filters and returns the Totais shown in the boxes; focus
    // then goes to the receipts grid.
    totais_.show(receitas_.aplica(filtro()));
    dbgridcupom->setFocus(Qt::OtherFocusReason);
}

void Tfrmreceitas::btabrirClick() {
    dataset::Query &q = dm->qrreceitas();
    if (!q.isActive() || q.isEmpty()) // no receipt under the cursor
        return;
    // displayText gives the number as the grid shows it, and abreReceita looks the receipt up by
    // that text.
    abreReceita(q.fieldByName(QStringLiteral("numero")).displayText(), this);
}

void Tfrmreceitas::btatualizaClick() {
    // No message on success; the list shows the new totals at the next Apply.
    try {
        // An error derived from std::exception goes to an error box; any other exception
        // propagates out of the slot.
        receitas::atualizaTotaisZerados(*dm);
    } catch (const std::exception &e) {
        mostraerro(QString::fromUtf8(e.what()));
    }
}
