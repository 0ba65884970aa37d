#include "query.h"

namespace dataset {

void Query::loadRows() {
    auto cursor = db_.query(sql_.toStdString(), params_);
    appendFrom(*cursor);
}

int64_t Query::execSql() {
    const std::string text = sql_.toStdString();
    if (params_.empty() && sql::splitScript(text).size() > 1) {
        db_.executeScript(text);
        return 0;
    }
    return db_.execute(text, params_);
}

} // namespace dataset
