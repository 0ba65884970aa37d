// The alert dialog (being written).
#include "ualerta.h"

namespace {
AlertAnswer &answer() {
    static AlertAnswer a;
    return a;
}
} // namespace

void setAlertAnswer(AlertAnswer a) { answer() = std::move(a); }

bool alerta(const QString &mensagem, int modo) { return answer() ? answer()(mensagem, modo) : false; }
