/* The physical limit: steps a query through the SQLite C API and reads every column. By default the
   sold-items query; further arguments are other queries (each with "?" for the two dates), run one after
   the other, as a report that runs several. */
#include <sqlite3.h>
#include <stdio.h>

#include "sold_items.h"

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "uso: %s ARQUIVO DE ATE [CONSULTA]...\n", argv[0]);
        return 2;
    }
    sqlite3 *db;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 3;
    }
    long rows = 0;
    double sum = 0;
    size_t bytes = 0;
    for (int q = 4; q <= (argc > 4 ? argc - 1 : 4); ++q) {
        sqlite3_stmt *st;
        if (sqlite3_prepare_v2(db, argc > 4 ? argv[q] : SOLD_ITEMS_SQL, -1, &st, NULL) != SQLITE_OK) {
            fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            return 3;
        }
        sqlite3_bind_text(st, 1, argv[2], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, argv[3], -1, SQLITE_STATIC);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    sum += (double)sqlite3_column_int64(st, c);
                    break;
                case SQLITE_FLOAT:
                    sum += sqlite3_column_double(st, c);
                    break;
                case SQLITE_TEXT:
                    sqlite3_column_text(st, c);
                    bytes += (size_t)sqlite3_column_bytes(st, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(st);
    }
    printf("%ld linhas (%g, %zu bytes de texto)\n", rows, sum, bytes);
    sqlite3_close(db);
    return 0;
}
