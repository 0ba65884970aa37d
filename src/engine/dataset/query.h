#pragma once
// A query: a data set whose rows come from a SQL text set at run time, with bound parameters.

#include "database.h"
#include "dataset.h"

namespace dataset {

class Query : public DataSet {
public:
    Query(QString name, Database &db) : DataSet(std::move(name)), db_(db) {}
    void setSql(std::string sql, sql::Params params = {}) {
        sql_ = std::move(sql);
        params_ = std::move(params);
    }
    const std::string &sql() const { return sql_; }
    const sql::Params &params() const { return params_; }
    // Runs the SQL text as a statement that returns no rows (a script when it holds several and no
    // parameters).
    int64_t execSql();
    Database &database() const { return db_; }

protected:
    void loadRows() override;
    bool editable() const override { return false; }

private:
    Database &db_;
    std::string sql_;
    sql::Params params_;
};

// An in-memory result set, made from a field list; emptied, searched, appended and edited in memory.
class MemTable : public DataSet {
public:
    MemTable(QString name, std::vector<FieldSpec> fields)
        : DataSet(std::move(name)), specs_(std::move(fields)) {}
    const std::vector<FieldSpec> &fieldSpecs() const { return specs_; }
    // Its rows exist only here: a refresh keeps them and just shows them again.
    void refresh() override {
        if (!isActive())
            return;
        post();
        rebuildView(true);
    }

protected:
    void loadRows() override { defineColumns(specs_); }

private:
    std::vector<FieldSpec> specs_;
};

} // namespace dataset
