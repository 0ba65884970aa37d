#pragma once
// "Receitas Realizadas" (menu A): the receipts of a period under six filters and two radio groups, the
// period's totals, the checker summary, the counts of checked, cancelled and active receipts, the
// opening of one receipt, the listing, the export and the update of zero totals. The computation is
// receitas::Receitas; this window reads its controls and shows the result.

#include "receitas.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

#include <QColor>

#include <utility>
#include <vector>

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class Tfrmreceitas : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmreceitas(QWidget *parent = nullptr);

    // dbgridcupom's layout file, in the working directory.
    static const QString arquivoLayout;
    // The colours of dbgridcupom's rows: checked, the selected cell, cancelled (over the selection).
    static const QColor moneyGreen, activeCaption;

    QLineEdit *edtcodigo, *edtnome, *edtvendedor, *edtnomevendedor, *edtterminal, *edtfilial;
    QGroupBox *rgconferencia, *rgcancelamento;
    QPushButton *btaplicar, *btimprimir, *btabrir, *btvolta;
    QToolButton *btbuscacli, *btbuscavendedor, *BitBtn1, *btatualiza;
    DataGrid *dbgridcupom, *DBGridconferencia;
    QLineEdit *edtreceitas, *edtprodutos, *edtservicos, *edtdescontos, *edtencargos, *edtdespesas, *edttotal;
    QLineEdit *edtconferencias, *edtvlconferido, *edtnaoconferidas, *edtvlnaoconferido;
    QLineEdit *edtcancelado, *edtvlcancelada, *edtativa, *edtvlativa;

protected:
    void aplica() override;

private:
    void montaFiltros(QVBoxLayout *page);
    void montaGrades(QVBoxLayout *page);
    void montaTotais(QVBoxLayout *page);
    void ligaTeclas();

    receitas::Filtro filtro() const;
    void btabrirClick();
    void btatualizaClick();

    receitas::Receitas receitas_;
    conventions::CodeRow cliente_, vendedor_;
    BoundTotals<receitas::Totais> totais_;
    QButtonGroup *conferencia_, *cancelamento_;
};
