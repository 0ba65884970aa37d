/*
 * Gives paper sizes, builds band elements through small helpers, and sets run-time label texts and
 * pictures by name across the layout's bands.
 */
#include "layout.h"

namespace report {

QSizeF PageSetup::pageSize() const {
    // Sizes are in millimetres: A4 is 210 × 297 and Letter 215.9 × 279.4. In landscape A4 becomes
    // 297 × 210.
    const QSizeF portrait = paper == Paper::A4 ? QSizeF(210, 297) : QSizeF(215.9, 279.4);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

namespace {
// Fills the fields shared by every text element; the rest keep their defaults.
Element text(ElementKind kind, QRectF rect, QString text, FontSpec font, Align align) {
    Element e;
    e.kind = kind;
    e.rect = rect;
    e.text = std::move(text);
    e.font = std::move(font);
    e.align = align;
    return e;
}
} // namespace

Element &Band::frame(QRectF rect) {
    Element e;
    e.kind = ElementKind::Frame;
    e.rect = rect;
    return add(std::move(e));
}

Element &Band::label(QRectF rect, QString t, FontSpec font, Align align) {
    return add(text(ElementKind::Label, rect, std::move(t), std::move(font), align));
}

Element &Band::runtimeLabel(QString name, QRectF rect, QString t, FontSpec font, Align align) {
    // add returns a reference into the elements vector, which a later add may move, so the name is
    // set right away.
    Element &e = add(text(ElementKind::RuntimeLabel, rect, std::move(t), std::move(font), align));
    e.name = std::move(name);
    return e;
}

Element &Band::dataText(QString field, QRectF rect, FontSpec font, Align align, dataset::DataSet *data) {
    // A data text keeps its field name in text.
    Element &e = add(text(ElementKind::DataText, rect, std::move(field), std::move(font), align));
    e.data = data;
    return e;
}

Element &Band::picture(QString name, QRectF rect) {
    Element e;
    e.kind = ElementKind::Picture;
    e.name = std::move(name);
    e.rect = rect;
    return add(std::move(e));
}

Element &Band::date(QRectF rect, FontSpec font, Align align) {
    // Date, date-time and page-number elements carry no text; pagination fills it in for each
    // page.
    return add(text(ElementKind::Date, rect, {}, std::move(font), align));
}

Element &Band::dateTime(QRectF rect, FontSpec font, Align align) {
    return add(text(ElementKind::DateTime, rect, {}, std::move(font), align));
}

Element &Band::pageNumber(QRectF rect, FontSpec font, Align align) {
    return add(text(ElementKind::PageNumber, rect, {}, std::move(font), align));
}

// Visits the page header, title and summary when present, then the detail band, and applies f to
// every element of that kind and name, not just the first. It returns whether any matched.
template <class F> bool Layout::forNamed(const QString &name, ElementKind kind, F f) {
    bool found = false;
    auto visit = [&](Band &band) {
        for (Element &e : band.elements)
            if (e.kind == kind && e.name == name) {
                f(e);
                found = true;
            }
    };
    for (std::optional<Band> *b : {&pageHeader, &title, &summary})
        if (*b)
            visit(**b);
    visit(detail);
    return found;
}

bool Layout::setCaption(const QString &name, const QString &text) {
    return forNamed(name, ElementKind::RuntimeLabel, [&](Element &e) { e.text = text; });
}

bool Layout::setPicture(const QString &name, const QImage &image) {
    return forNamed(name, ElementKind::Picture, [&](Element &e) { e.picture = image; });
}

} // namespace report
