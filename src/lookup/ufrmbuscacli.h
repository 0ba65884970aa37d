#pragma once
// Tfrmbuscacli: picks a record of the client register (clients and suppliers). It answers its caller
// through the client table: the current record when it closes is the choice; "ESC - Voltar" leaves
// the table filtered to no record, so the caller reads an empty codigo.

#include "engine/dataset/dataset.h"

#include "dialogobusca.h"

#include <array>

class DataGrid;
class QButtonGroup;
class QLineEdit;
class QToolButton;

class Tfrmbuscacli : public DialogoBusca, private dataset::DataSetObserver {
    Q_OBJECT
public:
    explicit Tfrmbuscacli(dataset::DataSet &tblcli, QWidget *parent = nullptr);
    ~Tfrmbuscacli() override;

    // A preset filter of the list, applied when the dialog is shown; empty unless a caller sets it.
    dataset::Filter filtro;

    DataGrid *dbgridforn;
    QLineEdit *edtbusca;
    std::array<QLineEdit *, 12> dbedits; // DBEdit1 to DBEdit12
    QButtonGroup *rgc;
    QToolButton *btok, *btvolta, *btfiltrar, *btdesfiltra;

protected:
    void abre() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dataSetChanged(dataset::DataSet &ds, Change change) override;
    void mostraRegistro();
    void digitado(const QString &text);
    void apagado();
    void procura();
    void btfiltrarClick();
    void btdesfiltraClick();
    void recomeca();

    dataset::DataSet &tblcli_;
};

// The client search of the code fields: "0" in a client code field opens Tfrmbuscacli on dm's tblcli.
void registerClientSearch();
