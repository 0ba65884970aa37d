#pragma once
// A database as the data sets see it: the connection, and the tables that still hold rows posted but
// not yet written. Those are written (in one transaction per table) before any statement runs on the
// connection, so a statement never sees the database behind the data sets' backs.

#include "engine/sql/connection.h"

#include <memory>
#include <vector>

namespace dataset {

class Table;

class Database {
public:
    explicit Database(std::unique_ptr<sql::Connection> connection) : connection_(std::move(connection)) {}
    sql::Connection &connection() { return *connection_; }
    sql::Dialect dialect() const { return connection_->dialect(); }

    std::unique_ptr<sql::Cursor> query(std::string_view sql, const sql::Params &params = {});
    int64_t execute(std::string_view sql, const sql::Params &params = {});
    // Several statements separated by ";", holding no user value.
    void executeScript(std::string_view sql);

    // Writes every table's pending rows.
    void flushPending();
    void addPending(Table *t);
    void removePending(Table *t);

private:
    std::unique_ptr<sql::Connection> connection_;
    std::vector<Table *> pending_;
};

} // namespace dataset
