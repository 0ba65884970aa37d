#pragma once
// "Resumo de produtos vendidos" (menu S): the fiscal documents of a period reconciled per CFOP and tax
// code in rfiscal, the purchases, the sales and their difference, and the export of the grid.

#include "resumofiscal.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tfrmresumomovprod : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmresumomovprod(QWidget *parent = nullptr);

    QLineEdit *edtcompras, *edtvendas, *edtdierenca, *edtvendas_nfe, *edtvendas_nfce;
    QPushButton *btaplicar, *btvolta;
    QToolButton *btexportaresumo;
    DataGrid *DBGridrfiscal;

protected:
    void aplica() override;

private:
    resumofiscal::ResumoFiscal resumo_;
    BoundTotals<resumofiscal::Totais> totais_;
};
