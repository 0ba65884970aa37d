#pragma once
// "Relatório Analítico de Venda de Produtos" (menu B): every item sold in a period, one row per item of
// the receipts that are not cancelled, with the panel's totals of the nominal sale, the returns and the
// difference; the listing and the export of the grid. The computation is vendaprod::VendaProd.

#include "ufrmpainelvendas.h"
#include "vendaprod.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QFrame;
class QLabel;
class QLineEdit;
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

    // The product limit: the code (never shown; the drill-down and the batch mode's --produto set it),
    // and the line that names the product with its figures, shown only while the rows are limited.
    QLineEdit *edtproduto;
    QFrame *pnproduto;
    QLabel *lbproduto;
    QLineEdit *edtqtde_produto, *edtvenda_produto, *edtliquido_produto, *edtcusto_produto, *edtlucro_produto;

    // The panel's edits, and the product line's after them while the rows are limited to a product.
    QList<QLineEdit *> totalEdits() const override;

protected:
    void aplica() override;
    void closing() override;

private:
    vendaprod::Filtro filtro() const;
    QFrame *montaLinhaDoProduto();
    void mostraProduto(const vendaprod::Produto &p);

    vendaprod::VendaProd vendas_;
};
