#pragma once
// Pagination: lays a layout and its data set out into pages, with no device.
// The page header opens every page and the title follows it on the first; a row goes to the
// next page when it does not fit above the bottom margin, and so does the summary.

#include "document.h"
#include "layout.h"

#include <QDateTime>

#include <memory>
#include <unordered_map>

namespace dataset {
class DataSet;
class Field;
class QuietWalk;
} // namespace dataset

namespace report {

// The pages of a layout laid out one at a time, as they are asked for: memory does not grow with the
// number of pages. Bands have fixed heights, so where each page begins depends only on the number of
// rows: counting the pages walks no row, and any page is laid out from the row it begins with.
// While the stream lives the detail's data set is read by it (its views quiet); its current record is
// put back when the stream ends. The layout and its data sets must outlive the stream.
class PageStream final : public PageSource {
public:
    // printedAt is what the date and date-time elements show.
    PageStream(const Layout &layout, const QDateTime &printedAt);
    ~PageStream() override;
    PageStream(const PageStream &) = delete;
    PageStream &operator=(const PageStream &) = delete;

    QString name() const override { return layout_.name; }
    QString caption() const override { return layout_.caption.isEmpty() ? layout_.name : layout_.caption; }
    PageSetup setup() const override { return layout_.page; }
    QDateTime printedAt() const override { return printedAt_; }
    int pageCount() override;
    // Laid out again from its first row unless it is the page asked for last.
    const Page &page(int index) override;
    const std::vector<QImage> &pictures() const override { return pictures_; }

private:
    // Lays page `index` out from row `row` (into page_, or counting only when `keep` is false) and
    // returns the row the next page begins with, or -1 when this page is the last.
    int layOut(int index, int row, bool keep);
    // Finds where the pages up to `index` begin (all of them for -1); false when there is no such page.
    bool findStart(int index);
    bool fits(double height) const;
    void place(const Band &band, bool keep);
    void placeElement(const Element &e, const dataset::Field *field);
    int pictureIndex(const Element &e);

    const Layout &layout_;
    const QDateTime printedAt_;
    const QString date_, dateTime_;
    const double limit_;
    dataset::DataSet *rows_ = nullptr; // null when there is no row to print
    int rowCount_ = 0;
    std::vector<const dataset::Field *> detailFields_; // per detail element, resolved once
    std::unique_ptr<dataset::QuietWalk> walk_; // the rows' views quiet, the record kept, while it lives
    std::vector<int> starts_;                  // the row each page found so far begins with
    bool allFound_ = false;                    // starts_ holds every page
    Page page_;
    int pageIndex_ = -1; // the page in page_
    int number_ = 0;     // of the page being laid out, from 1
    double y_ = 0;
    bool bodyEmpty_ = true;
    std::unordered_map<const Element *, int> pictureOf_;
    std::vector<QImage> pictures_;
};

// Every page of a layout collected into a Document (tests, small listings). Reads the detail's data
// set from the first to the last record and puts its current record back.
Document paginate(const Layout &layout, const QDateTime &printedAt);

} // namespace report
