/*
 * The shared behaviour of the search dialogs: the subclass opens the table once, on first show;
 * Esc filters the table to nothing before closing; the title-bar button either chooses or cancels,
 * as the subclass set it.
 */
#include "dialogobusca.h"

#include "filtrocli.h"

#include "engine/dataset/dataset.h"

#include <QCloseEvent>
#include <QKeyEvent>

DialogoBusca::DialogoBusca(dataset::DataSet &tabela, BotaoFechar fechar, QWidget *parent)
    : QDialog(parent), tabela_(tabela), fechar_(fechar) {}

void DialogoBusca::reject() {
    tabela_.setFilter(lookup::filtroNenhum());
    tabela_.setFiltered(true);
    QDialog::reject();
}

bool DialogoBusca::teclaDeEscolha(const QKeyEvent &e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

void DialogoBusca::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Later shows skip abre, so the table is not opened again.
    if (aberta_)
        return;
    aberta_ = true;
    abre();
}

void DialogoBusca::closeEvent(QCloseEvent *e) {
    if (fechar_ == BotaoFechar::Cancela) {
        QDialog::closeEvent(e);
        return;
    }
    // With Escolhe, closing the window acts as Enter.
    if (isVisible())
        accept();
    e->accept();
}
