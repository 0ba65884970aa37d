/*
 * Lays out a Layout one page at a time. starts_ holds the first detail row of each page found so
 * far and grows only on demand. pageCount lays out the remaining pages without keeping items to
 * find every start, while page(index) lays out one page with its items, stepping the data set's
 * cursor row by row. A QuietWalk over the set lives as long as the stream. paginate drains a
 * stream into a Document.
 */
#include "paginate.h"

#include "engine/dataset/dataset.h"
#include "engine/dataset/quietwalk.h"

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

// Bands are laid out with sums of tenths of millimetres: compare with some tolerance.
constexpr double Tolerance = 1e-6;

} // namespace

// limit_ is the lowest point a band may reach: for A4 portrait with a 10 mm bottom margin it is
// 287.
PageStream::PageStream(const Layout &layout, const QDateTime &printedAt)
    : layout_(layout), printedAt_(printedAt), date_(printedAt.toString(QStringLiteral("dd/MM/yyyy"))),
      dateTime_(printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))),
      limit_(layout.page.pageSize().height() - layout.page.bottom) {
    dataset::DataSet *ds = layout.detail.data;
    if (ds && ds->isActive() && !ds->isEmpty()) {
        rows_ = ds;
        rowCount_ = ds->recordCount();
        // One entry per detail element, in the same order, so layOut can index it alongside
        // detail.elements. Only data texts get a field; the field is resolved once here instead of
        // once per row.
        for (const Element &e : layout.detail.elements)
            detailFields_.push_back(
                e.kind == ElementKind::DataText ? &(e.data ? e.data : ds)->fieldByName(e.text) : nullptr);
        walk_ = std::make_unique<dataset::QuietWalk>(*ds, dataset::QuietWalk::Cursor::Restore);
    }
    // With no rows and printWhenEmpty false there are no pages at all. With no rows and
    // printWhenEmpty true there is one page starting at row 0, and its detail loop does not run.
    if (rows_ || layout.detail.printWhenEmpty)
        starts_.push_back(0);
    else
        allFound_ = true;
}

PageStream::~PageStream() = default;

int PageStream::pageCount() {
    findStart(-1);
    return int(starts_.size());
}

const Page &PageStream::page(int index) {
    // The page laid out last is returned as it stands, with no second layout.
    if (index == pageIndex_)
        return page_;
    if (index < 0 || !findStart(index))
        throw std::out_of_range("página inexistente: " + std::to_string(index + 1));
    // Cleared before layOut, so a layOut that throws does not leave a half-built page marked as
    // cached.
    pageIndex_ = -1;
    page_.items.clear(); // keeps its room: pages of a listing hold about as many items as the last
    const int next = layOut(index, starts_[size_t(index)], true);
    // Laying out the last known page also reveals where the next page starts, which saves
    // findStart a pass.
    if (size_t(index) + 1 == starts_.size() && !allFound_) {
        if (next < 0)
            allFound_ = true;
        else
            starts_.push_back(next);
    }
    pageIndex_ = index;
    return page_;
}

bool PageStream::findStart(int index) {
    // A negative index means every page. Each pass lays out the last known page without items only
    // to learn the next start, and -1 ends the search.
    while (!allFound_ && (index < 0 || size_t(index) >= starts_.size())) {
        const int last = int(starts_.size()) - 1;
        const int next = layOut(last, starts_.back(), false);
        if (next < 0)
            allFound_ = true;
        else
            starts_.push_back(next);
    }
    // False when the layout has fewer pages than index + 1.
    return index < int(starts_.size());
}

