#pragma once
// A field of a data set: a stored column, a lookup into another data set, or a calculated text.
// Values are read at the data set's active row (the current record, or a row a grid is drawing).

#include "engine/dataset/column.h"
#include "engine/sql/connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace dataset {

class DataSet;
class Field;

// The display text of a field (money, three or five decimals...); the default rule when unset.
using DisplayRule = std::function<QString(const Field &)>;
// The text of a calculated field, from the other fields of the active row.
using CalcText = std::function<QString(const DataSet &)>;

enum class FieldKind { Data, Lookup, Calculated };

struct LookupDef {
    QStringList keyFields;     // fields of this data set
    DataSet *source = nullptr; // the data set looked into
    QStringList sourceKeyFields;
    QString resultField;
};

class Field {
public:
    Field(DataSet &ds, QString name, sql::ColumnType type, int column);
    Field(DataSet &ds, QString name, LookupDef lookup);
    Field(DataSet &ds, QString name, CalcText calc);

    const QString &name() const { return name_; }
    FieldKind kind() const { return kind_; }
    sql::ColumnType type() const;
    DataSet &dataSet() const { return ds_; }
    int column() const { return column_; }

    bool isNull() const;
    double asFloat() const;   // 0 when null; a text read as a number
    qint64 asInteger() const; // 0 when null
    QString asString() const; // the value as text, without a display rule (dates "dd/MM/yyyy")
    bool asBoolean() const;   // false when null
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QVariant value() const; // null QVariant when null
    // The text grids, listings and exports show.
    QString displayText() const;
    // The display text without a rule, by type: floats with up to 15 digits and ",", booleans True/False.
    QString defaultText() const;

    // Writing, in the data set's edit or insert state.
    void setValue(const QVariant &v);
    void setNull();
    void setFloat(double v);
    void setInteger(qint64 v);
    void setString(const QString &v);
    void setBoolean(bool v);
    void setDate(const QDate &v);

    // ofNumber, when given, is what the rule shows for any stored number that is not null: a column
    // then formats each of its distinct values once.
    void setDisplayRule(DisplayRule rule, NumberText ofNumber = nullptr) {
        rule_ = std::move(rule);
        ofNumber_ = ofNumber;
    }
    bool hasDisplayRule() const { return bool(rule_); }
    const LookupDef &lookup() const { return lookup_; }

private:
    friend class DataSet;
    // The lookup's source row for the active row, or -1.
    long long lookupRow() const;
    Field *lookupResult() const;
    void checkWritable() const;

    DataSet &ds_;
    QString name_;
    FieldKind kind_;
    sql::ColumnType type_ = sql::ColumnType::Text;
    int column_ = -1;
    LookupDef lookup_;
    // Read on every row shown: the source's index name, and this set's key fields once found (every
    // field object of a set is made anew together, so they never outlive each other).
    QString lookupIndexKey_;
    mutable std::vector<const Field *> lookupKeys_;
    const std::vector<const Field *> &keyFields() const;
    // The source's key and result fields, found once per opening of the source: the key when it and this
    // set's one key field both hold integers (the lookup then goes by number), else null.
    struct SourceFields {
        quint64 generation = ~quint64(0);
        int fieldCount = -1;
        const Field *first = nullptr;
        const Field *integerKey = nullptr;
        Field *result = nullptr;
    };
    const SourceFields &sourceFields() const;
    mutable SourceFields source_;
    // The text of the stored number this field shows (its own or its lookup's), when ofNumber_ gives it.
    std::optional<QString> storedNumberText() const;
    CalcText calc_;
    DisplayRule rule_;
    NumberText ofNumber_ = nullptr;
};

} // namespace dataset
