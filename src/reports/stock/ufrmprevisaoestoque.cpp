/*
 * Builds the stock-forecast window: the period, description, brand, line and days-to-buy filters,
 * a progress bar, the result grid over dms's tblprevisao, and the export, print and back buttons.
 * The constructor lays out the controls and calls ligaTeclas last, which sets the tab order, the
 * key handling, the listing and the first-activation defaults from padroes. aplica reads the
 * fields through filtro and passes them to previsao_ with the progress reporter. It then writes
 * back the days the computation returned and keeps that filter in calculado_, which the listing
 * uses in place of whatever the fields hold later.
 */
#include "ufrmprevisaoestoque.h"

#include "listaprevisao.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/focusnav.h"
#include "app/conventions/keychain.h"
#include "app/kit/deletedrows.h"
#include "base/clock.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/grid/datagrid.h"
#include "output/imprime.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QString Tfrmprevisaoestoque::arquivoLayout = QStringLiteral("gridprevisao.cnf");

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc closes; Enter, Esc and both quotes are not
// typed.
const Teclas teclasPrevisao{Teclas::Esc::Close, Teclas::Esc::Close, Teclas::EnterInEnd::Next,
                            conventions::Arrows::Normal,
                            Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote | Teclas::SingleQuote};

// Day, month and four-digit year joined by slashes, the form padroes writes into both period
// edits.
QString dataTexto(const QDate &d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// previsao_ is built from the global data modules dm and dms, so both must exist before the window
// is created; preparaObjetos then runs on dms before any control is made.
Tfrmprevisaoestoque::Tfrmprevisaoestoque(QWidget *parent) : ReportWindow(parent), previsao_(*dm, *dms) {
    conventions::fixedDialog(this, "frmprevisaoestoque", QStringLiteral("Previsão de Estoque"), {1000, 600},
                             true);
    previsao::preparaObjetos(*dms);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(5);
    page->addWidget(conventions::banner(QStringLiteral("Previsão de estoque"), this));

    // Runs before the filter row, which places edtdti, edtdtf and btperiodo; none of the three is
    // created anywhere else in this file.
    makePeriod();
    edtdescricao = conventions::lineEdit("edtdescricao", this, 220);
    edtclasse = conventions::lineEdit("edtclasse", this, 140);
    edtlinha = conventions::lineEdit("edtlinha", this, 140);
    edtqtde_dias_comprar = conventions::lineEdit("edtqtde_dias_comprar", this, 90);
    // Right-aligned like a number; ligaTeclas also makes the field digits-only.
    edtqtde_dias_comprar->setAlignment(Qt::AlignRight);
    btok = applyButton(QStringLiteral("&Processar"), "btok");
    btok->setMinimumWidth(110);

    auto *filtros = new QHBoxLayout;
    filtros->setSpacing(10);
    page->addLayout(filtros);
    filtros->addWidget(conventions::labelled(QStringLiteral("Dt.Inícial"), {edtdti}, this));
    filtros->addWidget(conventions::labelled(QStringLiteral("Dt.Final"), {edtdtf, btperiodo}, this));
    filtros->addWidget(conventions::labelled(QStringLiteral("Descrição do produto"), {edtdescricao}, this));
    filtros->addWidget(conventions::labelled(QStringLiteral("Marca / Fábrica"), {edtclasse}, this));
    filtros->addWidget(conventions::labelled(QStringLiteral("Linha / Grupo"), {edtlinha}, this));
    filtros->addWidget(conventions::labelled(QStringLiteral("Compras dias"), {edtqtde_dias_comprar}, this));
    filtros->addWidget(btok, 0, Qt::AlignBottom);
    filtros->addStretch(1);

    barra = progressBar();
    page->addWidget(barra);

    dbgridprevisao =
        resultGrid("dbgridprevisao",
                   {{QStringLiteral("codigo"), QStringLiteral("Código"), 55},
                    {QStringLiteral("ref"), QStringLiteral("Referência"), 90},
                    {QStringLiteral("barra"), QStringLiteral("Cód.Barras"), 100},
                    {QStringLiteral("descricao"), QStringLiteral("Descrição"), 325},
                    {QStringLiteral("un"), QStringLiteral("UN"), 30},
                    {QStringLiteral("marca"), QStringLiteral("Marca / Fábrica"), 135},
                    {QStringLiteral("grupo"), QStringLiteral("Grupo / Linha"), 155},
                    {QStringLiteral("estoque"), QStringLiteral("Estoque"), 85},
                    {QStringLiteral("qtde_vendida"), QStringLiteral("Qtd. Vendas"), 85},
                    {QStringLiteral("qtde_venda_diaria"), QStringLiteral("Média Diária"), 85},
                    {QStringLiteral("media_mensal"), QStringLiteral("Média mensal"), 85},
                    {QStringLiteral("qtde_previsao_para_dias"), QStringLiteral("Previsão Dias"), 85},
                    {QStringLiteral("qtde_para_comprar"), QStringLiteral("Qtd.p/Comprar"), 85},
                    {QStringLiteral("dti"), QStringLiteral("Primeira venda"), 85},
                    {QStringLiteral("dtf"), QStringLiteral("Última Venda"), 85},
                    {QStringLiteral("periodo"), QStringLiteral("Tempo"), 45}},
                   &dms->tblprevisao(), StandardKeys, arquivoLayout);
    redWhenDeleted(*dbgridprevisao);
    page->addWidget(dbgridprevisao, 1);

    SpeedButton1 = exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), dbgridprevisao, true);
    btlista = conventions::pushButton("btlista", QStringLiteral("F5 - Imprimir"), this);
    connect(btlista, &QPushButton::clicked, this, [this] { print(); });
    btvolta = backButton();
    buttonRow(page, {SpeedButton1}, {btlista, btvolta});

    // Called last because it refers to every control created above, down to the grid and the
    // buttons.
    ligaTeclas();
}

