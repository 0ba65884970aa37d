#pragma once
// The printed summary of the payment forms, Tqrresumoformas: one row per form of `qrresumoformas` as the
// last Apply left it, on the shared page frame, with the period and the total as the window shows them.

#include "resumoformas.h"

#include "engine/report/layout.h"

namespace formas {

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais);

} // namespace formas
