// The alert dialog: one message line and "1 - Ok" (and, outside mode 0, "2 - Cancelar").
#include "ualerta.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<QWidget> &mainWindowRef() {
    static QPointer<QWidget> w;
    return w;
}
QWidget *mainWindow() {
    return mainWindowRef().data();
}

AlertAnswer &answer() {
    static AlertAnswer a;
    return a;
}

} // namespace

// Declared here: the rest of the program reaches the dialog only through alerta(). Tests read the
// fields as properties of the modal window.
class Tfrmalerta : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int qual MEMBER qual)
    Q_PROPERTY(bool confirma MEMBER confirma)
public:
    explicit Tfrmalerta(QWidget *parent);

    int qual = 0;
    bool confirma = false;

    QLabel *lbalerta;
    QPushButton *btok;
    QPushButton *btcancela;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void btokClick();
    void btcancelaClick();
};

Tfrmalerta::Tfrmalerta(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmalerta"));
    setWindowTitle(QStringLiteral("A T E N Ç Ã O"));
    // A title but no buttons on it: the dialog is answered by its own buttons and keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(877, 192);

    auto *faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("pnalerta"));
    faixa->setFrameShape(QFrame::StyledPanel);
    faixa->setAutoFillBackground(true);
    QPalette fundo = faixa->palette();
    fundo.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC8));
    faixa->setPalette(fundo);

    lbalerta = new QLabel(faixa);
    lbalerta->setObjectName(QStringLiteral("lbalerta"));
    lbalerta->setAlignment(Qt::AlignCenter);
    lbalerta->setWordWrap(true); // long messages (an export file's path) stay inside the band
    QFont fonte = lbalerta->font();
    fonte.setBold(true);
    fonte.setPointSize(13);
    lbalerta->setFont(fonte);
    QPalette texto = lbalerta->palette();
    texto.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00)); // maroon
    lbalerta->setPalette(texto);
    auto *faixaLayout = new QVBoxLayout(faixa);
    faixaLayout->addWidget(lbalerta);

    btok = new QPushButton(QStringLiteral("1 - Ok"), this);
    btok->setObjectName(QStringLiteral("btok"));
    btcancela = new QPushButton(QStringLiteral("2 - Cancelar"), this);
    btcancela->setObjectName(QStringLiteral("btcancela"));
    for (QPushButton *b : {btok, btcancela}) {
        b->setMinimumSize(140, 34);
        // The dialog answers 1/Enter and 2/Esc itself: a focused button must not turn Enter into "Cancelar".
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    connect(btok, &QPushButton::clicked, this, &Tfrmalerta::btokClick);
    connect(btcancela, &QPushButton::clicked, this, &Tfrmalerta::btcancelaClick);

    // Spacing, not a spacer: alone in mode 0, "1 - Ok" stays centred.
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(24);
    botoes->addStretch();
    botoes->addWidget(btok);
    botoes->addWidget(btcancela);
    botoes->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->addWidget(faixa, 1);
    layout->addLayout(botoes);
}

void Tfrmalerta::showEvent(QShowEvent *e) {
    btcancela->setVisible(qual != 0);
    // Centred on the main window (or on the screen when there is none).
    QRect sobre;
    if (mainWindow() && mainWindow()->isVisible())
        sobre = mainWindow()->frameGeometry();
    else if (QScreen *tela = screen())
        sobre = tela->availableGeometry();
    if (sobre.isValid())
        move(sobre.center() - rect().center());
    QDialog::showEvent(e);
}

void Tfrmalerta::keyPressEvent(QKeyEvent *e) {
    const QString t = e->text();
    if (t == QLatin1String("1") || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        btokClick();
    else if (t == QLatin1String("2") || e->key() == Qt::Key_Escape)
        btcancelaClick(); // also in mode 0, where the button is hidden
    else
        QDialog::keyPressEvent(e);
}

void Tfrmalerta::btokClick() {
    confirma = true;
    accept();
}

void Tfrmalerta::btcancelaClick() {
    confirma = false;
    reject();
}

void setAlertOwner(QWidget *mainWindow) {
    mainWindowRef() = mainWindow;
}

void setAlertAnswer(AlertAnswer a) {
    answer() = std::move(a);
}

bool alerta(const QString &mensagem, int modo) {
    if (answer())
        return answer()(mensagem, modo);
    // Parented to the window the user is working in, so that it stays above it.
    QWidget *dono = QApplication::activeModalWidget();
    if (!dono)
        dono = QApplication::activeWindow();
    if (!dono)
        dono = mainWindow();
    QPointer<Tfrmalerta> frmalerta = new Tfrmalerta(dono);
    frmalerta->lbalerta->setText(mensagem);
    frmalerta->qual = modo;
    frmalerta->exec();
    // The owner may have gone while the dialog was open; then so has the dialog.
    const bool confirma = frmalerta && frmalerta->confirma;
    delete frmalerta;
    return confirma;
}

#include "ualerta.moc"
