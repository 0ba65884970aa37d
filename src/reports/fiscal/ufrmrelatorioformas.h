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

    void activate() override;
    void apply() override;
    QList<QLineEdit *> totalEdits() const override { return {edttotal}; }
    QStringList listings() const override { return {QStringLiteral("Tqrresumoformas")}; }
    void printListingToPdf(const QString &layout, const QString &pdfFile) override;

    QLineEdit *edtdti, *edtdtf, *edttotal;
    QPushButton *btaplicar, *btimprimir, *btvolta;
    QToolButton *btexportaresumo, *SpeedButton1;
    DataGrid *dbgridprod, *DBGriddetalhes;

protected:
    void closing() override;

private:
    void imprimir();
    report::Layout listagem();

    formas::ResumoFormas resumo_;
};
