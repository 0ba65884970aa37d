#pragma once
// Tfrmfiltro: narrows the client register by name, address, contact and other criteria. It tells its
// caller only through the client table: "&Aplicar" sets the table's filter, "&Limpar" removes it.

#include "filtrocli.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;

class Tfrmfiltro : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmfiltro(dataset::DataSet &tblcli, QWidget *parent = nullptr);

    // The filter the fields describe now.
    lookup::FiltroCliente valores() const;

    QLineEdit *edtnome, *edtfantasia, *edtcontato, *edtbairro, *edtcidade, *edtuf, *edtemail, *edtprofissao,
        *edtfone, *edtobs, *edtbusca;
    QButtonGroup *rgcli, *rgforn;
    QPushButton *btaplica, *btlimpa, *btvolta;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void btaplicaClick();
    void btlimpaClick();
    void instalaTeclas(QWidget *control, bool edit);

    dataset::DataSet &tblcli_;
};
