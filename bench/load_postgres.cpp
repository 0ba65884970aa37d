// Creates the shop schema and a demo shop on the PostgreSQL server of the PG* environment.
// Usage: bench_load_postgres RECEIPTS
#include "demo/demo.h"
#include "data/schema.h"

#include <QDate>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    DemoOptions o;
    o.receipts = argc > 1 ? std::atoi(argv[1]) : 20000;
    o.today = QDate::currentDate();
    auto db = sql::openPostgresFromEnvironment();
    schema::createShopSchema(*db);
    createDemoShop(*db, o);
    db->executeScript("ANALYZE");
    std::printf("%d receitas carregadas\n", o.receipts);
    return 0;
}
