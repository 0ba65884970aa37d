#pragma once
// The printed list of the realized revenues, Tqrlistareceitas: one row per receipt of qrreceitas as the
// last Apply left it, on the shared page frame, with the totals the window shows in its summary band.

#include "receitas.h"

#include "engine/report/layout.h"

class Tdm;

namespace receitas {

// The period texts as typed ("dd/mm/yyyy") and the total texts exactly as shown (the labels print them
// as they are, leading blanks included).
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais);

} // namespace receitas
