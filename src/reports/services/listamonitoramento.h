#pragma once
// The printed list of events, Tqrmonitoramento: one row per event and attendance of qrmonitoramento as
// the last Apply left it, on the page frame's monitoring variant (the whole title line set at printing),
// and a summary with the counts of its events and attendances.

#include "monitoramento.h"

#include "engine/report/layout.h"

class Tdm;

namespace monitoramento {

// The period texts as typed.
report::Layout listagem(Tdm &dm, const Filtro &filtro);

} // namespace monitoramento
