// Linked into every window test: the tests see the windows as the user does, in the program's font and
// with Qt's Portuguese texts, set up as the entry sets them before any window exists.
#include "app/conventions/appearance.h"

#include <QApplication>

namespace {

void aparencia() {
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        conventions::setUpApplication(*app);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(aparencia)
