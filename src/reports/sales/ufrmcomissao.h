#pragma once
// "Comissão de Vendas" (menu F): what each seller sold, returned and earned as commission in a period,
// under one of three ways of finding the percentage, and the products each sold; both views print and
// export. The computation is comissao::Comissao; this window reads its controls and shows the result.

#include "comissao.h"

#include "app/kit/reportwindow.h"

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class Tfrmcomissao : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmcomissao(QWidget *parent = nullptr);

    // The grids' layout files, in the working directory.
    static const QString arquivoVendedores, arquivoProdutos;

    QGroupBox *rgcomissao;
    QPushButton *btaplicar, *btvolta;
    QTabWidget *pgccomissao; // hidden until the first Apply
    QWidget *TabSheet1, *TabSheet2;
    DataGrid *dbgridvendedor, *dbgridsintetico;
    QLineEdit *edtvenda, *edtdevolucao, *edtcomissao;
    QToolButton *SpeedButton1, *btlistaresumocomissao, *btexportacsvresumo, *btlistasinteticocomissao;

    // The products of the seller under the cursor, as the "Produtos Vendidos" tab shows them.
    void applyOtherPages() override;

protected:
    void aplica() override;
    void closing() override;

private:
    QWidget *montaVendedores();
    QWidget *montaProdutos();
    void ligaTeclas();
    comissao::Totais mostrados() const;
    BoundTotals<comissao::Totais> totais_;

    comissao::Comissao comissao_;
    QButtonGroup *regra_ = nullptr;
};
