#pragma once
// "Relação de serviços executados" (menu M): the service items of a period, their summaries per
// service and per executor with the executor's commission, on three tabs, with the gross, discount and
// net totals, the listing and an export per grid. The computation is servicos::Servicos.

#include "servicos.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class Tfrmlistaserv : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmlistaserv(QWidget *parent = nullptr);

    QPushButton *btaplicar, *btvolta;
    QLineEdit *edttotal, *edtdesconto, *edtliquido;
    QTabWidget *pgc;
    DataGrid *dbgriodserv, *dbgridresumomo, *DBGridresumoexecutor;
    QToolButton *btlista, *btcsv, *btexportaresumomo, *btexportaresumoexecutor;

protected:
    void aplica() override;

private:
    // A tab of pgc: its grid over the buttons.
    void aba(const QString &titulo, DataGrid *grid, QList<QToolButton *> botoes);
    servicos::Filtro filtro() const;

    servicos::Servicos servicos_;
    BoundTotals<servicos::Totais> totais_;
};
