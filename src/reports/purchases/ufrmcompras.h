#pragma once
// "Relação de compras" (menu D): the posted purchase documents of a period, for one supplier and one kind
// of purchase, their seven column totals, the listing on Letter paper and the export. The computation is
// compras::Compras; this window reads its controls and shows the result.

#include "compras.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class TFrmcompras : public ReportWindow {
    Q_OBJECT
public:
    explicit TFrmcompras(QWidget *parent = nullptr);

    QLineEdit *edtcodigo, *edtnome;
    QToolButton *btbuscacli, *SpeedButton1;
    QGroupBox *rgtributado;
    QPushButton *btaplicar, *btimprimir, *btfim;
    QProgressBar *barra;
    DataGrid *dbgridcompras;
    QLineEdit *edtprod, *edticmsst, *edtipi, *edtfrete, *edtseguro, *edtdesconto, *edttotal;

protected:
    void aplica() override;
    void closing() override;

private:
    void montaFiltros(QVBoxLayout *page);
    void montaTotais(QVBoxLayout *page);
    compras::Filtro filtro() const;
    BoundTotals<compras::Totais> totais_;
    conventions::CodeRow fornecedor_;

    compras::Compras compras_;
    QButtonGroup *tipo_;
};