int PageStream::layOut(int index, int row, bool keep) {
    // Read by PageNumber elements.
    number_ = index + 1;
    // The bands around the rows read the page's first row (the last one on a page of the summary alone).
    if (keep && rows_)
        rows_->moveTo(std::min(row, rowCount_ - 1));
    y_ = layout_.page.top;
    if (layout_.pageHeader)
        place(*layout_.pageHeader, keep);
    if (index == 0 && layout_.title)
        place(*layout_.title, keep);
    bodyEmpty_ = true;
    const DetailBand &detail = layout_.detail;
    // Example: top 10, header 20, detail 5 and limit 287 give y = 30. Rows fit while y + 5 ≤ 287,
    // so rows 0 to 50 land on this page and the next page starts at 51.
    for (const int first = row; row < rowCount_; ++row) {
        if (!fits(detail.height))
            return row;
        if (keep) {
            // The cursor already stands on the first row, so it advances only for the rows after
            // it.
            if (row > first)
                rows_->next();
            for (size_t i = 0; i < detail.elements.size(); ++i)
                placeElement(detail.elements[i], detailFields_[i]);
        }
        y_ += detail.height;
        bodyEmpty_ = false;
    }
    if (layout_.summary) {
        // A summary that does not fit returns rowCount_, so the next page holds the summary alone;
        // -1 means this page is the last.
        if (!fits(layout_.summary->height))
            return row;
        place(*layout_.summary, keep);
    }
    return -1;
}

// A band taller than a whole page still prints, alone under the header, rather than forever.
bool PageStream::fits(double height) const {
    // bodyEmpty_ is true only until the first band after the header and title, so that band is
    // always placed.
    return bodyEmpty_ || y_ + height <= limit_ + Tolerance;
}

void PageStream::place(const Band &band, bool keep) {
    if (keep)
        for (const Element &e : band.elements) {
            // Bands outside the detail resolve their field at each placement, reading the
            // element's own set or else the detail's set.
            dataset::DataSet *ds = e.data ? e.data : layout_.detail.data;
            placeElement(e, e.kind == ElementKind::DataText && ds ? &ds->fieldByName(e.text) : nullptr);
        }
    y_ += band.height;
    bodyEmpty_ = false;
}

void PageStream::placeElement(const Element &e, const dataset::Field *field) {
    Item item;
    // Moves the band-relative box onto the sheet, shifted by the left margin and the current
    // height.
    item.rect = e.rect.translated(layout_.page.left, y_);
    item.align = e.align;
    item.font = e.font;
    item.elide = e.elide;
    switch (e.kind) {
    case ElementKind::Frame:
        item.kind = ItemKind::Frame;
        break;
    case ElementKind::Picture:
        if (e.picture.isNull())
            return; // an empty picture prints nothing; its frame, if any, is its own element
        item.kind = ItemKind::Picture;
        item.picture = pictureIndex(e);
        break;
    case ElementKind::Label:
    case ElementKind::RuntimeLabel:
        item.text = e.text;
        break;
    case ElementKind::DataText:
        // A field that is missing or has no active row still gives an item, with empty text.
        if (field && field->dataSet().hasActiveRow())
            item.text = field->displayText();
        break;
    case ElementKind::Date:
        item.text = date_;
        break;
    case ElementKind::DateTime:
        item.text = dateTime_;
        break;
    case ElementKind::PageNumber:
        item.text = QString::number(number_);
        break;
    }
    page_.items.push_back(std::move(item));
}

int PageStream::pictureIndex(const Element &e) {
    // Keyed by the element's address, so an element repeated on many pages, such as a header
    // picture, shares one copy in pictures_. The layout must therefore stay unchanged while the
    // stream lives.
    auto [it, added] = pictureOf_.try_emplace(&e, int(pictures_.size()));
    if (added)
        pictures_.push_back(e.picture);
    return it->second;
}

Document paginate(const Layout &layout, const QDateTime &printedAt) {
    PageStream stream(layout, printedAt);
    Document doc;
    doc.name = layout.name;
    doc.caption = layout.caption;
    doc.page = layout.page;
    doc.printedAt = printedAt;
    // Counting first finds every start, so each page(p) below lays out one page with its items,
    // and the vector is reserved once.
    const int count = stream.pageCount();
    doc.pages.reserve(size_t(count));
    for (int p = 0; p < count; ++p)
        doc.pages.push_back(stream.page(p));
    doc.pictures = stream.pictures();
    return doc;
}

} // namespace report
