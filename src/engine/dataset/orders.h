#pragma once
// The orders of a data set's rows: the sort keys of a named order, the comparison of values, and the
// comparison of two rows by the current order's keys (sorting, key search, placing a posted record).

#include <QString>
#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

namespace dataset {

class DataSet;
class Field;

struct SortKey {
    QString field;
    bool descending = false;
    bool caseInsensitive = false;
};

// A named order of the rows (an index of a table, or an order the program defines).
struct IndexOrder {
    QString name;
    std::vector<SortKey> keys;
};

// -1, 0 or 1: null before any value, numbers by value, dates by day, anything else as text.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive);

// A data set's sort keys with their fields found; compares the data set's store rows by them.
class RowOrder {
public:
    // Throws when a key names no field of the data set.
    RowOrder(const DataSet &ds, const std::vector<SortKey> &keys);
    bool empty() const { return keys_.empty(); }
    // -1, 0 or 1 for two store rows.
    int compare(size_t a, size_t b) const;
    // -1, 0 or 1 for a store row against values of the leading keys (as many as there are values).
    int compareWith(size_t row, const std::vector<QVariant> &values) const;
    // Sorts store rows, rows of equal keys staying in the order given.
    void sort(std::vector<uint32_t> &rows) const;
    // Where a store row goes among rows in this order: after its equals stored before it.
    size_t insertionPoint(const std::vector<uint32_t> &rows, uint32_t row) const;

private:
    const DataSet &ds_;
    std::vector<std::pair<Field *, SortKey>> keys_;
};

} // namespace dataset
