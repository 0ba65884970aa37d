#pragma once
// The employee search: the employees in name order, typing moves to the first name beginning with
// the text typed; Enter chooses, Esc leaves tblfunc holding no employee.

#include "dialogobusca.h"

class DataGrid;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace dataset {
class Table;
}

class Tfrmbuscafunc : public DialogoBusca {
    Q_OBJECT
public:
    explicit Tfrmbuscafunc(dataset::Table &tblfunc, QWidget *parent = nullptr);

    DataGrid *dbgridserv;
    QLineEdit *edtbusca;
    QPushButton *btok;
    QPushButton *btvolta;

protected:
    void abre() override;

private:
    bool tecla(QKeyEvent &e);
    void procura(QString texto);

    dataset::Table &tblfunc_;
};
