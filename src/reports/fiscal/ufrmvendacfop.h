#pragma once
// "Relação de venda por CFOP " (menu T): the products sold by fiscal documents in a period, one line
// per product, CFOP and tax code, in description order, the total of their values (to set against the
// fiscal summary's sales), and the export of the grid.

#include "vendacfop.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class Tfrmvendacfop : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmvendacfop(QWidget *parent = nullptr);

    QPushButton *btaplicar, *btvoltar;
    QToolButton *SpeedButton1;
    QProgressBar *barra;
    DataGrid *DBGridvendas;
    QLineEdit *edttotal; // the value column's total

protected:
    void aplica() override;

private:
    vendacfop::VendaCfop vendas_;
    BoundTotals<vendacfop::Totais> totais_;
};
