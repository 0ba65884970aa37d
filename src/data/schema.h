#pragma once
// The tables this program reads and writes, as data: the shop tables that other programs write,
// and the local tables (configuration and scratch) in local.db. The DDL of both engines, the
// named index orders of the data sets and the schema checks all come from these definitions.

#include "engine/sql/connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace schema {

struct FieldDef {
    const char *name;
    sql::ColumnType type;
    int size = 0;               // characters, for text fields
    bool autoIncrement = false; // the table's key, assigned by the database
    bool memo = false;          // text of any length
};

struct IndexPart {
    const char *field;
    bool descending = false;
};

// A named index: an order of the table's rows that a data set can select by name.
struct IndexDef {
    const char *name;
    std::vector<IndexPart> parts;
};

struct TableDef {
    const char *name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    const FieldDef *field(const char *name) const; // letter case ignored; null when absent
    const IndexDef *index(const char *name) const; // letter case ignored; null when absent
};

// Shop tables, in the order the data module declares their fields.
const std::vector<TableDef> &shopTables();
// Local tables of local.db: path, configs and the scratch tables.
const std::vector<TableDef> &localTables();
// The configuration tables of local.db (path, configs), shared by every program of the working folder.
const std::vector<TableDef> &configurationTables();
// The scratch tables the reports empty and fill: each connection has its own (temporary tables), so two
// programs started in one working folder never mix their rows.
const std::vector<TableDef> &scratchTables();
const TableDef *findShopTable(const char *name);
const TableDef *findLocalTable(const char *name);

// A table, field or index name as SQL text: quoted with its letter case in SQLite, quoted in lower case in
// PostgreSQL (where unquoted names fold to lower case, so both spellings name the same column; the quotes
// let names such as "similar", a reserved word there, stand as columns).
std::string sqlName(std::string_view name, sql::Dialect dialect);

// CREATE TABLE text of a table for an engine (types of the storage contract); a temporary table lives
// as long as the connection and no other connection sees it.
enum class Lifetime { Permanent, Temporary };
std::string createTableSql(const TableDef &table, sql::Dialect dialect,
                           Lifetime lifetime = Lifetime::Permanent);
// CREATE INDEX texts of a table's named indexes (index names made unique per database).
std::vector<std::string> createIndexSql(const TableDef &table, sql::Dialect dialect);

// Creates the shop tables and indexes that are missing; never alters an existing table.
void createShopSchema(sql::Connection &db);
// Creates the configuration tables that are missing in local.db, and the connection's own scratch tables.
void ensureLocalSchema(sql::Connection &db);

} // namespace schema
