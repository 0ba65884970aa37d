#pragma once
// Whether a period is short beside the days a shop table has rows for. SQLite keeps no statistics of the
// shop: asked for an order, or for the rows of a key, it walks that index whole whatever the period. For a
// period that covers a small part of the table's days, reading its range of the date index and sorting it
// costs less. Always false on PostgreSQL, which weighs the two with its own statistics.

#include <QDate>

namespace sql {
class Connection;
}

// `tabela` and `coluna` are names written in the program, never input.
bool periodoCurto(sql::Connection &c, const char *tabela, const char *coluna, const QDate &inicio,
                  const QDate &fim);
