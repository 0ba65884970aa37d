/*
 * Test helpers that read the text items of one laid-out page. pages.at throws std::out_of_range
 * for a page outside the document, including a negative one.
 */
#include "document.h"

namespace report {

QStringList Document::texts(int page) const {
    QStringList out;
    for (const Item &item : pages.at(size_t(page)).items)
        if (item.kind == ItemKind::Text)
            out << item.text;
    return out;
}

const Item *Document::findText(int page, const QString &text) const {
    for (const Item &item : pages.at(size_t(page)).items)
        if (item.kind == ItemKind::Text && item.text == text)
            return &item;
    return nullptr;
}

} // namespace report
