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

// A column of a listing: its title box in the page header and, when it names one, the field printed
// under it in the same box.
struct Column {
    QString text;    // "\n" between the lines of a two-line title
    double left = 0; // mm from the band's left edge
    double width = 0;
    const char *field = nullptr; // none: the fields under this title stand in boxes of their own
    report::Align align = report::Align::Left;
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
    std::vector<Column> columns;
};

// When a row's value is cut at the edge of its box.
enum class Cut {
    LeftAligned, // a left-aligned text (a name) is cut; a number, right-aligned or centred, never is
    Always,
    Never,
};

// A row's value in the detail band in a box of its own (not its column title's).
struct Field {
    const char *name;
    double left = 0, width = 0;
    report::Align align = report::Align::Left;
    Cut cut = Cut::LeftAligned;
    double points = 0;    // 0: the detail's size
    int line = 0;         // the line of a detail of several lines
    QString caption = {}; // a bold caption before the value, in a detail of several lines
    double captionLeft = 0, captionWidth = 0;
};

// How the detail band prints its values: one line (or several) per row.
struct Detail {
    double height = 4.2;
    double top = 0.4;        // of a value's box from the line's top
    double lineHeight = 3.4; // a value's box
    double lineStep = 0;     // from one line of the row to the next
    double points = 7;
    double inset = 0;       // mm in from each side of the box, for values under their column's title
    bool ruleBelow = false; // a rule under each row, 0.5 mm above its bottom
};

// A total of the summary band: its bold caption, right-aligned up to its value, and the run-time label
// that shows the value, right-aligned too. Without a label, a caption alone (the name of a line).
struct Total {
    QString caption;
    double captionLeft = 0, captionWidth = 0;
    double top = 0;
    QString label = {};
    double valueLeft = 0, valueWidth = 0;
    QString value = {};
};

struct Summary {
    double height = 0;  // 0: no summary band
    double ruleTop = 0; // the rule across the band
    std::vector<Total> totals;
};

// The period's wording, as each listing has always printed it.
enum class Wording {
    Accented,  // "Do período de 01/05/2024 a 31/05/2024"
    Plain,     // "Do periodo de …"
    Misspelt,  // "Do periodp de …"
    Documents, // "De 01/05/2024 à 31/05/2024"
};
QString period(Wording wording, const QString &start, const QString &end);

// A listing declared as data: its frame and column titles, the fields of its rows, its summary totals,
// and the caption that states its period.
struct Listing {
    Frame frame;
    Detail detail;
    std::vector<Field> fields; // besides those its columns name
    Summary summary;
    QString periodLabel = QStringLiteral("periodo");
    QString period;
};

// The listings' font: "Arial" (drawn with its metric-compatible family) at a size, regular or bold.
report::FontSpec arial(double points, bool bold = false);

// A layout with the frame's page set-up and page header (the title band in the purchase-documents
// variant) whose company values read `sistema` at its current record, and whose detail band is bound
// to the rows (printed also when empty). The caller sets layout.detail.height and adds the row elements
// and the summary band.
report::Layout build(const Frame &frame, dataset::DataSet &sistema, dataset::DataSet *rows);

// The listing's layout: the frame (as `build` above), the values of its columns and fields in the
// detail band, and its summary band, with the period and the totals' values set.
report::Layout build(const Listing &listing, dataset::DataSet &sistema, dataset::DataSet *rows);

// Loads "logo.bmp" of the directory into the layout's picture `logo` when the file is there and
// readable; otherwise the logo box prints empty. True when loaded.
bool loadLogo(report::Layout &layout, const QString &directory);

} // namespace pageframe
