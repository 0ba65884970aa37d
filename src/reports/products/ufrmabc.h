#pragma once
// "Curva ABC do estoque": the products of the last synthetic sales Apply classified by the curve
// (abc::curvaabc), filtered by class, brand and group, as a grid or as a Pareto chart (F11), printed,
// exported, and the chart saved as an image. Opened by "F9 - Curva ABC" of the synthetic sales window.

#include "curvaabc.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

class DataGrid;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ChartView;
namespace conventions {
class CodeField;
}

class Tfrmabc : public ReportWindow {
    Q_OBJECT
public:
    // The period of the synthetic sales the curve came from, as typed there (the listing prints it).
    Tfrmabc(const QString &dti, const QString &dtf, QWidget *parent = nullptr);

    // dbgridabc's layout file, in the working directory.
    static const QString arquivoLayout;

    DataGrid *dbgridabc;
    ChartView *graficoabc;
    QGroupBox *rgcurva;
    QLineEdit *edtclasse, *edtcodigo_grupo, *edtlinha;
    QToolButton *btbuscagrupo, *btcsv;
    QPushButton *btaplicar, *btlistar, *btvoltar, *btgrafico, *btpng;

    // F11: the grid or the chart ("Salvar gráfico PNG" saves it while it shows).
    void alternaGrafico();
    bool mostraGrafico() const;

protected:
    void aplica() override;

private:
    void montaFiltros(class QVBoxLayout *page);
    GridKeys teclasDaCurva();
    void montaBotoes(QVBoxLayout *page);
    void ligaTeclas();
    abc::Filtro filtro() const;

    QString dti_, dtf_;
    QButtonGroup *curva_;
    conventions::CodeRow linhaGrupo_;
    conventions::CodeField *grupo_;
};

// "F9 - Curva ABC": builds the curve from rmovprod, then gives its window (not yet shown) over it.
Tfrmabc *curvaAbc(const QString &dti, const QString &dtf, Progresso &progresso, QWidget *parent);
