#include "filterkeys.h"

#include "focusnav.h"
#include "keychain.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace conventions {

namespace {

bool isEnter(const QKeyEvent &e) {
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// What the key actions reach, held weakly: the controls may go before the edit does.
struct Targets {
    QPointer<QWidget> grid;
    QPointer<QAbstractButton> apply;
    std::function<void()> back;
};

// The key actions of one filter edit; true when the key was taken.
bool act(QLineEdit *edit, bool isEnd, const FilterKeys &keys, const Targets &c, QKeyEvent &e) {
    if (isEnter(e)) {
        switch (isEnd ? keys.enterInEnd : FilterKeys::EnterInEnd::Next) {
        case FilterKeys::EnterInEnd::Next:
            focusNext(edit);
            return true;
        case FilterKeys::EnterInEnd::RunReport:
            clickOn(c.apply)();
            return true;
        case FilterKeys::EnterInEnd::FocusApply:
            focusOn(c.apply)();
            return true;
        case FilterKeys::EnterInEnd::None:
            return false;
        }
    }
    if (e.key() == Qt::Key_Escape) {
        switch (isEnd ? keys.escInEnd : keys.esc) {
        case FilterKeys::Esc::Close:
            c.back();
            return true;
        case FilterKeys::Esc::FocusGrid:
            // A grid the window does not show yet (no result so far) takes no focus: Esc does nothing. A
            // grid whose place a view stands in for (its chart) gives it the focus.
            if (c.grid &&
                (c.grid->isVisible() || (c.grid->focusProxy() && c.grid->focusProxy()->isVisible())))
                focusOn(c.grid)();
            return true;
        case FilterKeys::Esc::None:
            return false;
        }
    }
    if (keys.arrows != Arrows::None && (e.key() == Qt::Key_Down || e.key() == Qt::Key_Up)) {
        const bool forward = (e.key() == Qt::Key_Down) == (keys.arrows == Arrows::Normal);
        forward ? focusNext(edit) : focusPrevious(edit);
        return true;
    }
    return false;
}

bool swallowed(FilterKeys::Swallow s, const QKeyEvent &e) {
    if (isEnter(e))
        return s.testFlag(FilterKeys::Enter);
    if (e.key() == Qt::Key_Escape)
        return s.testFlag(FilterKeys::EscKey);
    const QString text = e.text();
    return (s.testFlag(FilterKeys::DoubleQuote) && text == QLatin1String("\"")) ||
           (s.testFlag(FilterKeys::SingleQuote) && text == QLatin1String("'"));
}

} // namespace

std::function<void()> closeWindowOf(QWidget *control) {
    QPointer<QWidget> w(control ? control->window() : nullptr);
    return [w] {
        if (w)
            w->close();
    };
}

void installFilterKeys(const FilterKeys &keys, const FilterControls &controls) {
    QList<QLineEdit *> edits;
    for (QLineEdit *e : {controls.start, controls.end})
        if (e)
            edits << e;
    edits << controls.others;
    if (edits.isEmpty())
        return;
    const Targets c{controls.grid, controls.apply,
                    controls.back ? controls.back : closeWindowOf(edits.first())};
    for (QLineEdit *edit : edits) {
        const bool isEnd = edit == controls.end;
        KeyChain &chain = KeyChain::of(edit);
        // The chain is the edit's child: the edit outlives every call.
        chain.addAction([edit, isEnd, keys, c](QKeyEvent &e) { return act(edit, isEnd, keys, c, e); });
        chain.addCharRule([s = keys.swallow](QKeyEvent &e) { return swallowed(s, e); });
    }
}

} // namespace conventions
