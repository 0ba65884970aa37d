#pragma once
// "Relação de produtos comprados" (menu E): the product lines of the purchase invoices of a period with
// their nominal and final costs and four totals on the "Analítico" page, the same lines summed per product
// on the "Sintético" page (rebuilt each time it is shown), both listings and both exports. The
// computation is prodcompras::ProdCompras; this window reads its controls and shows the result.

#include "prodcompras.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class Tfrmprodcompras : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmprodcompras(QWidget *parent = nullptr);

    QTabWidget *pgccompra;
    QWidget *TabSheet4, *TabSheet6;
    // "Analítico"
    QLineEdit *edtcodigo, *edtnome;
    QToolButton *btbuscaforn, *btxmlprod;
    QGroupBox *rgfiscal;
    QPushButton *btaplicar, *btlistaprod, *btvoltar;
    DataGrid *dbgridprod;
    QLineEdit *edtcompra, *edtcustos, *edtcustosp, *edtcustoreal;
    // "Sintético"
    DataGrid *DBGridrprod;
    QLineEdit *edtcomprar, *edtcustosr, *edtcustospr, *edtcustorealr;
    QToolButton *btxmlprodr;
    QPushButton *btlistar, *btvoltaresumo;

    // The batch mode builds the summary page after Apply.
    void applyOtherPages() override { mostraResumo(); }

protected:
    void aplica() override;
    void closing() override;

private:
    QWidget *paginaAnalitica();
    QWidget *paginaSintetica();
    void mostraResumo();
    prodcompras::Filtro filtro() const;
    BoundTotals<prodcompras::Totais> totais_, totaisResumo_;
    conventions::CodeRow fornecedor_;

    prodcompras::ProdCompras prod_;
    QButtonGroup *tipo_;
};
