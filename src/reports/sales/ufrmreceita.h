#pragma once
// Tfrmreceita: one sales receipt in full, read-only: the header of tblcupom's current record, its
// items (deleted products in red), payments and services. Modal, released on close. Every
// activation re-reads the three detail tables of the same receipt.

#include <QDialog>

class DataGrid;
class QPushButton;

class Tfrmreceita : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmreceita(QWidget *parent = nullptr);
    ~Tfrmreceita() override;

    // The item grid's layout file, in the working directory.
    static const QString arquivoLayout;

    DataGrid *dbgridcupom, *DBGrid1, *DBGrid2;
    QPushButton *btvolta;
    // The header boxes are FieldEdits named "edt" + their field ("edtnumero", "edtnome_cliente"...);
    // the "NF. Nro." box, bound to no field, is "edtnf".

public slots:
    // Esc reaching the dialog (the focus on the button) is "ESC - Voltar".
    void reject() override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void formActivate();
    void btvoltaClick();
};

// Open receipt of the realized revenues: the window on the receipt of that number (the display text
// of qrreceitas.numero), shown modally over the parent; tblcupom stays on it afterwards.
void abreReceita(const QString &numero, QWidget *parent);
