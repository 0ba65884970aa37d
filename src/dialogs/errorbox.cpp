#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorAnswer &answer() {
    static ErrorAnswer a;
    return a;
}
} // namespace

void setErrorAnswer(ErrorAnswer a) {
    answer() = std::move(a);
}

void mostraerro(const QString &mensagem) {
    if (answer()) {
        answer()(mensagem);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), mensagem);
}
