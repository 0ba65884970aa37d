/*
 * Shows an error in a critical box over the active window, or passes it to the answer set through
 * setErrorAnswer when there is one.
 */
#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorAnswer &errorAnswer() {
    static ErrorAnswer a;
    return a;
}
} // namespace

void setErrorAnswer(ErrorAnswer a) {
    errorAnswer() = std::move(a);
}

void mostraerro(const QString &mensagem) {
    if (errorAnswer()) {
        errorAnswer()(mensagem);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), mensagem);
}
