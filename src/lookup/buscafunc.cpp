/*
 * Shows the employees in a grid over the table the caller passes in, which the dialog moves but
 * does not own. abre reopens that table in name order with no filter, on its first row. Keys typed
 * in the grid go to tecla, which lets teclaDeEscolha take the choice keys first and otherwise
 * grows or shrinks the search text. procura hands that text to lookup::procuraNome, which moves
 * the table and returns the part of the text to show.
 */
#include "buscafunc.h"

#include "filtrocli.h"

#include "janelabusca.h"
#include "palavras.h"

#include "app/conventions/beep.h"
#include "engine/dataset/table.h"
#include "engine/grid/datagrid.h"
#include "app/conventions/keychain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

Tfrmbuscafunc::Tfrmbuscafunc(dataset::Table &tblfunc, QWidget *parent)
    : DialogoBusca(tblfunc, BotaoFechar::Escolhe, parent), tblfunc_(tblfunc) {
    setObjectName(QStringLiteral("frmbuscafunc"));
    setWindowTitle(QStringLiteral("Cadastro de Funcionários"));
    setAttribute(Qt::WA_DeleteOnClose);

    JanelaBusca j(this, QStringLiteral("Pesquisa de funcionários"));
    dbgridserv = j.grade(QStringLiteral("dbgridserv"), tblfunc_,
                         {{QStringLiteral("codigo"), QStringLiteral("Código"), 70},
                          {QStringLiteral("nome"), QStringLiteral("Nome do Funcionário"), 320}});
    edtbusca = j.procura();
    btok = j.botao(QStringLiteral("btok"), QStringLiteral("ENTER - Ok"));
    btvolta = j.botao(QStringLiteral("btvolta"), QStringLiteral("ESC - Voltar"));
    j.fim();
    resize(520, 420);

    connect(btok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btvolta, &QPushButton::clicked, this, &DialogoBusca::reject);
    connect(dbgridserv, &DataGrid::activated, this, &QDialog::accept);
    // tecla returns true for the keys it uses and false for those it leaves unhandled.
    conventions::KeyChain::of(dbgridserv).addAction([this](QKeyEvent &e) { return tecla(e); });
}

void Tfrmbuscafunc::abre() {
    // Closed first and reopened only after the order and filter are set, so each opening starts
    // from the whole table in name order, whatever an earlier use left.
    tblfunc_.close();
    tblfunc_.setIndexName(QStringLiteral("nome"));
    tblfunc_.setFilter({});
    tblfunc_.setFiltered(false);
    tblfunc_.open();
    tblfunc_.first();
    dbgridserv->setFocus(Qt::OtherFocusReason);
}

bool Tfrmbuscafunc::tecla(QKeyEvent &e) {
    if (teclaDeEscolha(e))
        return true;
    if (e.key() == Qt::Key_Backspace) {
        // chopped(qMin(1, size)) drops at most one character: "ANA" becomes "AN", and an empty
        // text stays empty.
        procura(edtbusca->text().chopped(qMin<qsizetype>(1, edtbusca->text().size())));
        return true;
    }
    // A null QChar means the key typed no character the search accepts, so the key is left
    // unhandled.
    const QChar c = busca::caractereDigitado(e.text(), 122);
    if (c.isNull())
        return false;
    procura(edtbusca->text() + c);
    return true;
}

// The longest prefix of the text that begins a name: each character that no name continues is
// taken back with a beep.
void Tfrmbuscafunc::procura(QString texto) {
    edtbusca->setText(lookup::procuraNome(tblfunc_, std::move(texto), [] { conventions::bipe(); }));
}
