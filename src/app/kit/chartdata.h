#pragma once
// The bars of a declared chart, read from its grid's rows as the grid shows them (the data set's current
// filter and order) and from the texts its cells show, numbers read back with valortexto: the chart shows
// what the grid shows, never a figure the grid does not.

#include "app/kit/chartspec.h"

#include <QStringList>

#include <vector>

namespace chart {

struct Bars {
    QStringList categories;                  // the texts that name the bars, in drawing order
    QStringList series;                      // the value columns' titles in the grid
    std::vector<std::vector<double>> values; // [series][bar]
    QStringList classes;                     // Pareto: each bar's class
    std::vector<double> line;                // Pareto: each bar's running share
    int size() const { return int(categories.size()); }
};

Bars read(const Spec &spec);

// The title of a grid's column bound to a field; throws std::logic_error when the grid has none (a chart
// declared over a column its grid does not show).
QString columnTitle(const DataGrid &grid, const QString &field);

} // namespace chart
