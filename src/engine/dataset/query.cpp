/*
 * loadRows appends the rows of the SQL query; execSql runs a multi-statement text without
 * parameters as a script.
 */
#include "query.h"

namespace dataset {

void Query::loadRows() {
    auto cursor = db_.query(sql_, params_);
    appendFrom(*cursor);
}

int64_t Query::execSql() {
    if (params_.empty() && sql::splitScript(sql_).size() > 1) {
        db_.executeScript(sql_);
        return 0;
    }
    return db_.execute(sql_, params_);
}

} // namespace dataset
