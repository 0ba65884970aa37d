#pragma once
// What a window declares of a chart beside one of its grids: which grid it follows, which column names a
// bar and which give its numbers, how the rows become bars, its title. The kit does the rest (chartview.h):
// the chart is drawn from the grid's rows as the grid shows them, its numbers the grid's displayed texts
// read back, and F11 switches the grid's place between the grid and the chart.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DataGrid;

namespace chart {

// How the grid's rows become bars.
enum class Rows {
    AsShown,     // one bar per row, in the grid's order
    PerCategory, // the rows of one category summed into one bar; categories in ascending order (dates as
                 // dates, numbers as numbers)
    Largest,     // the `limit` rows with the largest first value, the largest first
};

// What one bar is, in the singular and the plural: the title counts the bars ("1 produto", "20 produtos").
struct Count {
    QString one, many;
    QString of(int n) const { return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many); }
};

// A Pareto chart (the ABC curve): one bar per row, coloured by its class, and the running share as a line on
// a percent axis with marks at its thresholds.
struct Pareto {
    QString classField;  // the class of a row ("A", "B", "C")
    QStringList classes; // one bar set each, in the legend in this order
    QString className;   // the legend's name of a class, "%1" standing for it
    std::function<QColor(QChar)> classColour;
    QString lineField;                            // the running share, in percent
    QString lineName, lineAxis;                   // the line's name in the legend; the percent axis's title
    std::vector<std::pair<double, QColor>> marks; // dashed lines across the bars at these shares
};

struct Spec {
    // The chart's object name; the batch mode writes it to "<name>.png".
    QString name{};
    DataGrid *grid = nullptr;
    // "Saldo por forma de pagamento": the title, followed by the count of bars.
    QString title{};
    Count count{};
    // The fields whose texts name a bar, joined by " - " (usually one; empty texts left out).
    QStringList category{};
    // The fields whose displayed numbers are the bars, one bar set each, named in the legend by the grid's
    // column titles. Each must be a column of the grid.
    QStringList values{};
    Rows rows = Rows::AsShown;
    int limit = 0; // Rows::Largest: how many
    std::optional<Pareto> pareto = std::nullopt;
};

} // namespace chart
