#pragma once
// The printed list of the purchase documents, Tqrlistanf: on Letter paper, the company and title band on
// the first page only, a block of five lines per document of tblcompra as the last Apply left it, and
// the seven totals the window shows in the summary band.

#include "compras.h"

#include "engine/report/layout.h"

class Tdm;

namespace compras {

// The period texts as typed ("dd/mm/yyyy") and the total texts exactly as shown.
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais);

} // namespace compras
