#pragma once
// The base of the four search dialogs (clients, employees, groups, products): a dialog over the shop
// table a code field searches. The table is opened as the search lists it the first time the dialog
// shows; Enter chooses, leaving the table on the record chosen; "ESC - Voltar" leaves the table filtered
// to no record, so a cancelled search reads no code.

#include <QDialog>

class QKeyEvent;

namespace dataset {
class DataSet;
}

class DialogoBusca : public QDialog {
    Q_OBJECT
public:
    // "ESC - Voltar": the table filtered to no record, then closed.
    void reject() override;

protected:
    // What the title-bar button does: choose, as "ENTER - Ok" does, or cancel.
    enum class BotaoFechar { Escolhe, Cancela };
    DialogoBusca(dataset::DataSet &tabela, BotaoFechar fechar, QWidget *parent);

    // The table opened as this search lists it, the first time the dialog shows.
    virtual void abre() = 0;
    // Enter chooses, Esc cancels; other keys are left to the caller.
    bool teclaDeEscolha(const QKeyEvent &e);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    dataset::DataSet &tabela_;
    BotaoFechar fechar_;
    bool aberta_ = false;
};
