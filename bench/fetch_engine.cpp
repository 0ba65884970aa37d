// Fetches the sold-items query of a period into a data set through the engine, as a whole process.
// Usage: bench_fetch_engine (sqlite FILE | postgres) FROM TO      (dates YYYY-MM-DD; postgres: PG* env)
#include "engine/dataset/database.h"
#include "engine/dataset/query.h"
#include "sold_items.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s (sqlite ARQUIVO | postgres) DE ATE\n", argv[0]);
        return 2;
    }
    const bool pg = std::strcmp(argv[1], "postgres") == 0;
    const int d = pg ? 2 : 3;
    dataset::Database db(pg ? sql::openPostgresFromEnvironment() : sql::openSqlite(argv[2], true));
    dataset::Query q(QStringLiteral("qrlistavenda"), db);
    q.setSql(SOLD_ITEMS_SQL, {QString::fromLatin1(argv[d]), QString::fromLatin1(argv[d + 1])});
    q.open();
    std::printf("%d linhas, %d campos, %.1f bytes por linha no armazenamento\n", q.recordCount(),
                q.fieldCount(), q.recordCount() ? double(q.memoryBytes()) / q.recordCount() : 0.0);
    return 0;
}
