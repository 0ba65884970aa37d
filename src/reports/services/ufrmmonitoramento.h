#pragma once
// "Monitoramento" (menu G, reached by its key: the menu button stays disabled): the client events of a
// period with their attendances, of one client and one attendant when given, the listing and the
// export. The computation is monitoramento::Monitoramento.

#include "monitoramento.h"

#include "app/conventions/coderow.h"
#include "app/kit/reportwindow.h"

class DataGrid;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace conventions {
class CodeField;
}

class Tfrmmonitoramento : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfrmmonitoramento(QWidget *parent = nullptr);

    QLineEdit *edtcodigo, *edtnome, *edtvendedor, *edtnomevendedor;
    QToolButton *btbuscacli, *btbuscavendedor, *btcalendariodti, *btcalendariodtf;
    QPushButton *btaplicar;
    DataGrid *dbgrideventos;
    QToolButton *btexportar, *btlistagem, *btvolta;

protected:
    void aplica() override;

private:
    monitoramento::Filtro filtro() const;

    monitoramento::Monitoramento eventos_;
    conventions::CodeRow linhaCliente_, linhaAtendente_;
    conventions::CodeField *cliente_, *atendente_;
};
