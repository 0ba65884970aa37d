/*
 * Builds the test databases behind TestDb: a SQLite file in a temporary folder, or a randomly
 * named PostgreSQL schema created on construction and dropped, with its tables, on destruction.
 * addEngineRows adds the "engine" data rows, and fromRow reads the current row's value to build
 * the matching database, so it needs that column.
 */
#include "testdb.h"

#include <QProcessEnvironment>
#include <QUuid>

namespace testdb {

namespace {

class SqliteDb final : public TestDb {
public:
    QString name() const override { return QStringLiteral("sqlite"); }
    std::unique_ptr<sql::Connection> open() override { return sql::openSqlite(dir_.filePath("loja.db")); }

private:
    QTemporaryDir dir_;
};

class PostgresDb final : public TestDb {
public:
    // Id128 yields bare hex digits; the "t_" prefix keeps the schema name starting with a letter.
    PostgresDb() : schema_("t_" + QUuid::createUuid().toString(QUuid::Id128).left(16)) {
        auto c = sql::openPostgresFromEnvironment();
        c->executeScript("CREATE SCHEMA " + schema_.toStdString());
    }
    ~PostgresDb() override {
        // Any exception is swallowed so a failed drop cannot throw out of the destructor.
        try {
            auto c = sql::openPostgresFromEnvironment();
            c->executeScript("DROP SCHEMA " + schema_.toStdString() + " CASCADE");
        } catch (...) {
        }
    }
    QString name() const override { return QStringLiteral("postgres"); }
    std::unique_ptr<sql::Connection> open() override {
        auto c = sql::openPostgresFromEnvironment();
        // search_path holds per connection, so each open() must set it again.
        c->executeScript("SET search_path TO " + schema_.toStdString());
        return c;
    }

private:
    QString schema_; // generated here, never from input
};

bool postgresWanted() {
    // Only the exact value "1" leaves PostgreSQL out.
    return qEnvironmentVariable("RELATORIOS_SEM_PG") != QLatin1String("1");
}

} // namespace

std::unique_ptr<TestDb> sqlite() {
    return std::make_unique<SqliteDb>();
}
std::unique_ptr<TestDb> postgres() {
    return std::make_unique<PostgresDb>();
}

void addEngineRows() {
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    if (postgresWanted())
        QTest::newRow("postgres") << QStringLiteral("postgres");
}

std::unique_ptr<TestDb> fromRow() {
    QFETCH(QString, engine);
    return engine == QLatin1String("postgres") ? postgres() : sqlite();
}

} // namespace testdb
