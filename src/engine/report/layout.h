#pragma once
// A banded layout: a page set-up, bands and their elements, all in millimetres. A layout holds no
// rows of its own: its detail band reads a data set from the first to the last record.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace dataset {
class DataSet;
}

namespace report {

enum class Paper { A4, Letter };
enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center, Right };

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double top = 10, bottom = 10, left = 10, right = 10;

    // The sheet as printed (landscape swaps width and height).
    QSizeF pageSize() const;
    double bandWidth() const { return pageSize().width() - left - right; }
};

// A listing's font: the family its design names, and where that family is not installed, one with the
// same metrics, so texts keep their designed widths.
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    QString fallback = QStringLiteral("Liberation Sans");
};

enum class ElementKind {
    Frame,        // a framed box
    Label,        // a fixed text
    RuntimeLabel, // a text the printing window sets by name
    DataText,     // the display text of a field of the detail's data set
    Picture,      // an image, stretched to its box
    Date,         // the date of printing, dd/MM/yyyy
    DateTime,     // the date and time of printing, dd/MM/yyyy hh:mm:ss
    PageNumber,   // the number of the page it stands on
};

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;  // from the top-left corner of its band; a zero width lets a text run to its right
    QString text; // labels; the field name of a data text
    Align align = Align::Left;
    FontSpec font;
    QImage picture;
    // The data set a data text reads at its current record; null reads the detail band's set.
    dataset::DataSet *data = nullptr;
    // A text wider than its box is cut short with "…" where it is painted (a name in a narrow column).
    bool elide = false;
};

struct Band {
    double height = 0;
    std::vector<Element> elements;

    Element &add(Element e) { return elements.emplace_back(std::move(e)); }
    Element &frame(QRectF rect);
    Element &label(QRectF rect, QString text, FontSpec font = {}, Align align = Align::Left);
    Element &runtimeLabel(QString name, QRectF rect, QString text, FontSpec font = {},
                          Align align = Align::Left);
    Element &dataText(QString field, QRectF rect, FontSpec font = {}, Align align = Align::Left,
                      dataset::DataSet *data = nullptr);
    Element &picture(QString name, QRectF rect);
    Element &date(QRectF rect, FontSpec font = {}, Align align = Align::Left);
    Element &dateTime(QRectF rect, FontSpec font = {}, Align align = Align::Left);
    Element &pageNumber(QRectF rect, FontSpec font = {}, Align align = Align::Left);
};

struct DetailBand : Band {
    dataset::DataSet *data = nullptr;
    // With no rows the report still prints one page (page header, title and summary).
    bool printWhenEmpty = true;
};

struct Layout {
    QString name;    // the layout's own name (the batch mode's file names)
    QString caption; // what users see it called: the preview's title, the PDF's title, the print job
    PageSetup page;
    std::optional<Band> pageHeader; // on every page
    std::optional<Band> title;      // on the first page, under the page header
    DetailBand detail;
    std::optional<Band> summary; // once, after the last row

    // Sets the text of every run-time label of that name; false when there is none.
    bool setCaption(const QString &name, const QString &text);
    // Loads the picture of every picture element of that name; false when there is none.
    bool setPicture(const QString &name, const QImage &image);

private:
    template <class F> bool forNamed(const QString &name, ElementKind kind, F f);
};

} // namespace report
