/*
 * Builds the login dialog and runs one login attempt each time it is shown. The constructor lays
 * out a title band, two edits that keep their text in upper case and two buttons, and installs the
 * dialog as the event filter of both edits, so eventFilter hands their key presses to edtKeyPress.
 * Enter in the user name moves to the password and Enter in the password calls btokClick. A user
 * name that is a valid GTIN beginning with "56" goes through cracha, which finds the badge in the
 * employee table and fills both edits before calling btokClick. btokClick sets autorizado, quem
 * and nomequem from autenticar and closes the dialog either way.
 */
#include "usenha.h"

#include "data/acesso.h"

#include "app/conventions/focuscolours.h"

#include "data/udm.h"
#include "dialogs/ualerta.h"
#include "base/udmacbr.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The password edit shows "*" for each character, whatever the platform's own mask character.
class AsteriscoStyle : public QProxyStyle {
public:
    // Only the password-character hint is answered here; every other hint goes to the wrapped
    // style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// An edit holding at most 20 characters, named so that it can be found by its object name.
QLineEdit *novoEdit(QWidget *parent, const QString &nome) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(nome);
    edit->setMaxLength(20);
    // What is typed (or put there by a badge) is kept in upper case.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        // setText below fires textChanged again with text already in upper case; this return ends
        // that second call instead of repeating it endlessly.
        if (maiusculo == texto)
            return;
        // setText puts the cursor at the end, so the position is saved and restored to keep typing
        // in the middle of the text in place.
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculo);
        edit->setCursorPosition(cursor);
    });
    return edit;
}

} // namespace

