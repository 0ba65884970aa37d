/*
 * Turns key values into text and finds source rows by it. appendKeyPart writes one value so that
 * numbers agree by value and dates by day, and keyText and rowKeyText join the parts. find and
 * findInteger build their hash on first use by visiting every held row under a RowScope, keeping
 * the first row of each key. The hashes live in mutable members until clear(), so lookups stay
 * const.
 */
#include "lookupindex.h"

#include "dataset.h"

#include <algorithm>

namespace dataset {

namespace {

void appendKeyPart(QString &out, const QVariant &v) {
    // A separator goes before every part but the first, so the parts of several key fields stay
    // apart.
    if (!out.isEmpty())
        out += QChar(0x1f);
    if (v.isNull()) {
        // Null writes a one-character marker in place of a value.
        out += QChar(0x1);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        out += v.toBool() ? QLatin1Char('1') : QLatin1Char('0');
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out += QString::number(v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // A whole double is written as an integer, so 12.0 gives "12" like the integer 12; 12.5
        // keeps 17 significant digits and gives "12.5".
        if (d == double(qint64(d)))
            out += QString::number(qint64(d));
        else
            out += QString::number(d, 'g', 17);
        break;
    }
    case QMetaType::QDate:
        // Dates key by their Julian day number.
        out += QString::number(v.toDate().toJulianDay());
        break;
    default:
        out += v.toString();
    }
}

// The key text of the fields named, at the data set's active row.
QString rowKeyText(const DataSet &ds, const QStringList &fields) {
    QString k;
    for (const QString &f : fields)
        appendKeyPart(k, ds.fieldByName(f).value());
    return k;
}

} // namespace

QString LookupIndex::nameOf(const QStringList &keyFields) {
    return keyFields.join(QLatin1Char(';')).toLower();
}

QString LookupIndex::keyText(const std::vector<QVariant> &values) {
    QString k;
    for (const auto &v : values)
        appendKeyPart(k, v);
    return k;
}

QString LookupIndex::keyText(const std::vector<const Field *> &fields) {
    QString k;
    for (const Field *f : fields)
        appendKeyPart(k, f->value());
    return k;
}

long long LookupIndex::find(const DataSet &ds, const QString &name, const QStringList &keyFields,
                            const QString &key) const {
    auto it = indexes_.find(name);
    if (it == indexes_.end()) {
        QHash<QString, long long> index;
        // An inactive set gets an empty index, cached like any other until clear().
        const size_t held = ds.isActive() ? ds.heldRows() : 0;
        index.reserve(qsizetype(held));
        for (size_t r = 0; r < held; ++r) {
            if (!ds.holdsRow(r))
                continue;
            DataSet::RowScope scope(ds, r);
            const QString k = rowKeyText(ds, keyFields);
            // Only the first held row with a key is kept, so a duplicate key resolves to the
            // earliest row in stored order.
            if (!index.contains(k))
                index.insert(k, (long long)r);
        }
        it = indexes_.insert(name, std::move(index));
    }
    return it->value(key, -1);
}

long long LookupIndex::findInteger(const DataSet &ds, const QString &keyField, qint64 key) const {
    // The field name is compared exactly, so letter case counts here, unlike the names nameOf
    // gives.
    auto it = std::find_if(integerIndexes_.begin(), integerIndexes_.end(),
                           [&keyField](const auto &index) { return index.first == keyField; });
    if (it == integerIndexes_.end()) {
        QHash<qint64, long long> index;
        const size_t held = ds.isActive() ? ds.heldRows() : 0;
        index.reserve(qsizetype(held));
        const Field &k = ds.fieldByName(keyField);
        for (size_t r = 0; r < held; ++r) {
            if (!ds.holdsRow(r))
                continue;
            DataSet::RowScope scope(ds, r);
            // Rows whose key is null are left out, so no integer key finds them.
            if (!k.isNull() && !index.contains(k.asInteger()))
                index.insert(k.asInteger(), (long long)r);
        }
        integerIndexes_.emplace_back(keyField, std::move(index));
        it = integerIndexes_.end() - 1;
    }
    return it->second.value(key, -1);
}

} // namespace dataset
