#pragma once
// The printed ABC curve, Tqrabcestoque: the rows of movabc under the window's filter, in the curve's
// order, on the shared page frame (portrait, no summary).

#include "engine/report/layout.h"

#include <QString>

class Tdm;

namespace abc {

// The period of the synthetic sales the curve came from, as typed there ("dd/mm/yyyy").
report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf);

} // namespace abc
