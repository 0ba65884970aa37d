#pragma once
// The printed inventory, Tqrinventario: one line per record tblinventario shows, on the shared page frame
// in landscape, and a summary with the count of those records.

#include "inventario.h"

#include "engine/report/layout.h"

class Tdm;

namespace inventario {

// The period texts as typed ("dd/mm/yyyy").
report::Layout listagem(Tdm &dm, const Filtro &filtro);

} // namespace inventario
