// DDL of the shop and local tables for both engines, from the definitions of shop_tables.cpp and
// local_tables.cpp, following the storage contract (so that a database written by the other programs of
// the suite opens as it is).
#include "schema.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <optional>

namespace schema {

namespace {

bool sameName(const char *a, const char *b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::string lower(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return r;
}

std::string columnType(const FieldDef &f, sql::Dialect d) {
    const bool pg = d == sql::Dialect::PostgreSQL;
    if (f.autoIncrement)
        return pg ? "SERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    switch (f.type) {
    case sql::ColumnType::Integer:
        return "INTEGER";
    case sql::ColumnType::Float:
        return pg ? "DOUBLE PRECISION" : "DOUBLE";
    case sql::ColumnType::Text:
        if (f.memo || f.size <= 0)
            return "TEXT";
        return "VARCHAR(" + std::to_string(f.size) + ")";
    case sql::ColumnType::Boolean:
        return "BOOLEAN";
    case sql::ColumnType::Date:
        return "DATE";
    case sql::ColumnType::Time:
        return "TIME";
    case sql::ColumnType::DateTime:
        return "TIMESTAMP";
    case sql::ColumnType::Unknown:
        break;
    }
    throw sql::Error(std::string("Campo sem tipo no esquema: ") + f.name);
}

// The SQL name of an index: the logical names repeat across tables ("numero", "descricao"), while both
// engines want index names unique in the database (PostgreSQL: in the schema).
std::string indexName(const TableDef &t, const IndexDef &i) {
    return std::string(t.name) + "_" + i.name;
}

bool hasColumn(const std::vector<QString> &columns, const char *field) {
    return std::any_of(columns.begin(), columns.end(), [&](const QString &c) {
        return c.compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
    });
}

// Within the caller's transaction when one is open (the demo shop made anew on a server in one).
void createMissing(sql::Connection &db, const std::vector<TableDef> &tables) {
    std::optional<sql::Transaction> tr;
    if (!db.inTransaction())
        tr.emplace(db);
    for (const TableDef &t : tables) {
        const std::vector<QString> existing = db.tableColumns(QString::fromLatin1(t.name));
        if (existing.empty()) {
            db.executeScript(createTableSql(t, db.dialect()));
            for (const std::string &s : createIndexSql(t, db.dialect()))
                db.executeScript(s);
            continue;
        }
        // A table written by another program stays as it is; only our named orders are added, and only
        // where it has the fields they order by.
        const std::vector<std::string> sqls = createIndexSql(t, db.dialect());
        for (size_t i = 0; i < t.indexes.size(); ++i) {
            const IndexDef &idx = t.indexes[i];
            const bool fieldsThere = std::all_of(idx.parts.begin(), idx.parts.end(), [&](const IndexPart &p) {
                return hasColumn(existing, p.field);
            });
            if (fieldsThere &&
                !db.hasIndex(QString::fromLatin1(t.name), QString::fromStdString(indexName(t, idx))))
                db.executeScript(sqls[i]);
        }
    }
    if (tr)
        tr->commit();
}

} // namespace

const FieldDef *TableDef::field(const char *n) const {
    for (const FieldDef &f : fields)
        if (sameName(f.name, n))
            return &f;
    return nullptr;
}

const IndexDef *TableDef::index(const char *n) const {
    for (const IndexDef &i : indexes)
        if (sameName(i.name, n))
            return &i;
    return nullptr;
}

static const TableDef *findIn(const std::vector<TableDef> &tables, const char *name) {
    for (const TableDef &t : tables)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

const TableDef *findShopTable(const char *name) {
    return findIn(shopTables(), name);
}
const TableDef *findLocalTable(const char *name) {
    return findIn(localTables(), name);
}

std::string sqlName(std::string_view name, sql::Dialect dialect) {
    return '"' + (dialect == sql::Dialect::PostgreSQL ? lower(name) : std::string(name)) + '"';
}

std::string createTableSql(const TableDef &table, sql::Dialect dialect, Lifetime lifetime) {
    std::string s = std::string(lifetime == Lifetime::Temporary ? "CREATE TEMPORARY TABLE" : "CREATE TABLE") +
                    " IF NOT EXISTS " + sqlName(table.name, dialect) + " (";
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef &f = table.fields[i];
        if (i)
            s += ", ";
        s += sqlName(f.name, dialect) + " " + columnType(f, dialect);
    }
    return s + ")";
}

std::vector<std::string> createIndexSql(const TableDef &table, sql::Dialect dialect) {
    std::vector<std::string> out;
    for (const IndexDef &i : table.indexes) {
        std::string s = "CREATE INDEX IF NOT EXISTS " + sqlName(indexName(table, i), dialect) + " ON " +
                        sqlName(table.name, dialect) + " (";
        for (size_t p = 0; p < i.parts.size(); ++p) {
            if (p)
                s += ", ";
            s += sqlName(i.parts[p].field, dialect) + (i.parts[p].descending ? " DESC" : "");
        }
        out.push_back(s + ")");
    }
    return out;
}

void createShopSchema(sql::Connection &db) {
    createMissing(db, shopTables());
}

void ensureLocalSchema(sql::Connection &db) {
    createMissing(db, configurationTables());
    // A scratch table of an older local.db stays in the file, unused: the temporary one of the same name
    // hides it from this connection.
    for (const TableDef &t : scratchTables()) {
        db.executeScript(createTableSql(t, db.dialect(), Lifetime::Temporary));
        for (const std::string &s : createIndexSql(t, db.dialect()))
            db.executeScript(s);
    }
}

} // namespace schema
