#pragma once
// The printed lists of the purchased products: Tqrprodc, one line per product line of qrprodcompras,
// and Tqrprodcr, one line per product of resumoc in description order; both on the shared page frame
// with the four totals the window shows.

#include "prodcompras.h"

#include "engine/report/layout.h"

class Tdm;

namespace prodcompras {

// The period texts as typed ("dd/mm/yyyy") and the total texts exactly as shown.
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais);
report::Layout listagemResumo(Tdm &dm, const Filtro &filtro, const Totais &totais);

} // namespace prodcompras
