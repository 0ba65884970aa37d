#pragma once
// The column layout of a grid as a small JSON file in the working directory: order, widths, titles
// and visibility per column, keyed by the bound field.

#include "gridcolumn.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace gridlayout {

QByteArray toJson(const std::vector<GridColumn> &columns);

// Nothing when the bytes are damaged or are not a layout of ours.
std::optional<std::vector<GridColumn>> fromJson(const QByteArray &bytes);

// The saved layout laid over the grid's current columns: saved columns in their saved order, each
// taking the place of a current column bound to the same field (letter case ignored); saved columns
// whose field the grid no longer has are dropped, and current columns the file does not know are
// kept at the end. With no current columns at all the saved ones are taken as they are.
std::vector<GridColumn> merge(const std::vector<GridColumn> &saved, const std::vector<GridColumn> &current);

} // namespace gridlayout
