#pragma once
// The product group search: the groups in code order; Enter chooses, Esc leaves tblgrupos holding
// no group.

#include "dialogobusca.h"

class DataGrid;
class QPushButton;

namespace dataset {
class Table;
}

class Tfrmbuscagrupo : public DialogoBusca {
    Q_OBJECT
public:
    explicit Tfrmbuscagrupo(dataset::Table &tblgrupos, QWidget *parent = nullptr);

    DataGrid *dbgridgrupos;
    QPushButton *btok;
    QPushButton *btvolta;

protected:
    void abre() override;

private:
    dataset::Table &tblgrupos_;
};
