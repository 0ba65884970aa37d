/*
 * Maps each row's date to a position on a Progresso bar: the constructor sizes the bar to the
 * period's days, passo moves it forward to the day a row reaches, and fim fills it; each returns
 * the Progresso's answer.
 */
#include "progressopordia.h"

#include <algorithm>

namespace {

// The day of a "yyyy-mm-dd" text; 0 for a text that is no date.
qint64 diaDe(std::string_view t) {
    if (t.size() < 10 || t[4] != '-' || t[7] != '-')
        return 0;
    auto numero = [&](size_t inicio, size_t digitos) {
        int v = 0;
        for (size_t k = inicio; k < inicio + digitos; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return -1;
            v = v * 10 + (t[k] - '0');
        }
        return v;
    };
    const QDate d(numero(0, 4), numero(5, 2), numero(8, 2));
    return d.isValid() ? d.toJulianDay() : 0;
}

} // namespace

ProgressoPorDia::ProgressoPorDia(Progresso &progresso, const QDate &inicio, const QDate &fim)
    : progresso_(progresso), primeiro_(inicio.toJulianDay()),
      dias_(inicio.isValid() && fim.isValid() ? std::max<qint64>(0, inicio.daysTo(fim) + 1) : 0) {
    progresso_.inicio(int(dias_));
}

bool ProgressoPorDia::passo(std::string_view data) {
    if (data != dataLida_) {
        dataLida_.assign(data);
        dia_ = diaDe(data);
        if (dia_ != 0)
            posicao_ = int(std::clamp<qint64>(dia_ - primeiro_ + 1, posicao_, dias_));
    }
    return progresso_.passo(posicao_);
}

bool ProgressoPorDia::fim() {
    posicao_ = int(dias_);
    return progresso_.passo(posicao_);
}
