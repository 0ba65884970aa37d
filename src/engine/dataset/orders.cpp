/*
 * Compares values and rows for ordering. compareValues ranks two variants. RowOrder resolves each
 * sort key's field once, then compares store rows key by key, reading stored columns directly and
 * other fields through a RowScope. sort and insertionPoint both rest on compare, so a view sorted
 * by one and extended by the other keeps one order.
 */
#include "orders.h"

#include "dataset.h"

#include <algorithm>

namespace dataset {

int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Numbers of any type compare as doubles, so 2 comes before 10, though as text "10" sorts
    // first.
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    // Mixed kinds, such as a number against a text, fall back to comparing text.
    return QString::compare(a.toString(), b.toString(),
                            caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

RowOrder::RowOrder(const DataSet &ds, const std::vector<SortKey> &keys) : ds_(ds) {
    for (const auto &k : keys)
        keys_.emplace_back(&ds.fieldByName(k.field), k);
}

int RowOrder::compare(size_t a, size_t b) const {
    for (const auto &[f, k] : keys_) {
        int c = 0;
        if (f->kind() == FieldKind::Data) {
            // Stored values are compared in the columns, without making variants (sorting is hot).
            const Column &col = ds_.column(f->column());
            const bool na = col.isNull(a), nb = col.isNull(b);
            // Null sorts before any value, as in compareValues; two nulls are equal.
            if (na || nb) {
                c = na == nb ? 0 : (na ? -1 : 1);
            } else if (col.type() == sql::ColumnType::Text) {
                if (k.caseInsensitive)
                    c = QString::compare(col.textAt(a), col.textAt(b), Qt::CaseInsensitive);
                else {
                    // Case-sensitive text compares the UTF-8 bytes, with no QString made per row.
                    const auto x = col.utf8At(a), y = col.utf8At(b);
                    c = x < y ? -1 : (x > y ? 1 : 0);
                }
            } else if (col.type() == sql::ColumnType::Float) {
                const double x = col.floatAt(a), y = col.floatAt(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                const int64_t x = col.intAt(a), y = col.intAt(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            }
        } else {
            // A field not stored in a column is read by scoping the row to a, then to b; each
            // scope ends before the next begins, so the scoped row is restored both times.
            QVariant x, y;
            {
                DataSet::RowScope s(ds_, a);
                x = f->value();
            }
            {
                DataSet::RowScope s(ds_, b);
                y = f->value();
            }
            c = compareValues(x, y, k.caseInsensitive);
        }
        // The first key that differs decides; descending flips its sign.
        if (c != 0)
            return k.descending ? -c : c;
    }
    return 0;
}

int RowOrder::compareWith(size_t row, const std::vector<QVariant> &values) const {
    DataSet::RowScope scope(ds_, row);
    // Only as many leading keys as there are values count, so values for a prefix of the keys give
    // 0 on any row matching that prefix.
    for (size_t i = 0; i < values.size() && i < keys_.size(); ++i) {
        const int c = compareValues(keys_[i].first->value(), values[i], keys_[i].second.caseInsensitive);
        if (c != 0)
            return keys_[i].second.descending ? -c : c;
    }
    return 0;
}

void RowOrder::sort(std::vector<uint32_t> &rows) const {
    if (keys_.empty())
        return;
    const auto less = [&](uint32_t a, uint32_t b) { return compare(a, b) < 0; };
    // Rows often come from SQL already in this order (a detail whose keys its master fixes): one pass to
    // see it costs far less than sorting.
    if (std::is_sorted(rows.begin(), rows.end(), less))
        return;
    std::stable_sort(rows.begin(), rows.end(), less);
}

size_t RowOrder::insertionPoint(const std::vector<uint32_t> &rows, uint32_t row) const {
    if (keys_.empty())
        return rows.size();
    // The rows must already be in this order. Equal keys rank by store row number, so with equals
    // at rows 3 and 7, a new row 5 goes between them.
    auto at = std::partition_point(rows.begin(), rows.end(), [&](uint32_t r) {
        const int c = compare(r, row);
        return c < 0 || (c == 0 && r < row);
    });
    return size_t(at - rows.begin());
}

} // namespace dataset
