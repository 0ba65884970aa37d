#include "pageframe.h"

#include "engine/dataset/dataset.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace pageframe {

using report::Align;
using report::Band;
using report::FontSpec;

FontSpec arial(double points, bool bold) {
    return FontSpec{QStringLiteral("Arial"), points, bold};
}

namespace {

constexpr double mmPerPoint = 25.4 / 72;
// Arial's ascent (and its metric twin's): texts are drawn with their baseline this far below their top.
constexpr double ascentPerPoint = 0.905 * mmPerPoint;

// A text box as tall as one line of its font.
QRectF line(double left, double top, double width, double points) {
    return {left, top, width, points * mmPerPoint * 1.25};
}

// A bold caption followed by a value of `sistema`, on the caption's baseline whatever the value's size.
void captionAndValue(Band &band, dataset::DataSet &sistema, double top, double captionLeft,
                     const QString &caption, double valueLeft, double valueWidth, const char *field,
                     double valuePoints = 10, Align align = Align::Left) {
    band.label(line(captionLeft, top, valueLeft - captionLeft, 10), caption, arial(10, true));
    const double valueTop = top + (10 - valuePoints) * ascentPerPoint;
    band.dataText(QString::fromLatin1(field), line(valueLeft, valueTop, valueWidth, valuePoints),
                  arial(valuePoints), align, &sistema);
}

// The title box: 33.9 mm down, 12.7 mm high (7.4 in the monitoring variant).
constexpr double titleTop = 33.9;
double titleBottom(const Frame &frame) {
    return titleTop + (frame.variant == Variant::Monitoring ? 7.4 : 12.7);
}

void logo(Band &band) {
    band.frame({0, 0.3, 42.1, 33.3});
    band.picture(QStringLiteral("logo"), {1.9, 1.1, 39.2, 31.2});
}

// The shop's identity: logo, trade and legal names, address, telephones, e-mail and web page.
void companyBlock(Band &band, dataset::DataSet &sistema, double bandWidth) {
    logo(band);
    band.frame({42.6, 0.3, bandWidth - 42.6, 33.3});
    band.dataText(QStringLiteral("fantasia"), line(44.2, 0.8, 120.1, 15), arial(15, true), Align::Center,
                  &sistema);
    band.label(line(167.0, 0.8, 11.3, 8), QStringLiteral("Página:"), arial(8, true));
    band.pageNumber(line(178.3, 0.8, 11.0, 8), arial(8));
    band.dataText(QStringLiteral("razao"), line(44.5, 7.7, 143.1, 10), arial(10, true), Align::Center,
                  &sistema);
    // The address and district values a little right of their designed 60.6 mm, so that the bold "Endereço"
    // (16.1 mm wide) keeps clear of its value.
    captionAndValue(band, sistema, 12.2, 43.6, QStringLiteral("Endereço"), 61.4, 122.5, "endereco");
    captionAndValue(band, sistema, 16.9, 43.6, QStringLiteral("Bairro"), 61.4, 49.2, "bairro");
    captionAndValue(band, sistema, 16.9, 112.0, QStringLiteral("Cidade"), 125.9, 48.0, "cidade");
    captionAndValue(band, sistema, 16.9, 175.0, QStringLiteral("UF"), 182.6, 6.5, "uf", 10, Align::Center);
    captionAndValue(band, sistema, 21.7, 43.6, QStringLiteral("Fone(s)"), 59.8, 115.6, "telefone");
    captionAndValue(band, sistema, 27.3, 43.6, QStringLiteral("E-Mail"), 55.6, 66.0, "email", 8);
    captionAndValue(band, sistema, 27.3, 123.0, QStringLiteral("Página"), 136.5, 51.0, "pagina", 8);
}

// The purchase documents' title band: larger trade name, one line each, no page number nor web line.
void documentsCompanyBlock(Band &band, dataset::DataSet &sistema, double bandWidth) {
    logo(band);
    band.frame({42.6, 0.3, bandWidth - 42.6, 33.3});
    band.dataText(QStringLiteral("fantasia"), line(44.2, 0.8, bandWidth - 45.8, 20), arial(20, true),
                  Align::Center, &sistema);
    band.dataText(QStringLiteral("razao"), line(44.5, 10.0, bandWidth - 46.1, 10), arial(10, true),
                  Align::Center, &sistema);
    // The values clear of the bold "Endereço", as in the common block.
    captionAndValue(band, sistema, 14.7, 43.6, QStringLiteral("Endereço"), 61.4, 122.5, "endereco");
    captionAndValue(band, sistema, 19.2, 43.6, QStringLiteral("Bairro"), 61.4, 122.5, "bairro");
    captionAndValue(band, sistema, 23.7, 43.6, QStringLiteral("Cidade"), 61.4, 99.2, "cidade");
    captionAndValue(band, sistema, 23.7, 165.0, QStringLiteral("UF"), 172.0, 8.0, "uf", 10, Align::Center);
    captionAndValue(band, sistema, 28.2, 43.6, QStringLiteral("Fone(s)"), 61.4, 122.5, "telefone");
}

// The report's title, the date of printing and the period label.
void titleBlock(Band &band, const Frame &frame, double bandWidth) {
    switch (frame.variant) {
    case Variant::Monitoring:
        band.frame({0, titleTop, bandWidth, titleBottom(frame) - titleTop});
        band.runtimeLabel(QStringLiteral("qrtitulo"), line(1.9, 34.7, 161.4, 12), frame.title,
                          arial(12, true));
        // The date (about 17.6 mm of 10 pt text) ends just inside the title box.
        band.label(line(bandWidth - 29.6, 34.7, 10.1, 10), QStringLiteral("Data:"), arial(10, true));
        band.date(line(bandWidth - 19.4, 34.7, 18.6, 10), arial(10), Align::Right);
        return;
    case Variant::PurchaseDocuments:
        band.frame({0, 34.0, bandWidth, 6.9});
        band.label(line(1.9, 34.8, 80.0, 12), frame.title, arial(12, true));
        band.runtimeLabel(QStringLiteral("data"), line(82.0, 35.2, bandWidth - 82.0 - 24.0, 10),
                          QStringLiteral("data"), arial(10, true), Align::Right);
        band.date(line(bandWidth - 22.0, 35.2, 21.0, 10), arial(10));
        return;
    case Variant::ServiceList:
    case Variant::Standard:
        break;
    }
    band.frame({0, titleTop, bandWidth, titleBottom(frame) - titleTop});
    band.label(line(1.9, 34.7, 113.5, 12), frame.title, arial(12, true));
    if (frame.variant == Variant::ServiceList) {
        band.label(line(117.2, 34.7, 20.0, 10), QStringLiteral("Emitido em"), arial(10, true));
        band.dateTime(line(138.0, 34.7, 40.0, 10), arial(10));
    } else {
        band.label(line(117.2, 34.7, 11.1, 10), QStringLiteral("Data:"), arial(10, true));
        band.date(line(128.3, 34.7, 25.0, 10), arial(10));
    }
    band.runtimeLabel(QStringLiteral("periodo"), line(1.9, 40.7, frame.periodWidth, 10),
                      QStringLiteral("Periodo"), arial(10, true));
}

// The column-title boxes keep this much clear of the title box's bottom line.
constexpr double columnsClearance = 0.6;

double columnsTop(const Frame &frame) {
    return std::max(frame.columnsTop, titleBottom(frame) + columnsClearance);
}

void columnTitles(Band &band, const Frame &frame) {
    for (const Column &c : frame.columns) {
        const QRectF box(c.left, columnsTop(frame), c.width, frame.columnsHeight);
        band.frame(box);
        // The title in the middle of its box, as texts stand at the top of theirs; a title of two lines
        // ("Qtde.\nVendida") stacks them there.
        const QStringList lines = c.text.split(u'\n');
        const double lineHeight = frame.columnsPoints * mmPerPoint * 1.15;
        const double inset = std::max(0.2, (frame.columnsHeight - lineHeight * double(lines.size())) / 2);
        if (lines.size() == 1) {
            band.label(box.adjusted(0, inset, 0, 0), c.text, arial(frame.columnsPoints), Align::Center);
            continue;
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            band.label({c.left, box.top() + inset + double(i) * lineHeight, c.width, lineHeight}, lines[i],
                       arial(frame.columnsPoints), Align::Center);
    }
}

} // namespace

report::Layout build(const Frame &frame, dataset::DataSet &sistema, dataset::DataSet *rows) {
    report::Layout l;
    l.name = frame.layoutName;
    l.caption = frame.title;
    l.page.orientation = frame.orientation;
    l.detail.data = rows;
    l.detail.printWhenEmpty = true;
    const double width = l.page.bandWidth();
    Band header;
    header.height = frame.headerHeight;
    if (frame.variant == Variant::PurchaseDocuments) {
        l.page.paper = report::Paper::Letter;
        l.page.top = 15;
        header.height = 41.3;
        const double letterWidth = l.page.bandWidth();
        documentsCompanyBlock(header, sistema, letterWidth);
        titleBlock(header, frame, letterWidth);
        l.title = std::move(header); // once, on the first page
        return l;
    }
    companyBlock(header, sistema, width);
    titleBlock(header, frame, width);
    columnTitles(header, frame);
    if (!frame.columns.empty()) // the band holds its column titles
        header.height = std::max(header.height, columnsTop(frame) + frame.columnsHeight);
    l.pageHeader = std::move(header);
    return l;
}

namespace {

// A row's value in its box of the detail band.
void value(Band &detail, const Detail &d, const char *field, double left, double width, Align align, Cut cut,
           double points, int line) {
    const double top = d.top + double(line) * d.lineStep;
    report::Element &e = detail.dataText(QString::fromLatin1(field), {left, top, width, d.lineHeight},
                                         arial(points > 0 ? points : d.points), align);
    e.elide = cut == Cut::Always || (cut == Cut::LeftAligned && align == Align::Left);
}

Band summaryBand(const Summary &s, double bandWidth) {
    const FontSpec bold10 = arial(10, true);
    constexpr double height = 4.4;
    Band b;
    b.height = s.height;
    b.frame({0, s.ruleTop, bandWidth, 0});
    for (const Total &t : s.totals) {
        b.label({t.captionLeft, t.top, t.captionWidth, height}, t.caption, bold10, Align::Right);
        if (!t.label.isEmpty())
            b.runtimeLabel(t.label, {t.valueLeft, t.top, t.valueWidth, height}, QStringLiteral("0,00"),
                           bold10, Align::Right);
    }
    return b;
}

} // namespace

QString period(Wording wording, const QString &start, const QString &end) {
    struct Words {
        const char16_t *before, *between;
    };
    static const Words words[] = {
        {u"Do período de ", u" a "},
        {u"Do periodo de ", u" a "},
        {u"Do periodp de ", u" a "},
        {u"De ", u" à "},
    };
    const Words &w = words[int(wording)];
    return QString::fromUtf16(w.before) + start + QString::fromUtf16(w.between) + end;
}

report::Layout build(const Listing &listing, dataset::DataSet &sistema, dataset::DataSet *rows) {
    report::Layout l = build(listing.frame, sistema, rows);
    const Detail &d = listing.detail;
    l.detail.height = d.height;
    for (const Column &c : listing.frame.columns)
        if (c.field)
            value(l.detail, d, c.field, c.left + d.inset, c.width - 2 * d.inset, c.align, Cut::LeftAligned, 0,
                  0);
    for (const Field &f : listing.fields) {
        if (!f.caption.isEmpty())
            l.detail.label({f.captionLeft, d.top + double(f.line) * d.lineStep, f.captionWidth, d.lineHeight},
                           f.caption, arial(f.points > 0 ? f.points : d.points, true));
        value(l.detail, d, f.name, f.left, f.width, f.align, f.cut, f.points, f.line);
    }
    if (d.ruleBelow)
        l.detail.frame({0, d.height - 0.5, l.page.bandWidth(), 0});
    if (listing.summary.height > 0) {
        l.summary = summaryBand(listing.summary, l.page.bandWidth());
        for (const Total &t : listing.summary.totals)
            if (!t.label.isEmpty())
                l.setCaption(t.label, t.value);
    }
    if (!listing.period.isEmpty())
        l.setCaption(listing.periodLabel, listing.period);
    return l;
}

bool loadLogo(report::Layout &layout, const QString &directory) {
    const QString file = directory + QStringLiteral("/logo.bmp");
    if (!QFile::exists(file))
        return false;
    const QImage image(file);
    return !image.isNull() && layout.setPicture(QStringLiteral("logo"), image);
}

} // namespace pageframe
