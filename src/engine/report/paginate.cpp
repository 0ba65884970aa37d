#include "paginate.h"

#include "engine/dataset/dataset.h"

#include <unordered_map>

namespace report {

namespace {

// Bands are laid out with sums of tenths of millimetres: compare with some tolerance.
constexpr double Tolerance = 1e-6;

// Keeps the data set's current record and its views quiet while the rows are read.
class RowWalk {
  public:
    explicit RowWalk(dataset::DataSet &ds) : ds_(ds), saved_(ds.recNo()) { ds_.disableControls(); }
    ~RowWalk() {
        if (saved_ >= 0 && saved_ < ds_.recordCount())
            ds_.moveTo(saved_);
        ds_.enableControls();
    }
    RowWalk(const RowWalk &) = delete;
    RowWalk &operator=(const RowWalk &) = delete;

  private:
    dataset::DataSet &ds_;
    int saved_;
};

class Paginator {
  public:
    Paginator(const Layout &layout, const QDateTime &printedAt)
        : layout_(layout), date_(printedAt.toString(QStringLiteral("dd/MM/yyyy"))),
          dateTime_(printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))),
          limit_(layout.page.pageSize().height() - layout.page.bottom) {
        doc_.name = layout.name;
        doc_.page = layout.page;
    }

    Document run() {
        dataset::DataSet *ds = layout_.detail.data;
        const bool hasRows = ds && ds->isActive() && !ds->isEmpty();
        if (!hasRows && !layout_.detail.printWhenEmpty)
            return std::move(doc_);
        newPage();
        if (hasRows)
            rows(*ds);
        if (layout_.summary) {
            makeRoom(layout_.summary->height);
            place(*layout_.summary);
        }
        return std::move(doc_);
    }

  private:
    void rows(dataset::DataSet &ds) {
        const DetailBand &detail = layout_.detail;
        // Resolved once: the detail's fields are read on every row.
        std::vector<dataset::Field *> fields;
        for (const Element &e : detail.elements)
            fields.push_back(e.kind == ElementKind::DataText ? &(e.data ? e.data : &ds)->fieldByName(e.text)
                                                             : nullptr);
        RowWalk walk(ds);
        for (ds.first(); !ds.eof(); ds.next()) {
            makeRoom(detail.height);
            for (size_t i = 0; i < detail.elements.size(); ++i)
                placeElement(detail.elements[i], fields[i]);
            advance(detail.height);
        }
    }

    void newPage() {
        const size_t previous = page_ ? page_->items.size() : 0;
        doc_.pages.emplace_back();
        page_ = &doc_.pages.back();
        page_->items.reserve(previous); // pages of a listing hold about as many items as the last
        y_ = layout_.page.top;
        if (layout_.pageHeader)
            place(*layout_.pageHeader);
        if (doc_.pages.size() == 1 && layout_.title)
            place(*layout_.title);
        bodyEmpty_ = true;
    }

    // A band taller than a whole page still prints, alone under the header, rather than forever.
    void makeRoom(double height) {
        if (y_ + height > limit_ + Tolerance && !bodyEmpty_)
            newPage();
    }

    void place(const Band &band) {
        for (const Element &e : band.elements)
            placeElement(e, e.kind == ElementKind::DataText ? dataField(e) : nullptr);
        advance(band.height);
    }

    void advance(double height) {
        y_ += height;
        bodyEmpty_ = false;
    }

    dataset::Field *dataField(const Element &e) const {
        dataset::DataSet *ds = e.data ? e.data : layout_.detail.data;
        return ds ? &ds->fieldByName(e.text) : nullptr;
    }

    void placeElement(const Element &e, const dataset::Field *field) {
        Item item;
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
            item.text = QString::number(doc_.pages.size());
            break;
        }
        page_->items.push_back(std::move(item));
    }

    int pictureIndex(const Element &e) {
        auto [it, added] = pictures_.try_emplace(&e, int(doc_.pictures.size()));
        if (added)
            doc_.pictures.push_back(e.picture);
        return it->second;
    }

    const Layout &layout_;
    const QString date_, dateTime_;
    const double limit_;
    Document doc_;
    Page *page_ = nullptr;
    double y_ = 0;
    bool bodyEmpty_ = true;
    std::unordered_map<const Element *, int> pictures_;
};

} // namespace

Document paginate(const Layout &layout, const QDateTime &printedAt) {
    return Paginator(layout, printedAt).run();
}

} // namespace report
