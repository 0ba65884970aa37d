/*
 * Evaluates a Filter tree against a data set's active row in memory, and turns the same tree into
 * a SQL condition with positional parameters. matches recurses through And/Or children and reads
 * fields by name. Comparison operators go through compareField, whose "unknown" result makes every
 * comparison, NotEqual included, fail on a null field or unreadable value. filterSql writes column
 * names through a callback and appends values to params in the order their placeholders appear;
 * word search has no SQL form and throws.
 */
#include "filter.h"

#include "dataset.h"

#include <QRegularExpression>

namespace dataset {

// Depth-first: the node's own field, then its field list, then each child's names; duplicates are
// kept.
QStringList Filter::fieldNames() const {
    QStringList out;
    if (!field.isEmpty())
        out << field;
    out << fields;
    for (const auto &c : children)
        out << c.fieldNames();
    return out;
}

QStringList searchWords(const QString &pattern) {
    // Uppercased, split on runs of whitespace, empties dropped: "  foo  bar* " gives "FOO" and
    // "BAR*".
    return pattern.toUpper().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool isNumber(const QVariant &v) {
    switch (v.typeId()) {
    // A boolean counts as a number, so true compares as 1.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

namespace {

// -1, 0, 1; a null field never compares (SQL's unknown), reported as 2.
int compareField(const Field &f, const QVariant &value) {
    if (f.isNull() || value.isNull())
        return 2;
    switch (f.type()) {
    case sql::ColumnType::Integer:
    case sql::ColumnType::Float:
    case sql::ColumnType::Boolean: {
        // A non-number value must parse as a C-locale double, so "12,5" yields unknown. Both sides
        // are compared as doubles, integers included.
        bool ok = isNumber(value);
        double v = ok ? value.toDouble() : value.toString().toDouble(&ok);
        if (!ok)
            return 2;
        const double x = f.asFloat();
        return x < v ? -1 : (x > v ? 1 : 0);
    }
    case sql::ColumnType::DateTime: {
        // As SQL compares them: a date alone stands for its midnight.
        QDate d;
        QTime t(0, 0);
        if (value.typeId() == QMetaType::QDateTime) {
            d = value.toDateTime().date();
            t = value.toDateTime().time();
        } else if (value.typeId() == QMetaType::QDate) {
            d = value.toDate();
        } else {
            // Text values give the date from their first ten characters, ISO first then
            // "dd/MM/yyyy", and the time from the eight characters after the separator at index
            // 10; no readable time means midnight.
            const QString s = value.toString();
            d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
            if (const QTime p = QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss")); p.isValid())
                t = p;
        }
        if (!d.isValid())
            return 2;
        // Both sides become seconds since Julian day 0, the same scale DateTime columns store.
        const qint64 x = f.asDate().toJulianDay() * 86400 + f.asTime().msecsSinceStartOfDay() / 1000;
        const qint64 y = d.toJulianDay() * 86400 + t.msecsSinceStartOfDay() / 1000;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case sql::ColumnType::Date: {
        QDate d = value.typeId() == QMetaType::QDate
                      ? value.toDate()
                      : QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        // The "dd/MM/yyyy" retry parses the whole text, not just its first ten characters.
        if (!d.isValid())
            d = QDate::fromString(value.toString(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return 2;
        const QDate x = f.asDate();
        return x < d ? -1 : (x > d ? 1 : 0);
    }
    default: {
        // Text compares case-sensitively by code unit, with the result reduced to -1, 0 or 1.
        const int c = QString::compare(f.asString(), value.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

// Whether a text holds the word (or, for "abc*", a word beginning with abc); letter case ignored.
bool holdsWord(const QString &upperText, const QString &word) {
    // The text arrives uppercased and the word comes from searchWords, so letter case already
    // matches. A bare "*" leaves an empty word, which always matches.
    const bool prefix = word.endsWith(QLatin1Char('*'));
    const QString w = prefix ? word.chopped(1) : word;
    if (w.isEmpty())
        return true;
    qsizetype from = 0;
    while ((from = upperText.indexOf(w, from)) >= 0) {
        // A hit counts only with no letter or digit just before it, and, unless the word is a
        // prefix, none just after. In "ABC-DEF", "DEF" and "DE*" match but "DE" does not.
        const bool startOk = from == 0 || !upperText.at(from - 1).isLetterOrNumber();
        const qsizetype end = from + w.size();
        const bool endOk = prefix || end == upperText.size() || !upperText.at(end).isLetterOrNumber();
        if (startOk && endOk)
            return true;
        ++from;
    }
    return false;
}

} // namespace

bool matches(const Filter &f, const DataSet &ds) {
    using Op = Filter::Op;
    switch (f.op) {
    case Op::And:
        for (const auto &c : f.children)
            if (!matches(c, ds))
                return false;
        return true;
    case Op::Or:
        for (const auto &c : f.children)
            if (matches(c, ds))
                return true;
        // An Or with no children matches, like an empty And, agreeing with filterSql's "1=1".
        return f.children.empty();
    case Op::IsTrue:
        return ds.fieldByName(f.field).asBoolean();
    case Op::IsNotTrue:
        // A null field reads as false here, so it passes IsNotTrue.
        return !ds.fieldByName(f.field).asBoolean();
    case Op::BeginsWith: {
        const Field &fl = ds.fieldByName(f.field);
        return !fl.isNull() && fl.asString().startsWith(f.value.toString(), Qt::CaseSensitive);
    }
    case Op::Contains: {
        const Field &fl = ds.fieldByName(f.field);
        return !fl.isNull() && fl.asString().contains(f.value.toString(), Qt::CaseSensitive);
    }
    case Op::WordSearch: {
        QStringList texts;
        for (const QString &name : f.fields)
            texts << ds.fieldByName(name).asString().toUpper();
        // Each word must appear in at least one of the listed fields; a pattern with no words
        // matches every row.
        for (const QString &word : searchWords(f.value.toString())) {
            bool found = false;
            for (const QString &t : texts)
                if ((found = holdsWord(t, word)))
                    break;
            if (!found)
                return false;
        }
        return true;
    }
    default: {
        const int c = compareField(ds.fieldByName(f.field), f.value);
        if (c == 2)
            return false;
        switch (f.op) {
        case Op::Equal:
            return c == 0;
        case Op::NotEqual:
            return c != 0;
        case Op::Less:
            return c < 0;
        case Op::LessOrEqual:
            return c <= 0;
        case Op::Greater:
            return c > 0;
        case Op::GreaterOrEqual:
            return c >= 0;
        default:
            return false;
        }
    }
    }
}

QString likeEscaped(QString s) {
    // Backslashes are doubled first so the escapes added after them stay single: "50%_a" becomes
    // "50\%\_a".
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('%'), QLatin1String("\\%"));
    s.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return s;
}

std::string filterSql(const Filter &f, const std::function<std::string(const QString &)> &column,
                      sql::Params &params) {
    using Op = Filter::Op;
    switch (f.op) {
    case Op::And:
    case Op::Or: {
        if (f.children.empty()) // no condition, as in memory
            return "1=1";
        std::string s = "(";
        for (size_t i = 0; i < f.children.size(); ++i) {
            if (i)
                s += f.op == Op::And ? " AND " : " OR ";
            s += filterSql(f.children[i], column, params);
        }
        return s + ")";
    }
    case Op::IsTrue:
        return "(" + column(f.field) + " IS TRUE)";
    case Op::IsNotTrue:
        return "(" + column(f.field) + " IS NOT TRUE)";
    case Op::BeginsWith:
        // BeginsWith sends "abc%" and Contains sends "%abc%", with the user's wildcard characters
        // escaped.
        params.push_back(likeEscaped(f.value.toString()) + QLatin1Char('%'));
        return "(" + column(f.field) + " LIKE ? ESCAPE '\\')";
    case Op::Contains:
        params.push_back(QLatin1Char('%') + likeEscaped(f.value.toString()) + QLatin1Char('%'));
        return "(" + column(f.field) + " LIKE ? ESCAPE '\\')";
    case Op::WordSearch:
        throw sql::Error("A busca por palavras é feita na memória");
    default: {
        // The array is indexed by the enum's value, so Equal through GreaterOrEqual must be its
        // first six values, in this order.
        static const char *ops[] = {"=", "<>", "<", "<=", ">", ">="};
        params.push_back(f.value);
        return "(" + column(f.field) + " " + ops[int(f.op)] + " ?)";
    }
    }
}

} // namespace dataset
