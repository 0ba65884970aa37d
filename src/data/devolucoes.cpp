/*
 * Reads every cupom14 row that has an item, in storage order (rowid in SQLite, ctid otherwise),
 * keeping each item's first quantity, since try_emplace ignores later rows.
 */
#include "devolucoes.h"

std::unordered_map<int64_t, double> qtdeDevolvidaPorItem(sql::Connection &c) {
    std::unordered_map<int64_t, double> qtde;
    auto cur = c.query(c.dialect() == sql::Dialect::SQLite
                           ? "select item, qtde_devolvida from cupom14 where item is not null order by rowid"
                           : "select item, qtde_devolvida from cupom14 where item is not null order by ctid");
    while (cur->next())
        qtde.try_emplace(cur->intValue(0), cur->floatOrZero(1));
    return qtde;
}
