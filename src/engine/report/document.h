#pragma once
// A laid-out report: pages of placed elements in millimetres from the top-left corner of the
// sheet, with no device. Tests read it; painting it is a separate step.

#include "layout.h"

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
    PageSetup page;
    std::vector<Page> pages;
    std::vector<QImage> pictures;

    int pageCount() const { return int(pages.size()); }
    // The texts of a page, in the order they were placed.
    QStringList texts(int page) const;
    // The first text item of a page equal to the text, or null.
    const Item *findText(int page, const QString &text) const;
};

} // namespace report
