#pragma once
// "Reletório de inventários" (menu Q): the stock records of a period, of one attendant, one product, or
// the products whose description, brand or line begin with given texts; the listing and the export. The
// computation is inventario::Inventario; this window reads its controls and shows the result.

#include "inventario.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

#include <optional>

class DataGrid;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace conventions {
class CodeField;
}

class Tfrminventario : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrminventario(QWidget *parent = nullptr);

    // dbgridinventario's layout file, in the working directory.
    static const QString arquivoLayout;

    QLineEdit *edtatendente, *edtnomeatendente, *edtref, *edtdescricao, *edtclasse, *edtlinha;
    QToolButton *btbuscaatendente, *btbuscaprod, *SpeedButton1;
    QPushButton *btaplicar, *btlista, *btvolta;
    DataGrid *dbgridinventario;

protected:
    void aplica() override;
    void closing() override;

private:
    void montaFiltros(class QVBoxLayout *page);
    void ligaTeclas();
    inventario::Filtro filtro() const;

    inventario::Inventario inventario_;
    conventions::CodeRow linhaAtendente_, linhaProduto_;
    conventions::CodeField *atendente_ = nullptr, *produto_ = nullptr;
    // The filter of the last Apply: what the listing states.
    std::optional<inventario::Filtro> listado_;
};
