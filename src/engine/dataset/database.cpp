/*
 * Runs statements for the data sets, first writing every table's posted rows. Tables register
 * through addPending and leave the list when they write.
 */
#include "database.h"

#include "table.h"

#include <algorithm>

namespace dataset {

std::unique_ptr<sql::Cursor> Database::query(std::string_view sql, const sql::Params &params) {
    flushPending();
    return connection_->query(sql, params);
}

int64_t Database::execute(std::string_view sql, const sql::Params &params) {
    flushPending();
    return connection_->execute(sql, params);
}

void Database::executeScript(std::string_view sql) {
    flushPending();
    connection_->executeScript(sql);
}

// The loop ends only because each writePending call removes its table from pending_; it takes the
// last entry each time.
void Database::flushPending() {
    while (!pending_.empty()) {
        Table *t = pending_.back();
        t->writePending(); // removes itself
    }
}

void Database::addPending(Table *t) {
    if (std::find(pending_.begin(), pending_.end(), t) == pending_.end())
        pending_.push_back(t);
}

void Database::removePending(Table *t) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), t), pending_.end());
}

} // namespace dataset
