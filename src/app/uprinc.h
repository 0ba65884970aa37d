#pragma once
// The main window: the menu of the report windows, one button and one letter key each, and the
// record of who is working in this run of the program.

#include <QHash>
#include <QString>
#include <QWidget>

class QPushButton;
class QTimer;

class Tfrmprinc : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmprinc(QWidget *parent = nullptr);

    int quem = 0;
    QString nomequem;
    int quemfez = 0;
    int quementrou = 0;
    QString nomequemfez;
    QString nomequementrou;
    bool pedirsenha = true;

    QTimer *Timer;

    // The button of a menu letter (either case); null for a letter without one.
    QPushButton *botao(QChar letra) const;

public slots:
    void btvendasdocClick();
    void btvendasprodClick();
    void btresumoprodvendaClick();
    void btcomprasdocClick();
    void btcomprasprodClick();
    void btcomissaoClick();
    void btmonitoramentoClick();
    void btmoClick();
    void btestoqueClick();
    void btinventariosClick();
    void btformasClick();
    void btresumofiscalClick();
    void btvendacfopClick();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The start-up steps, run when the window is first activated.
    void FormActivate();
    // Runs FormActivate once, on the first show or activation.
    void primeiraAtivacao();
    // A new window of the letter, shown modally; nothing when the letter has no window yet.
    void abrerelatorio(QChar letra);

    bool entrou = false;
    bool centrada = false;
    QHash<QChar, QPushButton *> botoes_;
};

// The main window, made by the program's entry.
extern Tfrmprinc *frmprinc;

// Runs the login for an access right when `pergunta` is true and records the user on the main window;
// without it, records the automatic user. True when the user may go on.
bool pedesenha(int acesso, bool pergunta);

// The program's version as four dotted numbers ("1.0.0.1").
QString versaoarquivo();

// Gives the memory the process no longer uses back to the system, then lets pending events run.
void liberamemoria();
