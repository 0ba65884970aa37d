#pragma once
// The printed list of services, Tqrlistaserv: one row per service item of qrlistaserv as the last
// Apply left it, on the shared page frame with "Emitido em" and the date and time of printing, and the
// window's three totals in its summary band.

#include "servicos.h"

#include "engine/report/layout.h"

class Tdm;

namespace servicos {

// The period texts as typed and the total texts exactly as shown.
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais);

} // namespace servicos
