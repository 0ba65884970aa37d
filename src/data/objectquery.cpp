#include "objectquery.h"

void ObjectQuery::loadRows() {
    auto cursor = database().query(sql().toStdString(), params());
    appendFrom(*cursor, Repeated::LastWins);
}
