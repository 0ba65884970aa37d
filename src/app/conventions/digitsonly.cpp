#include "digitsonly.h"

#include "keychain.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace conventions {

namespace {

// Keys that type no character into the field.
bool typesNothing(const QKeyEvent &e) {
    switch (e.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool isDigit(const QString &text) {
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

} // namespace

void installDigitsOnly(QLineEdit *edit, Backspace backspace) {
    KeyChain::of(edit).addCharRule([backspace](QKeyEvent &e) {
        if (e.key() == Qt::Key_Backspace)
            return backspace == Backspace::Swallowed;
        // Function keys and the like are no characters: they go on to the window.
        if (typesNothing(e) || e.text().isEmpty())
            return false;
        // Enter, Esc, letters, signs and control characters (Ctrl+V among them).
        return !isDigit(e.text()) || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    });
}

} // namespace conventions
