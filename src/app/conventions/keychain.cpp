/*
 * Gives each control a single KeyChain filter. The filter is found again by its object name among
 * the control's direct children, so every convention adds its handlers to the same lists. On a key
 * press, the actions run before the character rules, and the first handler that returns true stops
 * the key.
 */
#include "keychain.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace conventions {

KeyChain::KeyChain(QWidget *control) : QObject(control) {
    setObjectName(QStringLiteral("conventions_keychain"));
    control->installEventFilter(this);
}

KeyChain &KeyChain::of(QWidget *control) {
    // Direct children only, so the chain of a nested widget is never taken for this control's own.
    if (auto *existing = control->findChild<KeyChain *>(QStringLiteral("conventions_keychain"),
                                                        Qt::FindDirectChildrenOnly))
        return *existing;
    return *new KeyChain(control);
}

bool KeyChain::eventFilter(QObject *watched, QEvent *event) {
    // Events other than key presses pass on untouched.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto &key = static_cast<QKeyEvent &>(*event);
    // Copies: a handler may close the window, and the chain with it, while it runs.
    const auto actions = actions_;
    for (const Handler &h : actions)
        if (h(key))
            return true;
    const auto rules = charRules_;
    for (const Handler &h : rules)
        if (h(key))
            return true;
    return false;
}

} // namespace conventions
