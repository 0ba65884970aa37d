#pragma once
// The printed page frame shared by every listing: the page set-up (A4, 10 mm margins), the page header
// with the shop's identity read from `sistema`, the report's title, the period label and the row of
// column titles. A report builds its frame here, then adds its row elements and its summary.

#include "engine/report/layout.h"

#include <QString>

#include <vector>

namespace dataset {
class DataSet;
}

namespace pageframe {

struct ColumnTitle {
    QString text; // "\n" between the lines of a two-line title
    double left = 0; // mm from the band's left edge
    double width = 0;
};

enum class Variant {
    Standard,
    Monitoring,       // the whole title line in `qrtitulo`, no `periodo`, a lower title box
    ServiceList,      // "Emitido em" and the date and time in place of "Data:" and the date
    PurchaseDocuments // Letter paper, a title band on the first page only, no page number nor column titles
};

struct Frame {
    QString layoutName; // the layout's class name, e.g. "Tqrresumoformas"
    QString title;
    report::Orientation orientation = report::Orientation::Portrait;
    Variant variant = Variant::Standard;
    double headerHeight = 52.4;
    double columnsTop = 46.8;   // mm from the top of the page header
    double columnsHeight = 4.8; // the boxes' height
    double columnsPoints = 7;   // the titles' font size
    double periodWidth = 116.4; // the `periodo` label's width
    std::vector<ColumnTitle> columns;
};

// The listings' font: "Arial" (drawn with its metric-compatible family) at a size, regular or bold.
report::FontSpec arial(double points, bool bold = false);

// A layout with the frame's page set-up and page header (the title band in the purchase-documents
// variant) whose company values read `sistema` at its current record, and whose detail band is bound
// to the rows (printed also when empty). The caller sets layout.detail.height and adds the row elements
// and the summary band.
report::Layout build(const Frame &frame, dataset::DataSet &sistema, dataset::DataSet *rows);

// A row's value under its column in the detail band: 0.4 mm below the line's top, 3.4 mm high, `inset`
// mm in from each side of the column. A left-aligned text is cut at the column's edge, so a long name
// never runs into the next column; a number (right-aligned or centred) is never cut.
report::Element &columnValue(report::Band &detail, const char *field, double left, double width,
                             const report::FontSpec &font, report::Align align, double inset = 0);

// Loads "logo.bmp" of the directory into the layout's picture `logo` when the file is there and
// readable; otherwise the logo box prints empty. True when loaded.
bool loadLogo(report::Layout &layout, const QString &directory);

} // namespace pageframe
