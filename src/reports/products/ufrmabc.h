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
class QStackedWidget;
class QToolButton;
namespace abc {
class GraficoAbc;
}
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
    abc::GraficoAbc *graficoabc;
    QGroupBox *rgcurva;
    QLineEdit *edtclasse, *edtcodigo_grupo, *edtlinha;
    QToolButton *btbuscagrupo, *btcsv;
    QPushButton *btaplicar, *btlistar, *btvoltar, *btgrafico, *btpng;

    // F11: the grid or the chart.
    void alternaGrafico();
    bool mostraGrafico() const;
    // "Salvar gráfico PNG": the chart to the file the user picks (".png" added when missing).
    void salvaGrafico();

protected:
    void aplica() override;

private:
    void montaFiltros(class QVBoxLayout *page);
    GridKeys teclasDaCurva();
    void montaBotoes(QVBoxLayout *page);
    void ligaTeclas();
    abc::Filtro filtro() const;
    // The page in view follows the rows: the chart is redrawn when it shows, later otherwise.
    void linhasMudaram();
    void focaPagina();

    QString dti_, dtf_;
    QStackedWidget *paginas_;
    QButtonGroup *curva_;
    conventions::CodeRow linhaGrupo_;
    conventions::CodeField *grupo_;
    bool graficoAtual_ = false;
};

// "F9 - Curva ABC": builds the curve from rmovprod, then gives its window (not yet shown) over it.
Tfrmabc *curvaAbc(const QString &dti, const QString &dtf, Progresso &progresso, QWidget *parent);
