#pragma once
// "Relação de venda por CFOP " (menu T): the products sold by fiscal documents in a period, one line
// per product, CFOP and tax code, in description order, and the export of the grid.

#include "vendacfop.h"

#include "app/kit/reportwindow.h"

class DataGrid;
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

protected:
    void aplica() override;

private:
    vendacfop::VendaCfop vendas_;
};
