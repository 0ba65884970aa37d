#pragma once
// "Relatório de formas de Pagamento" (menu R): the period filter, the summary per form of payment with
// its total, the movements of the form under the cursor, the listing and the two exports.

#include "resumoformas.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tfrmrelatorioformas : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmrelatorioformas(QWidget *parent = nullptr);

    QLineEdit *edttotal;
    QPushButton *btaplicar, *btimprimir, *btvolta;
    QToolButton *btexportaresumo, *SpeedButton1;
    DataGrid *dbgridprod, *DBGriddetalhes;

protected:
    void aplica() override;
    void closing() override;

private:
    formas::Filtro filtro() const;

    formas::ResumoFormas resumo_;
    BoundTotals<formas::Totais> totais_;
};
