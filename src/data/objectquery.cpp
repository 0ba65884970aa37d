/*
 * Reads a query object's rows; a repeated column name keeps the last one.
 */
#include "objectquery.h"

void ObjectQuery::loadRows() {
    auto cursor = database().query(sql(), params());
    appendFrom(*cursor, Repeated::LastWins);
}
