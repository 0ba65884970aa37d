#pragma once
// The printed list of the analytic product sales, Tqrlistaprodvenda (A4 landscape): one row per sold item
// of qrlistavenda as the last Apply left it, on the shared page frame, and the panel's fifteen totals in
// its summary band.

#include "vendaprod.h"

#include "engine/report/layout.h"

class Tdm;

namespace vendaprod {

// The period texts as typed ("dd/mm/yyyy") and the totals exactly as the panel shows them. Rows limited
// to a product say so after the period, on the same line: "… a 31/05/2024 – Produto 123 – CIMENTO".
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais, const QString &produto = {});

} // namespace vendaprod
