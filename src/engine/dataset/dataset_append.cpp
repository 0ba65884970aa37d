// DataSet: appending a SQL result's rows to the columns, the path every query's rows take on opening.
#include "dataset.h"

#include "prefetch.h"

#include <QSet>

namespace dataset {

namespace {

// The result's columns without those named in `hidden` (lower case) and, when asked, without those a
// later column repeats.
class HidingCursor final : public sql::Cursor {
public:
    HidingCursor(sql::Cursor &in, QSet<QString> hidden, bool lastWins) : in_(in) {
        for (int c = in.columnCount() - 1; c >= 0; --c) {
            const QString name = in.columnName(c).toLower();
            if (hidden.contains(name))
                continue;
            if (lastWins)
                hidden.insert(name);
            shown_.insert(shown_.begin(), c);
        }
    }
    bool hidesAny() const { return int(shown_.size()) != in_.columnCount(); }
    int columnCount() const override { return int(shown_.size()); }
    QString columnName(int c) const override { return in_.columnName(at(c)); }
    sql::ColumnType columnType(int c) const override { return in_.columnType(at(c)); }
    bool next() override { return in_.next(); }
    bool isNull(int c) const override { return in_.isNull(at(c)); }
    sql::ColumnType valueType(int c) const override { return in_.valueType(at(c)); }
    int64_t intValue(int c) const override { return in_.intValue(at(c)); }
    double floatValue(int c) const override { return in_.floatValue(at(c)); }
    std::string_view textValue(int c) const override { return in_.textValue(at(c)); }

private:
    int at(int c) const { return shown_[size_t(c)]; }
    sql::Cursor &in_;
    std::vector<int> shown_;
};

} // namespace

bool DataSet::declaresDerived(const QString &name) const {
    for (const auto &[n, def] : lookupDefs_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    for (const auto &[n, calc] : calcDefs_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DataSet::appendFrom(sql::Cursor &result, Repeated repeated) {
    QSet<QString> derived;
    for (const auto &[n, def] : lookupDefs_)
        derived.insert(n.toLower());
    for (const auto &[n, calc] : calcDefs_)
        derived.insert(n.toLower());
    HidingCursor hiding(result, std::move(derived), repeated == Repeated::LastWins);
    sql::Cursor &source = hiding.hidesAny() ? static_cast<sql::Cursor &>(hiding) : result;
    const int n = source.columnCount();
    // The design's type of a column where it declares one, else the driver's. Where they differ, each
    // value is read by its own kind: a date another program keeps as text in a column it declared INTEGER.
    std::vector<sql::ColumnType> declared(static_cast<size_t>(n));
    std::vector<bool> byValue(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        declared[size_t(c)] = declaredTypes_.value(source.columnName(c).toLower(), source.columnType(c));
        byValue[size_t(c)] = declared[size_t(c)] != source.columnType(c);
    }
    PrefetchCursor cursor(source, std::move(byValue));
    // A fresh read takes this result's names and types: one query object runs many texts.
    if (storedRows() == 0 || int(columns_.size()) != n) {
        std::vector<FieldSpec> specs;
        for (int c = 0; c < n; ++c)
            specs.push_back({cursor.columnName(c), declared[size_t(c)], 0});
        defineColumns(specs);
    }
    // A column of undeclared type (an expression) takes the type of its first value that is not null.
    std::vector<bool> undecided(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        undecided[size_t(c)] =
            declared[size_t(c)] == sql::ColumnType::Unknown && columns_[size_t(c)].size() == 0;
    while (cursor.next()) {
        for (int c = 0; c < n; ++c) {
            Column &col = columns_[size_t(c)];
            if (cursor.isNull(c)) {
                col.appendNull();
                continue;
            }
            sql::ColumnType t = declared[size_t(c)];
            if (t == sql::ColumnType::Unknown) {
                t = cursor.valueType(c);
                if (undecided[size_t(c)]) {
                    undecided[size_t(c)] = false;
                    if (t != col.type()) {
                        Column typed(t);
                        for (size_t r = 0; r < col.size(); ++r)
                            typed.appendNull();
                        col = std::move(typed);
                    }
                }
            }
            // Text the column converts by its type: dates and times, a boolean written as "true", "T" or
            // "1", a number another program keeps as text.
            if (cursor.valueType(c) == sql::ColumnType::Text) {
                col.appendText(cursor.textValue(c));
                continue;
            }
            switch (t) {
            case sql::ColumnType::Integer:
                col.appendInt(cursor.intValue(c));
                break;
            case sql::ColumnType::Boolean:
                col.appendInt(cursor.intValue(c) != 0);
                break;
            case sql::ColumnType::Float:
                col.appendFloat(cursor.floatValue(c));
                break;
            default:
                col.appendText(cursor.textValue(c));
            }
        }
    }
    for (int c = 0; c < n; ++c)
        fields_[size_t(c)]->type_ = columns_[size_t(c)].type();
    ++contentVersion_;
}

} // namespace dataset
