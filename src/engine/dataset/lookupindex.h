#pragma once
// How lookup fields (and lookupValue) find their source rows: per list of key fields, the key text of
// each row the source holds → the first such row, in stored order. The source's filter, order and
// current record do not count: a search dialog that leaves the shared client table filtered to no record
// must not blank the client names of every report. An index is built on its first use and all are
// dropped whenever the rows change.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace dataset {

class DataSet;
class Field;

class LookupIndex {
public:
    // The name of the index on these key fields (letter case ignored).
    static QString nameOf(const QStringList &keyFields);
    // The key text of values, or of fields at their data set's active row: numbers by value (12 and
    // 12.0 agree), dates by day, texts as they are, null apart from any text.
    static QString keyText(const std::vector<QVariant> &values);
    static QString keyText(const std::vector<const Field *> &fields);

    // The first row `ds` holds whose key fields give `key`, or -1. `name` is nameOf(keyFields).
    long long find(const DataSet &ds, const QString &name, const QStringList &keyFields,
                   const QString &key) const;
    // The same for one key field that holds integers on both sides (an item or product code): the number
    // is the key, no key text is built. Lookups read one per row shown, so this is their common path.
    long long findInteger(const DataSet &ds, const QString &keyField, qint64 key) const;
    void clear() {
        indexes_.clear();
        integerIndexes_.clear();
    }

private:
    mutable QHash<QString, QHash<QString, long long>> indexes_;
    // By key field; a set serves one or two such lookups, so the names are compared, not hashed.
    mutable std::vector<std::pair<QString, QHash<qint64, long long>>> integerIndexes_;
};

} // namespace dataset
