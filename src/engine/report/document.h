#pragma once
// A laid-out report: pages of placed elements in millimetres from the top-left corner of the
// sheet, with no device. Painting reads pages one at a time from a PageSource: a listing of any
// length is laid out page by page as it is painted (PageStream), while a Document holds every page of
// a small one for tests to read.

#include "layout.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {

enum class ItemKind { Text, Frame, Picture };

struct Item {
    ItemKind kind = ItemKind::Text;
    QRectF rect; // millimetres on the sheet
    QString text;
    Align align = Align::Left;
    FontSpec font;
    int picture = -1;   // index into Document::pictures
    bool elide = false; // painted cut short with "…" when wider than its box
};

struct Page {
    std::vector<Item> items;
};

struct Document {
    QString name;
    QString caption; // the name where empty
    PageSetup page;
    QDateTime printedAt; // what its date elements show; none for a document made by hand
    std::vector<Page> pages;
    std::vector<QImage> pictures;

    int pageCount() const { return int(pages.size()); }
    // The texts of a page, in the order they were placed.
    QStringList texts(int page) const;
    // The first text item of a page equal to the text, or null.
    const Item *findText(int page, const QString &text) const;
};

// Pages handed out one at a time, for the PDF writer, the printer and the preview.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual QString name() const = 0;
    // What users see the report called (the preview's title, the PDF's title, the print job); never empty.
    virtual QString caption() const = 0;
    virtual PageSetup setup() const = 0;
    // When the pages were laid out for printing (the PDF's creation date); may be invalid.
    virtual QDateTime printedAt() const = 0;
    virtual int pageCount() = 0;
    // Page `index` (0-based, below pageCount()); valid until the next call.
    virtual const Page &page(int index) = 0;
    // What the picture items point into.
    virtual const std::vector<QImage> &pictures() const = 0;
};

// A Document read as a PageSource; the document must outlive it.
class DocumentPages final : public PageSource {
public:
    explicit DocumentPages(const Document &doc) : doc_(doc) {}
    QString name() const override { return doc_.name; }
    QString caption() const override { return doc_.caption.isEmpty() ? doc_.name : doc_.caption; }
    PageSetup setup() const override { return doc_.page; }
    QDateTime printedAt() const override { return doc_.printedAt; }
    int pageCount() override { return doc_.pageCount(); }
    const Page &page(int index) override { return doc_.pages.at(size_t(index)); }
    const std::vector<QImage> &pictures() const override { return doc_.pictures; }

private:
    const Document &doc_;
};

} // namespace report
