/*
 * Moves the focus along the window's focus chain as Tab and Shift+Tab do, and wraps focusing a
 * control or clicking a button in closures that do nothing once their target is gone.
 */
#include "focusnav.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace conventions {

namespace {

bool takesTabFocus(QWidget *w, QWidget *window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(window);
}

void move(QWidget *from, bool forward) {
    if (!from)
        return;
    QWidget *window = from->window();
    // The walk stops when it comes back round to from, so with no other tab-focusable control the
    // focus stays where it is.
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(w, window)) {
            // Any reason but a mouse click makes a digit-only field select its whole text when it
            // gets the focus.
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace

void focusNext(QWidget *from) {
    move(from, true);
}
void focusPrevious(QWidget *from) {
    move(from, false);
}

std::function<void()> focusOn(QWidget *target) {
    // Held by a QPointer: a closure that outlives its target does nothing.
    QPointer<QWidget> t(target);
    return [t] {
        if (t)
            t->setFocus(Qt::OtherFocusReason);
    };
}

std::function<void()> clickOn(QAbstractButton *button) {
    QPointer<QAbstractButton> b(button);
    return [b] {
        if (b)
            b->click();
    };
}

} // namespace conventions
