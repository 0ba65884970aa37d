// Writes a demo shop into the PostgreSQL server of the PG* environment, as `relatorios demo --servidor`
// does (COPY, one transaction). Usage: bench_load_postgres RECEIPTS
#include "demo/demo.h"

#include <QDate>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    DemoOptions o;
    o.receipts = argc > 1 ? std::atoi(argv[1]) : 20000;
    o.today = QDate::currentDate();
    auto db = sql::openPostgresFromEnvironment();
    createServerDemoShop(*db, o);
    std::printf("%d receitas carregadas\n", o.receipts);
    return 0;
}
