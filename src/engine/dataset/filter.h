#pragma once
// A filter is a structure (field, operator, value), never a text built from input. It runs in SQL with
// bound parameters where the data set's rows come from SQL, or in memory where it reads derived fields.

#include "engine/sql/connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace dataset {

class DataSet;

struct Filter {
    enum class Op {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        BeginsWith,
        Contains,
        IsTrue,
        IsNotTrue,  // null counts as not true
        WordSearch, // every word of the value found in one of the fields; "abc*" matches words beginning with
                    // abc
        And,
        Or,
    };
    Op op = Op::And;
    QString field;
    QStringList fields; // WordSearch
    QVariant value;
    std::vector<Filter> children; // And, Or

    static Filter compare(const QString &field, Op op, const QVariant &value) {
        return {op, field, {}, value, {}};
    }
    static Filter equal(const QString &field, const QVariant &value) {
        return compare(field, Op::Equal, value);
    }
    static Filter beginsWith(const QString &field, const QString &text) {
        return compare(field, Op::BeginsWith, text);
    }
    static Filter contains(const QString &field, const QString &text) {
        return compare(field, Op::Contains, text);
    }
    static Filter isTrue(const QString &field) { return {Op::IsTrue, field, {}, {}, {}}; }
    static Filter isNotTrue(const QString &field) { return {Op::IsNotTrue, field, {}, {}, {}}; }
    static Filter words(const QStringList &fields, const QString &pattern) {
        return {Op::WordSearch, {}, fields, pattern, {}};
    }
    static Filter all(std::vector<Filter> parts) { return {Op::And, {}, {}, {}, std::move(parts)}; }
    static Filter any(std::vector<Filter> parts) { return {Op::Or, {}, {}, {}, std::move(parts)}; }

    bool isEmpty() const { return (op == Op::And || op == Op::Or) && children.empty(); }
    // The field names the filter reads.
    QStringList fieldNames() const;
};

// True for a value of a number type (booleans included).
bool isNumber(const QVariant &v);

// True when the data set's active row passes the filter.
bool matches(const Filter &f, const DataSet &ds);

// The words of a word-search pattern, upper-cased; each may end in "*".
QStringList searchWords(const QString &pattern);

// The text with LIKE's wildcards and its escape character escaped by a backslash (LIKE ? ESCAPE '\').
QString likeEscaped(QString text);

// A SQL condition with "?" placeholders for the filter; `column` maps a field name to its SQL
// column (throws when the field is unknown, so no name from outside reaches the text).
std::string filterSql(const Filter &f, const std::function<std::string(const QString &)> &column,
                      sql::Params &params);

} // namespace dataset
