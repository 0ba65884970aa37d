/*
 * Lays out the monitoring window and ties it to monitoramento::Monitoramento. The window has
 * client and attendant code rows, the period with calendar buttons and Apply, a grid over
 * qrmonitoramento, and export, listing and back buttons. Apply hands the four filter texts to the
 * computation and, when rows came back, puts the keyboard on the grid. The listing is built at
 * printing from the filter texts and the query as the last Apply left it.
 */
#include "ufrmmonitoramento.h"

#include "listamonitoramento.h"

#include "app/conventions/banner.h"
#include "app/conventions/codefield.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/focusnav.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// The start date only: Enter and Down to the next control, Up to the previous, Esc closes.
const Teclas teclasInicio{Teclas::Esc::Close, Teclas::Esc::None, Teclas::EnterInEnd::None,
                          conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey};
// The code fields have no keys of their own besides Enter.
const conventions::CodeKeys teclasCodigo{conventions::Arrows::None, false};

} // namespace

Tfrmmonitoramento::Tfrmmonitoramento(QWidget *parent) : ReportWindow(parent), eventos_(*dm) {
    conventions::fixedDialog(this, "frmmonitoramento", QStringLiteral("Monitoramento"), {994, 621}, false);
    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("MONITORAMENTO"), this));

    // CodeRow creates a code edit, a search button and a name edit (widths 60 and 230); the
    // members keep those pointers so the bindings and the tab order below can name them.
    linhaCliente_ = conventions::CodeRow(this, {"edtcodigo", "btbuscacli", "edtnome"}, 60, 230);
    edtcodigo = linhaCliente_.code;
    btbuscacli = linhaCliente_.search;
    edtnome = linhaCliente_.name;
    linhaAtendente_ =
        conventions::CodeRow(this, {"edtvendedor", "btbuscavendedor", "edtnomevendedor"}, 50, 170);
    edtvendedor = linhaAtendente_.code;
    btbuscavendedor = linhaAtendente_.search;
    edtnomevendedor = linhaAtendente_.name;
    // edtdti and edtdtf are used from the next line on, so makePeriod comes first.
    makePeriod();
    // They open on the widest period: everything the shop recorded.
    edtdti->setText(QStringLiteral("01/01/1800"));
    // With these bounds Apply asks from 01/01/1800 up to before 01/01/2100, the day after
    // 31/12/2099. That year is within 9999, so the upper bound still enters the query.
    edtdtf->setText(QStringLiteral("31/12/2099"));
    btcalendariodti = conventions::calendarButton(edtdti, "btcalendariodti", this);
    btcalendariodtf = conventions::calendarButton(edtdtf, "btcalendariodtf", this);
    btaplicar = applyButton();

    auto *filtros = new QHBoxLayout;
    filtros->setSpacing(10);
    filtros->addWidget(linhaCliente_.labelled(QStringLiteral("Cliente")));
    filtros->addWidget(linhaAtendente_.labelled(QStringLiteral("Atendente")));
    filtros->addWidget(
        conventions::labelled(QStringLiteral("Data Inícial"), {edtdti, btcalendariodti}, this));
    filtros->addWidget(
        conventions::labelled(QStringLiteral("Data Final"), {edtdtf, btcalendariodtf, btperiodo}, this));
    filtros->addWidget(btaplicar, 0, Qt::AlignBottom);
    filtros->addStretch(1);
    page->addLayout(filtros);

    // Esc closes, F2 clicks btexportar and F5 prints. btexportar is created further down, which
    // works because the lambda reads the member when the key is pressed.
    dbgrideventos = resultGrid("dbgrideventos",
                               {{QStringLiteral("numero"), QStringLiteral("Seq."), 55},
                                {QStringLiteral("data"), QStringLiteral("Data Evento"), 130},
                                {QStringLiteral("codigo"), QStringLiteral("Cód.Cliente"), 70},
                                {QStringLiteral("nome"), QStringLiteral("Nome do Cliente"), 240},
                                {QStringLiteral("evento"), QStringLiteral("Evento"), 45},
                                {QStringLiteral("codigo_evento"), QStringLiteral("Cod.Evento"), 70},
                                {QStringLiteral("descevento"), QStringLiteral("Descrição do Evento"), 200},
                                {QStringLiteral("status"), QStringLiteral("Situação"), 60},
                                {QStringLiteral("descricao"), QStringLiteral("Descrição"), 280},
                                {QStringLiteral("data_execucao"), QStringLiteral("Dt.Atendido"), 130},
                                {QStringLiteral("funcion"), QStringLiteral("Atendente"), 65},
                                {QStringLiteral("nomefunc"), QStringLiteral("Nome do Atendente"), 180},
                                {QStringLiteral("endereco"), QStringLiteral("Endereço"), 250},
                                {QStringLiteral("nro"), QStringLiteral("Número"), 60},
                                {QStringLiteral("complemento"), QStringLiteral("Complemento"), 90},
                                {QStringLiteral("bairro"), QStringLiteral("Bairro"), 150},
                                {QStringLiteral("cidade"), QStringLiteral("Cidade"), 150},
                                {QStringLiteral("uf"), QStringLiteral("UF"), 35}},
                               &dm->qrmonitoramento(),
                               GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                        {Qt::Key_F2, [this] { btexportar->click(); }},
                                        {Qt::Key_F5, [this] { print(); }}});
    page->addWidget(dbgrideventos, 1);

    // Exports dbgrideventos, the same grid whose F2 clicks this button.
    btexportar = exportButton("btexportar", QStringLiteral("F2 - Exportar p/EXCEL"), dbgrideventos, true);
    btlistagem = conventions::toolButton("btlistagem", QStringLiteral("F5 - Listagem"), this, true);
    connect(btlistagem, &QToolButton::clicked, this, [this] { print(); });
    btvolta = conventions::toolButton("btvolta", QStringLiteral("ESC - Voltar"), this, true);
    connect(btvolta, &QToolButton::clicked, this, &QWidget::close);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btexportar);
    botoes->addStretch(1);
    botoes->addWidget(btlistagem);
    botoes->addWidget(btvolta);
    page->addLayout(botoes);

    // Tab walks client code, attendant code, both dates and Apply, then the grid.
    tabOrder({edtcodigo, edtvendedor, edtdti, edtdtf, btaplicar, dbgrideventos});
    // Only the start date gets these keys: Esc there closes the window, and Enter and Esc never
    // reach the edit; the end date is given none here.
    conventions::FilterControls inicio;
    inicio.start = edtdti;
    conventions::installFilterKeys(teclasInicio, inicio);
    using conventions::CodeKind;
    // Enter in a code field moves on: the client's to the attendant code, the attendant's to
    // Apply. The CodeKind and the message differ between the two rows.
    cliente_ = linhaCliente_.bind(
        {CodeKind::Client, mensagens::cliente, conventions::focusOn(edtvendedor), teclasCodigo, {}});
    atendente_ = linhaAtendente_.bind(
        {CodeKind::Employee, mensagens::vendedor, conventions::focusOn(btaplicar), teclasCodigo, {}});
    // Only the attendant code is held to digits. A client code that is no whole number is still
    // refused by Apply, before the query changes.
    conventions::installDigitsOnly(edtvendedor);

    declareListing(QStringLiteral("Tqrmonitoramento"),
                   [this] { return monitoramento::listagem(*dm, filtro()); });
    // The window opens with the keyboard in the client code.
    edtcodigo->setFocus();
}

// The texts as typed, in Filtro's order: start, end, client code, attendant code.
monitoramento::Filtro Tfrmmonitoramento::filtro() const {
    return {edtdti->text(), edtdtf->text(), edtcodigo->text(), edtvendedor->text()};
}

void Tfrmmonitoramento::aplica() {
    // A refused code or a date that does not convert throws here, before qrmonitoramento changes,
    // so the focus below stays where it was.
    eventos_.aplica(filtro());
    // F5 and F2 are the grid's keys: after a list, the keyboard is there.
    if (!dm->qrmonitoramento().isEmpty())
        dbgrideventos->setFocus(Qt::OtherFocusReason);
}
