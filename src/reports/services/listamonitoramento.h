#pragma once
// The printed list of events, Tqrmonitoramento: one row per event of qrmonitoramento as the last Apply
// left it, on the page frame's monitoring variant (the whole title line set at printing), no summary.

#include "monitoramento.h"

#include "engine/report/layout.h"

class Tdm;

namespace monitoramento {

// The period texts as typed.
report::Layout listagem(Tdm &dm, const Filtro &filtro);

} // namespace monitoramento
