// Pieces shared by both drivers: type names, parameter texts, script splitting.
#include "connection.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sql {

namespace {
std::string upper(std::string_view s) {
    std::string u(s);
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return u;
}
bool has(const std::string &s, const char *what) {
    return s.find(what) != std::string::npos;
}
} // namespace

ColumnType typeFromDeclaration(std::string_view declared) {
    if (declared.empty())
        return ColumnType::Unknown;
    const std::string d = upper(declared);
    // The order of the tests decides overlapping names: "DATETIME" contains both "DATE" and
    // "TIME", and "TIMESTAMP" contains "TIME", so both are tested before "DATE" and "TIME" to come
    // out as DateTime.
    if (has(d, "BOOL"))
        return ColumnType::Boolean;
    if (has(d, "TIMESTAMP") || has(d, "DATETIME"))
        return ColumnType::DateTime;
    if (has(d, "DATE"))
        return ColumnType::Date;
    if (has(d, "TIME"))
        return ColumnType::Time;
    // Substrings catch the variants, so "BIGINT", "SMALLINT" and "INTEGER" are Integer, and "FLOA"
    // and "DOUB" cover "FLOAT8" and "DOUBLE PRECISION".
    if (has(d, "INT") || has(d, "SERIAL"))
        return ColumnType::Integer;
    if (has(d, "REAL") || has(d, "FLOA") || has(d, "DOUB") || has(d, "NUMERIC") || has(d, "DECIMAL") ||
        has(d, "MONEY"))
        return ColumnType::Float;
    if (has(d, "CHAR") || has(d, "TEXT") || has(d, "CLOB") || has(d, "MEMO"))
        return ColumnType::Text;
    return ColumnType::Unknown;
}

std::string paramText(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Every integer kind goes through toLongLong and prints in decimal.
        return std::to_string(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that reads back as the same double: 0.1 stays "0.1", so a NUMERIC on the
        // server compares equal to it.
        char buf[40];
        // 40 characters is more than the longest shortest-form text of any double.
        const auto end = std::to_chars(buf, buf + sizeof buf, v.toDouble()).ptr;
        return std::string(buf, end);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    default:
        // Any other type, strings included, uses QVariant's own text conversion.
        return v.toString().toStdString();
    }
}

std::vector<std::string> splitScript(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    // Only leading blanks are trimmed; a statement that is blank or empty, such as the gap in "a;
    // ;b", is dropped, so that input gives "a" and "b".
    auto flush = [&] {
        auto b = cur.find_first_not_of(" \t\r\n");
        if (b != std::string::npos)
            out.push_back(cur.substr(b));
        cur.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A quoted run is copied whole, so a ';' or "--" inside quotes neither splits nor starts a
        // comment; a doubled quote inside, as in 'it''s', is read as part of the text.
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j reaches the end and min keeps the copy inside the text, so
            // the rest of the script becomes part of the statement and the loop ends.
            cur.append(s.substr(i, std::min(j, s.size() - 1) - i + 1));
            i = j;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            // The comment is skipped up to its newline, the loop's ++i steps over that newline,
            // and a single '\n' is written in place of the whole comment.
            while (i < s.size() && s[i] != '\n')
                ++i;
            cur.push_back('\n');
        } else if (c == ';') {
            flush();
        } else {
            cur.push_back(c);
        }
    }
    flush();
    return out;
}

// For the table t and the columns a and b this prepares "INSERT INTO t (a, b) VALUES (?, ?)"; the
// names go in exactly as given.
std::unique_ptr<Statement> Connection::prepareBulkInsert(const std::string &table,
                                                         const std::vector<std::string> &columns) {
    std::string names, marks;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        marks += i ? ", ?" : "?";
    }
    return prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
}

} // namespace sql
