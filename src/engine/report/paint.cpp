#include "paint.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>

#include <algorithm>

namespace report {

namespace {

QRectF toDots(const QRectF &mm, double dotsPerMm) {
    return {mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm};
}

struct DeviceFont {
    QFont font;
    QFontMetricsF metrics;
    QRawFont raw;
};

// Fonts and their metrics on the device are built once per family, size and weight: a listing
// repeats a handful of them.
class FontCache {
public:
    explicit FontCache(QPaintDevice *device) : device_(device) {}
    const DeviceFont &get(const FontSpec &spec) {
        const QString key = spec.family + QLatin1Char('|') + spec.fallback + QLatin1Char('|') +
                            QString::number(spec.points) +
                            (spec.bold ? QLatin1String("|b") : QLatin1String("|"));
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            const QFont font = toQFont(spec);
            QFont onDevice(font, device_);
            it = fonts_.insert(key, {font, QFontMetricsF(font, device_), QRawFont::fromFont(onDevice)});
        }
        return *it;
    }

private:
    QPaintDevice *device_;
    QHash<QString, DeviceFont> fonts_;
};

// Texts stand at the top of their box and are not cut at its edges (labels with no width run to
// their right) unless they are to be elided. Placed by hand at their baseline: the painter's box
// layout costs more than the rest of the page together.
void drawText(QPainter &painter, const DeviceFont &font, const QRectF &box, Align align, const QString &whole,
              bool elide) {
    const QString text =
        elide && box.width() > 0 ? font.metrics.elidedText(whole, Qt::ElideRight, box.width()) : whole;
    const QPointF baseline(box.left(), box.top() + font.metrics.ascent());
    // Glyphs straight from the font: the painter's text layout (itemizing, shaping) is a large part of a
    // long listing's time and does nothing for these Latin texts. A character the font lacks falls back
    // to the painter, which finds another font for it.
    QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    if (!font.raw.isValid() || glyphs.contains(0u)) {
        double x = box.left();
        if (align != Align::Left) {
            const double advance = font.metrics.horizontalAdvance(text);
            x = align == Align::Right ? box.right() - advance : box.center().x() - advance / 2;
        }
        painter.drawText(QPointF(x, baseline.y()), text);
        return;
    }
    const QList<QPointF> advances = font.raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double pen = 0;
    for (const QPointF &a : advances) {
        positions.append(QPointF(pen, 0));
        pen += a.x();
    }
    double x = box.left();
    if (align != Align::Left)
        x = align == Align::Right ? box.right() - pen : box.center().x() - pen / 2;
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(x, baseline.y()), run);
}

void paintItems(QPainter &painter, PageSource &pages, int page, double dotsPerMm, FontCache &fonts) {
    painter.setPen(QPen(Qt::black, 0.2 * dotsPerMm));
    painter.setBrush(Qt::NoBrush);
    const FontSpec *current = nullptr;
    const DeviceFont *font = nullptr;
    const Page &items = pages.page(page);
    for (const Item &item : items.items) {
        const QRectF rect = toDots(item.rect, dotsPerMm);
        switch (item.kind) {
        case ItemKind::Frame:
            painter.drawRect(rect);
            break;
        case ItemKind::Picture:
            painter.drawImage(rect, pages.pictures().at(size_t(item.picture)));
            break;
        case ItemKind::Text:
            if (item.text.isEmpty())
                break;
            if (!current || current->family != item.font.family || current->points != item.font.points ||
                current->bold != item.font.bold || current->fallback != item.font.fallback) {
                font = &fonts.get(item.font);
                painter.setFont(font->font);
                current = &item.font;
            }
            drawText(painter, *font, rect, item.align, item.text, item.elide);
            break;
        }
    }
}

} // namespace

QPageLayout pageLayout(const PageSetup &setup) {
    const QPageSize size(setup.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    QPageLayout layout(
        size, setup.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(), QPageLayout::Millimeter);
    // Our positions already include the margins: the device paints on the whole sheet.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void paintPage(QPainter &painter, PageSource &pages, int page, double dotsPerMm) {
    FontCache fonts(painter.device());
    paintItems(painter, pages, page, dotsPerMm, fonts);
}

bool paint(PageSource &pages, QPagedPaintDevice &device, int first, int last) {
    const int count = pages.pageCount();
    first = first > 0 ? first - 1 : 0;
    last = last > 0 ? std::min(last, count) : count;
    const PageSetup setup = pages.setup();
    device.setPageLayout(pageLayout(setup));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dotsPerMm = device.width() / setup.pageSize().width();
    FontCache fonts(&device);
    for (int p = first; p < last; ++p) {
        if (p > first && !device.newPage())
            return false;
        paintItems(painter, pages, p, dotsPerMm, fonts);
    }
    return painter.end();
}

} // namespace report
