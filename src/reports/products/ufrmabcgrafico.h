#pragma once
// The ABC curve as a Pareto chart on the kit's chart view: one bar per product shown (its sales value, in
// the curve's order, coloured by its class as the grid colours its rows) and the cumulative share as a line
// on a percent axis, with the 80 % and 95 % thresholds marked. It draws the rows the grid shows, under the
// window's filter.

#include "app/kit/chartspec.h"

#include <QColor>

namespace abc {

// The font colour of a class in the grid and its bars in the chart: green, blue, maroon.
QColor corDaClasse(QChar classe);

// The chart of dbgridabc.
chart::Spec grafico(DataGrid *dbgridabc);

} // namespace abc
