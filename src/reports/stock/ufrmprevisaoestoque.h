#pragma once
// "Previsão de Estoque" (menu P): for every product sold in a period, how fast it sells, how long its
// stock lasts and how much of it to buy for a number of days; the listing and the export. The
// computation is previsao::Previsao; this window reads its controls and shows the result.

#include "previsao.h"

#include "app/kit/reportwindow.h"

#include <optional>

class DataGrid;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class Tfrmprevisaoestoque : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmprevisaoestoque(QWidget *parent = nullptr);

    // dbgridprevisao's layout file, in the working directory.
    static const QString arquivoLayout;

    QLineEdit *edtdescricao, *edtclasse, *edtlinha, *edtqtde_dias_comprar;
    QPushButton *btok, *btlista, *btvolta;
    QToolButton *SpeedButton1;
    QProgressBar *barra;
    DataGrid *dbgridprevisao;

protected:
    void aplica() override;

private:
    void ligaTeclas();
    previsao::Filtro filtro() const;
    // The default: the 180 days before today through today, and no days to cover.
    void padroes();

    previsao::Previsao previsao_;
    // The filter of the last Processar, days as it read them: what the listing states.
    std::optional<previsao::Filtro> calculado_;
};
