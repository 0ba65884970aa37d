#pragma once
// The login dialog: a login name and password, or an employee badge read by a scanner, checked
// against the employees holding an access right.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class Tfrmsenha : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsenha(QWidget *parent = nullptr);

    int acesso = 0;          // the right asked for, set before the dialog is shown
    bool autorizado = false; // the result
    int quem = 0;            // funcion.codigo of who logged in
    QString nomequem;        // funcion.nome of who logged in

    QLineEdit *edtuser;
    QLineEdit *edtsenha;
    QPushButton *btok;
    QPushButton *btcancela;

    // One attempt: checks what the edits hold and closes the dialog, authorised or not.
    void btokClick();
    void btcancelaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool edtKeyPress(QLineEdit *edit, class QKeyEvent *key);
    void cracha();
};
