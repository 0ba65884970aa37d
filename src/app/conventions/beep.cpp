/*
 * Routes every beep through a function-local static hook: the system beep while it is empty, the
 * test's function once one is set.
 */
#include "beep.h"

#include <QApplication>

namespace conventions {

namespace {
std::function<void()> &hook() {
    static std::function<void()> h;
    return h;
}
} // namespace

void bipe() {
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> h) {
    hook() = std::move(h);
}

} // namespace conventions
