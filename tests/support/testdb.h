#pragma once
// The databases every engine and computation test runs against: a fresh SQLite file and a fresh
// schema on the PostgreSQL server that ./test starts (reached through libpq's PG* environment).
// Set RELATORIOS_SEM_PG=1 to leave PostgreSQL out of a quick local run.

#include "engine/sql/connection.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace testdb {

// One test database. open() may be called several times: each call is a new connection to the same data.
class TestDb {
public:
    virtual ~TestDb() = default;
    virtual QString name() const = 0;
    virtual std::unique_ptr<sql::Connection> open() = 0;
};

std::unique_ptr<TestDb> sqlite();
std::unique_ptr<TestDb> postgres(); // a new schema, dropped when the TestDb is destroyed

// Adds one QtTest data row per engine: "sqlite" and "postgres" (a QString column named "engine").
void addEngineRows();
// The TestDb of the current data row (call inside a data-driven test function).
std::unique_ptr<TestDb> fromRow();

} // namespace testdb
