#pragma once
// The printed summary of the products sold, Tqrresumoprodv: one row per product of rmovprod in the
// order the window shows, on the shared page frame, with the panel's totals in its summary band.

#include "resumoprodvenda.h"

#include "engine/report/layout.h"

class Tdm;

namespace resumoprodvenda {

// The period texts as typed ("dd/mm/yyyy") and the total texts exactly as shown.
report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf, const Totais &totais);

} // namespace resumoprodvenda
