#include "digitsonly.h"

#include "keychain.h"

#include <QFocusEvent>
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

// Selects the whole text when the field takes the focus, by key as by mouse, so that what is typed
// replaces the value instead of joining it ("30" typed into "0,00" would read 300). A click places the
// cursor after the focus came, so the selection is made when the button is released, unless the click
// dragged a selection of its own.
class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QLineEdit *edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                byMouse_ = true;
            else
                edit_->selectAll();
            break;
        case QEvent::MouseButtonRelease:
            if (byMouse_ && !edit_->hasSelectedText())
                edit_->selectAll();
            byMouse_ = false;
            break;
        case QEvent::FocusOut:
            byMouse_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *edit_;
    bool byMouse_ = false;
};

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
    new SelectAllOnFocus(edit);
}

} // namespace conventions
