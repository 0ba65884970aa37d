#pragma once
// The product group search: the groups in code order; Enter chooses, Esc leaves tblgrupos holding
// no group.

#include <QDialog>

class DataGrid;
class QKeyEvent;
class QPushButton;

namespace dataset {
class Table;
}

class Tfrmbuscagrupo : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbuscagrupo(dataset::Table &tblgrupos, QWidget *parent = nullptr);

    DataGrid *dbgridgrupos;
    QPushButton *btok;
    QPushButton *btvolta;

    // "ESC - Voltar": the table filtered to no group, then closed.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    // The title-bar button chooses, as "ENTER - Ok" does.
    void closeEvent(QCloseEvent *e) override;

private:
    bool tecla(QKeyEvent &e);

    dataset::Table &tblgrupos_;
    bool ativado_ = false;
};
