#pragma once
// What a grid shows: its columns (bound field, title, width, visibility) and the colours a window
// may choose for a cell.

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace dataset {
class DataSet;
}

struct GridColumn {
    QString field; // the data-set field shown; one that does not exist shows empty cells
    QString title; // the header caption
    int width = 0; // pixels; 0 or less takes the grid's default width
    bool visible = true;

    bool operator==(const GridColumn &) const = default;
};

// An invalid colour leaves that part of the cell as the grid paints it.
struct CellColors {
    QColor background;
    QColor foreground;
};

// Evaluated with the data set's active row set to the row being drawn; `column` is the column's
// index in the list given to setColumns (not its place on screen, which the user may change).
using CellColorHook = std::function<std::optional<CellColors>(const dataset::DataSet &, int column)>;