Tfrmsenha::Tfrmsenha(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmsenha"));
    setWindowTitle(QStringLiteral("Segurança"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto *titulo = new QLabel(QStringLiteral("Usuário"), this);
    titulo->setObjectName(QStringLiteral("lbtitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setAutoFillBackground(true);
    titulo->setMinimumHeight(44);
    QFont fonteTitulo = titulo->font();
    fonteTitulo.setBold(true);
    fonteTitulo.setPointSize(15);
    titulo->setFont(fonteTitulo);
    QPalette faixa = titulo->palette();
    faixa.setColor(QPalette::Window, QColor(0x1F, 0x4E, 0x79));
    faixa.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(faixa);

    edtuser = novoEdit(this, QStringLiteral("edtuser"));
    edtsenha = novoEdit(this, QStringLiteral("edtsenha"));
    edtsenha->setEchoMode(QLineEdit::Password);
    // The style is parented to the edit so that it is deleted with the edit, because setStyle does
    // not take ownership of it.
    auto *asterisco = new AsteriscoStyle;
    asterisco->setParent(edtsenha);
    edtsenha->setStyle(asterisco);
    // Both edits' key presses reach eventFilter before the edits see them.
    for (QLineEdit *edit : {edtuser, edtsenha})
        edit->installEventFilter(this);

    auto *campos = new QFormLayout;
    campos->setContentsMargins(24, 16, 24, 8);
    campos->setVerticalSpacing(10);
    auto *lbuser = new QLabel(QStringLiteral("Usuário"), this);
    lbuser->setObjectName(QStringLiteral("lbuser"));
    auto *lbsenha = new QLabel(QStringLiteral("Senha"), this);
    lbsenha->setObjectName(QStringLiteral("lbsenha"));
    campos->addRow(lbuser, edtuser);
    campos->addRow(lbsenha, edtsenha);

    btok = new QPushButton(QStringLiteral("ENTER - Ok"), this);
    btok->setObjectName(QStringLiteral("btok"));
    btcancela = new QPushButton(QStringLiteral("Cancelar"), this);
    btcancela->setObjectName(QStringLiteral("btcancela"));
    for (QPushButton *b : {btok, btcancela})
        b->setMinimumSize(110, 30);
    connect(btok, &QPushButton::clicked, this, &Tfrmsenha::btokClick);
    connect(btcancela, &QPushButton::clicked, this, &Tfrmsenha::btcancelaClick);
    auto *botoes = new QHBoxLayout;
    botoes->setContentsMargins(24, 4, 24, 16);
    botoes->addStretch();
    botoes->addWidget(btok);
    botoes->addWidget(btcancela);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setFixedSize(360, 200);

    setTabOrder(edtuser, edtsenha);
    setTabOrder(edtsenha, btok);
    setTabOrder(btok, btcancela);
    // The edits' colours follow the focus, as in every window.
    conventions::installFocusColours(this);
    edtuser->setFocus();
}

// The dialog is centred on the free area of its own screen each time it is shown, and the focus
// goes back to the user name.
void Tfrmsenha::showEvent(QShowEvent *event) {
    if (QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    edtuser->setFocus();
    QDialog::showEvent(event);
}

// Only key presses in the two edits are taken over; edtKeyPress's result decides whether the edit
// still gets the key.
bool Tfrmsenha::eventFilter(QObject *watched, QEvent *event) {
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && (edit == edtuser || edit == edtsenha) && event->type() == QEvent::KeyPress)
        return edtKeyPress(edit, static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

// A key in one of the edits: first what the key does (Enter, Esc, arrows), then what its character
// does. True when the edit must not see the key.
bool Tfrmsenha::edtKeyPress(QLineEdit *edit, QKeyEvent *key) {
    // Both the main Return key and the keypad's Enter count.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool esc = key->key() == Qt::Key_Escape;
    if (enter) {
        if (edit == edtuser)
            edtsenha->setFocus(Qt::TabFocusReason);
        else
            btokClick();
    } else if (esc) {
        btcancelaClick();
    } else if (key->key() == Qt::Key_Up) {
        // Up and Down return at once, moving through the tab order like Shift+Tab and Tab, so they
        // never reach the badge check.
        focusPreviousChild();
        return true;
    } else if (key->key() == Qt::Key_Down) {
        focusNextChild();
        return true;
    }

    // A badge: Enter after a valid GTIN beginning with "56" in the user name.
    const QString usuario = edtuser->text();
    if (enter && usuario.startsWith(QLatin1String("56")) && validagtin(usuario))
        cracha();
    // Enter and Esc end here without a beep; a double quote never reaches the text.
    return enter || esc || key->text() == QLatin1String("\"");
}

void Tfrmsenha::cracha() {
    // The filter is cleared and the table refreshed or opened so that the lookup sees every
    // employee as the database holds them now.
    dataset::Table &funcion = *dm->shopTable(QStringLiteral("tblfunc"));
    funcion.setFiltered(false);
    funcion.setFilter({});
    if (funcion.isActive())
        funcion.refresh();
    else
        funcion.open();
    if (funcion.locate(QStringLiteral("id"), edtuser->text())) {
        // The badge's login name and password are put in the edits and checked by btokClick, so a
        // badge logs in exactly as typed credentials do.
        edtuser->setText(funcion.fieldByName(QStringLiteral("codenome")).asString());
        edtsenha->setText(funcion.fieldByName(QStringLiteral("senha")).asString());
        btokClick();
        return;
    }
    // An unknown badge beeps, alerts and empties both edits.
    QApplication::beep();
    alerta(QStringLiteral("Usuário não encontrado !"), 0);
    edtuser->clear();
    edtsenha->clear();
    // The next badge is read into the user name again.
    edtuser->setFocus(Qt::OtherFocusReason);
}

void Tfrmsenha::btokClick() {
    // An empty user name or password closes the dialog as not authorised without asking the
    // database.
    if (edtuser->text().isEmpty() || edtsenha->text().isEmpty()) {
        reject();
        return;
    }
    // The check uses the access right set in acesso before the dialog was shown; an empty result
    // leaves the fields as they were.
    if (const auto u = autenticar(*dm, edtuser->text(), edtsenha->text(), acesso)) {
        autorizado = true;
        quem = u->codigo;
        nomequem = u->nome;
    }
    // One attempt per dialog: it closes whatever the result.
    if (autorizado)
        accept();
    else
        reject();
}

void Tfrmsenha::btcancelaClick() {
    reject();
}
