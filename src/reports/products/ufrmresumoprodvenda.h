#pragma once
// "Resumo sintético de produtos vendidos" (menu C): the products sold in a period, one row each with the
// quantity kept, cost, sale, profit and margins, in one of ten orders; the panel of the period's totals,
// the listing and the export of the grid. rmovprod keeps the rows for the ABC curve.

#include "ufrmpainelvendas.h"
#include "resumoprodvenda.h"

#include "app/kit/reportwindow.h"

#include <utility>

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QToolButton;

class Tfrmresumoprodvenda : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmresumoprodvenda(QWidget *parent = nullptr);

    static const QString arquivoLayout; // "gridrprodr.cnf"

    DataGrid *dbgridprodr;
    QGroupBox *rgordem;
    QPushButton *btlistar, *btvoltar, *btabc, *btaplicar;
    QProgressBar *barra;
    QToolButton *SpeedButton1;
    PainelVendas totais;
    BoundTotals<vendaprod::Totais> totaisLigados_;

protected:
    void aplica() override;

private:
    // The index of the order the radio group shows.
    QString ordem() const;
    void rgordemClick();

    // The period of the rows shown (their Apply's), or the edits' texts before any Apply here.
    std::pair<QString, QString> periodoDasLinhas() const;

    QButtonGroup *ordens_ = nullptr;
    std::pair<QString, QString> periodoAplicado_; // empty until an Apply has filled the rows
    resumoprodvenda::ResumoProdVenda resumo_;
};
