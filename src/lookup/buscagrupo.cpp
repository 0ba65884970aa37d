/*
 * Shows the product groups in a grid over the table the caller passes in. abre reopens that table
 * with no filter, in code order, on the first group. The OK button or activating a row accepts,
 * and the Voltar button rejects. The grid's keys go only to teclaDeEscolha, so there is no typed
 * search here.
 */
#include "buscagrupo.h"

#include "janelabusca.h"

#include "engine/dataset/table.h"
#include "engine/grid/datagrid.h"
#include "app/conventions/keychain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

Tfrmbuscagrupo::Tfrmbuscagrupo(dataset::Table &tblgrupos, QWidget *parent)
    : DialogoBusca(tblgrupos, BotaoFechar::Escolhe, parent), tblgrupos_(tblgrupos) {
    setObjectName(QStringLiteral("frmbuscagrupo"));
    setWindowTitle(QStringLiteral("Pesquisa em cadastro de grupos"));
    setAttribute(Qt::WA_DeleteOnClose);

    JanelaBusca j(this, QStringLiteral("Grupos de produtos"));
    dbgridgrupos = j.grade(QStringLiteral("dbgridgrupos"), tblgrupos_,
                           {{QStringLiteral("codigo"), QStringLiteral("Código"), 70},
                            {QStringLiteral("descricao"), QStringLiteral("Descrição"), 320}});
    btok = j.botao(QStringLiteral("btok"), QStringLiteral("ENTER - Ok"));
    btvolta = j.botao(QStringLiteral("btvolta"), QStringLiteral("ESC - Voltar"));
    j.fim();
    resize(480, 400);

    connect(btok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btvolta, &QPushButton::clicked, this, &DialogoBusca::reject);
    connect(dbgridgrupos, &DataGrid::activated, this, &QDialog::accept);
    // Only the choice keys are handled; unlike the employee search, this dialog keeps no search
    // text.
    conventions::KeyChain::of(dbgridgrupos).addAction([this](QKeyEvent &e) { return teclaDeEscolha(e); });
}

void Tfrmbuscagrupo::abre() {
    // Closed before the filter and order change, so the reopened table has all groups in code
    // order whatever an earlier use left.
    tblgrupos_.close();
    tblgrupos_.setFilter({});
    tblgrupos_.setFiltered(false);
    // The primary order: the key.
    tblgrupos_.setIndexFieldNames(QStringLiteral("codigo"));
    tblgrupos_.open();
    tblgrupos_.first();
    dbgridgrupos->setFocus(Qt::OtherFocusReason);
}
