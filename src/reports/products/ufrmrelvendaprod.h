#pragma once
// "Relatório Analítico de Venda de Produtos" (menu B): every item sold in a period, one row per item of
// the receipts that are not cancelled, with the panel's totals of the nominal sale, the returns and the
// difference; the listing and the export of the grid. The computation is vendaprod::VendaProd.

#include "ufrmpainelvendas.h"
#include "vendaprod.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QPushButton;
class QToolButton;

class Tfrmrelvendaprod : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmrelvendaprod(QWidget *parent = nullptr);

    QPushButton *btaplicar, *btvolta;
    QToolButton *btlista, *btcsv;
    DataGrid *DBGridvendas;
    PainelVendas totais;
    BoundTotals<vendaprod::Totais> totaisLigados_;

protected:
    void aplica() override;
    void closing() override;

private:
    vendaprod::Filtro filtro() const;

    vendaprod::VendaProd vendas_;
};
