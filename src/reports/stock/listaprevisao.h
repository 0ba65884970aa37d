#pragma once
// The printed stock forecast, Tqrprevisao: one line per product of tblprevisao as the last run left it,
// on the shared page frame in landscape, with no totals.

#include "previsao.h"

#include "engine/report/layout.h"

class Tdm;
class Tdms;

namespace previsao {

// The period as typed ("dd/mm/yyyy") and the days field exactly as shown (leading blanks included).
report::Layout listagem(Tdm &dm, Tdms &dms, const Filtro &filtro);

} // namespace previsao
