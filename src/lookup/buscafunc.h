#pragma once
// The employee search: the employees in name order, typing moves to the first name beginning with
// the text typed; Enter chooses, Esc leaves tblfunc holding no employee.

#include <QDialog>

class DataGrid;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace dataset {
class Table;
}

class Tfrmbuscafunc : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbuscafunc(dataset::Table &tblfunc, QWidget *parent = nullptr);

    DataGrid *dbgridserv;
    QLineEdit *edtbusca;
    QPushButton *btok;
    QPushButton *btvolta;

    // "ESC - Voltar": the table filtered to no employee, then closed.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    // The title-bar button chooses, as "ENTER - Ok" does.
    void closeEvent(QCloseEvent *e) override;

private:
    bool tecla(QKeyEvent &e);
    void procura(QString texto);

    dataset::Table &tblfunc_;
    bool ativado_ = false;
};
