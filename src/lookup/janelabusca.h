#pragma once
// The common build of the search dialogs: the heading band, the grids, and a bottom row with the
// search text and the buttons; the focus colours of the windows.

#include "engine/grid/gridcolumn.h"

#include <QString>

#include <vector>

class DataGrid;
class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dataset {
class DataSet;
}

class JanelaBusca {
public:
    JanelaBusca(QDialog *dialogo, const QString &titulo);

    DataGrid *grade(const QString &nome, dataset::DataSet &ds, std::vector<GridColumn> colunas);
    void rotulo(const QString &texto);
    // The disabled "Procurar por" edit of the bottom row.
    QLineEdit *procura();
    void rodape(QWidget *w);
    QPushButton *botao(const QString &nome, const QString &texto);
    // Call once the controls exist.
    void fim();

private:
    QDialog *dialogo_;
    QBoxLayout *corpo_;
    QBoxLayout *rodape_;
    bool comProcura_ = false;
};