void Tfrmprevisaoestoque::ligaTeclas() {
    // Follows the visual order of the filter row, then the grid, then the bottom buttons; the Up
    // and Down keys of the days field move along this same order.
    tabOrder({edtdti, edtdtf, edtdescricao, edtclasse, edtlinha, edtqtde_dias_comprar, btok, dbgridprevisao,
              btlista, btvolta});
    installFilters(teclasPrevisao, {edtdescricao, edtclasse, edtlinha},
                   {edtdescricao, edtclasse, edtlinha, edtqtde_dias_comprar});
    // The days: digits only; Enter processes, Esc goes back, the arrows move along the tab order.
    conventions::KeyChain::of(edtqtde_dias_comprar).addAction([this](QKeyEvent &e) {
        // Returning true consumes the key here; default returns false, so any other key, digits
        // included, is not consumed by this action.
        switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // click() goes through the button's own handler, the same path as pressing Processar
            // with the mouse.
            btok->click();
            return true;
        case Qt::Key_Escape:
            btvolta->click();
            return true;
        case Qt::Key_Up:
            conventions::focusPrevious(edtqtde_dias_comprar);
            return true;
        case Qt::Key_Down:
            conventions::focusNext(edtqtde_dias_comprar);
            return true;
        default:
            return false;
        }
    });
    conventions::installDigitsOnly(edtqtde_dias_comprar);

    // value_or(filtro()) covers printing before any Processar: the listing is then built from the
    // fields' current text.
    declareListing(QStringLiteral("Tqrprevisao"), [this] {
        reabreSistema();
        // The period and days the rows on screen were computed for, not what the fields hold now.
        return previsao::listagem(*dm, *dms, calculado_.value_or(filtro()));
    });
    // The first activation only: the return from a preview, an alert or the save dialog keeps what the
    // manager typed.
    onActivation(Activation::Once, [this] { padroes(); });
}

void Tfrmprevisaoestoque::padroes() {
    const QDate hoje = appclock::today();
    edtdti->setText(dataTexto(hoje.addDays(-180)));
    edtdtf->setText(dataTexto(hoje));
    // Zero days in formata2's text form, so the field is not empty on the first Processar.
    edtqtde_dias_comprar->setText(formata2(0));
}

previsao::Filtro Tfrmprevisaoestoque::filtro() const {
    // The six texts go in this order: start date, end date, description, brand, line, days; the
    // order of previsao::Filtro's members must match it.
    return {edtdti->text(),    edtdtf->text(),   edtdescricao->text(),
            edtclasse->text(), edtlinha->text(), edtqtde_dias_comprar->text()};
}

void Tfrmprevisaoestoque::aplica() {
    previsao::Filtro f = filtro();
    const previsao::Totais t = previsao_.aplica(f, progresso());
    // The computation returns the days it actually used; the field and the stored filter both take
    // that value, so the listing states the days the rows were computed for even if the typed text
    // differed.
    edtqtde_dias_comprar->setText(t.dias);
    f.dias = t.dias;
    calculado_ = f;
    // Focus moves to the grid so the results can be browsed by keyboard straight away.
    dbgridprevisao->setFocus(Qt::OtherFocusReason);
}
