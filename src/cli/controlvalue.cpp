#include "controlvalue.h"

#include "app/conventions/codefield.h"
#include "app/conventions/dateedit.h"
#include "arguments.h"
#include "base/ufuncoes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

[[noreturn]] void refuse(const QString &text) {
    throw ArgumentError(text.toStdString());
}

// The key a character is typed with: Qt's key codes are the upper-case Latin-1 codes.
int keyOf(char32_t c) {
    const QString upper = QString::fromUcs4(&c, 1).toUpper();
    return upper.size() == 1 && upper[0].unicode() >= 0x20 && upper[0].unicode() < 0x100
               ? upper[0].unicode()
               : int(Qt::Key_unknown);
}

// What the edit holds after the value is typed into it from empty, key by key: the key chain's rules
// (digits only, swallowed quotes), the maximum length, the mask and any validator drop what they drop,
// just as for a user. No character key is an action key (Enter, Esc, arrows), so nothing else runs.
// Without a mask the edit holds what was typed so far after each key: the first key it drops or changes
// stops the typing, as the value is refused anyway.
QString typedInto(QLineEdit *edit, const QString &value) {
    edit->clear();
    edit->setCursorPosition(0);
    const bool plain = edit->inputMask().isEmpty();
    QString typed;
    for (char32_t c : value.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, keyOf(c), Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, keyOf(c), Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &release);
        typed += text;
        if (plain && edit->text() != typed)
            break;
    }
    return edit->text();
}

bool isDateEdit(const QString &option, QLineEdit *edit) {
    return option == QLatin1String("--de") || option == QLatin1String("--ate") ||
           qobject_cast<conventions::DateEdit *>(edit);
}

void setEdit(QLineEdit *edit, const QString &option, const QString &value) {
    if (isDateEdit(option, edit) && (value.size() != 10 || !datavalida(value)))
        refuse(QStringLiteral("A opção %1 não é uma data válida (DD/MM/AAAA): \"%2\".").arg(option, value));
    if (!edit->isEnabled() || edit->isReadOnly())
        refuse(QStringLiteral("A opção %1: o campo %2 não recebe valores.").arg(option, edit->objectName()));
    // Longer than the edit holds: refused before a key is typed.
    if (value.size() > edit->maxLength())
        refuse(QStringLiteral("A opção %1: o campo %2 aceita no máximo %3 caracteres (foram dados %4).")
                   .arg(option, edit->objectName())
                   .arg(edit->maxLength())
                   .arg(value.size()));
    const QString held = typedInto(edit, value);
    if (held != value)
        refuse(QStringLiteral("A opção %1: o campo %2 não aceita \"%3\" como foi dado (ficaria \"%4\").")
                   .arg(option, edit->objectName(), value, held));
    // The edit's leaving handlers (the period repair, say) run as when the user tabs out of it; the
    // window is never shown, so the focus cannot really move.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &leave);
    // A code field looks its code up as Enter does there: an unknown code (or "0", whose search dialog
    // the batch mode has not) alerts, and the alert refuses the run.
    if (auto *code = edit->findChild<conventions::CodeField *>(QString(), Qt::FindDirectChildrenOnly))
        code->check();
}

} // namespace

QLineEdit *setControl(QWidget &window, const QString &option, const QString &name, const QString &value) {
    QWidget *c = window.findChild<QWidget *>(name);
    if (!c)
        refuse(QStringLiteral("A opção %1: a janela não tem o controle %2.").arg(option, name));
    if (auto *edit = qobject_cast<QLineEdit *>(c)) {
        setEdit(edit, option, value);
        return edit;
    }
    if (auto *combo = qobject_cast<QComboBox *>(c)) {
        const int i = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0)
            refuse(
                QStringLiteral("A opção %1: o controle %2 não tem o item \"%3\".").arg(option, name, value));
        combo->setCurrentIndex(i);
        return nullptr;
    }
    if (qobject_cast<QGroupBox *>(c)) {
        for (QRadioButton *r : c->findChildren<QRadioButton *>()) {
            if (r->text().remove(QLatin1Char('&')) == value) {
                r->click();
                return nullptr;
            }
        }
        refuse(QStringLiteral("A opção %1: o grupo %2 não tem o item \"%3\".").arg(option, name, value));
    }
    refuse(QStringLiteral("A opção %1: o controle %2 não recebe valores.").arg(option, name));
}

void checkKept(const std::vector<GivenText> &given) {
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
        // Only the last value given to an edit counts.
        const bool later =
            std::any_of(given.rbegin(), it, [&](const GivenText &g) { return g.edit == it->edit; });
        if (!later && it->edit->text() != it->value)
            refuse(QStringLiteral("A opção %1: o campo %2 mudou \"%3\" para \"%4\"; nada foi executado.")
                       .arg(it->option, it->edit->objectName(), it->value, it->edit->text()));
    }
}
