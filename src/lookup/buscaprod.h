#pragma once
// The product search: the products in the order of "Ordenação", a search text that moves to the
// product beginning with it or else filters by its words, the similar products of the current one,
// and column layouts kept in gridbuscaprod.cnf and gridbuscaprodsimilar.cnf. Enter chooses, Esc
// leaves tblprod holding no product; Esc in the similar list goes back to the product list.

#include "procuraprod.h"

#include "dialogobusca.h"

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace dataset {
class Table;
}

class Tfrmbuscaprod : public DialogoBusca {
    Q_OBJECT
public:
    Tfrmbuscaprod(dataset::Table &tblprod, dataset::Table &tblsimilar, QWidget *parent = nullptr);

    static QString arquivoGrade();
    static QString arquivoGradeSimilar();

    DataGrid *dbgridrefs;
    DataGrid *dbgridsimilar;
    QGroupBox *rgp;
    QLineEdit *edtbusca;
    QPushButton *btok;
    QPushButton *btcancela;

    ProcuraProduto procura;

    // Every close saves the two column layouts first.
    void done(int r) override;

protected:
    void abre() override;

private:
    bool teclaProdutos(QKeyEvent &e);
    bool teclaSimilares(QKeyEvent &e);
    bool caractere(QKeyEvent &e);
    void escolheSimilar();
    void setTexto(const QString &texto);
    void ordena(int item);

    dataset::Table &tblprod_;
    dataset::Table &tblsimilar_;
    QButtonGroup *ordens_;
};
