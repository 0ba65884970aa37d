// The two SQL drivers behave alike: bound values, scripts, transactions, snapshots, errors, streaming.
#include "testdb.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>

using sql::ColumnType;
using sql::Connection;
using sql::Cursor;
using sql::Params;

namespace {

// The type a reader acts on: the declared one, or the value's own for expressions.
ColumnType effectiveType(const Cursor &c, int column) {
    // An expression column has no declared type and reports Unknown; the type of the current row's
    // value is then used, so this must be called after next() has returned true.
    const ColumnType t = c.columnType(column);
    return t == ColumnType::Unknown ? c.valueType(column) : t;
}

// The view is converted with its explicit length, because a string_view need not end with a NUL
// byte.
QString text(const Cursor &c, int column) {
    const std::string_view v = c.textValue(column);
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// Reads the first column of the first row as an integer and ignores any later rows; an empty
// result throws, so a test fails loudly instead of reading a row that does not exist.
int64_t scalar(Connection &c, std::string_view sql, const Params &params = {}) {
    auto cur = c.query(sql, params);
    if (!cur->next())
        throw sql::Error("sem linhas: " + std::string(sql));
    return cur->intValue(0);
}

bool isPostgres(const Connection &c) {
    return c.dialect() == sql::Dialect::PostgreSQL;
}

// A query over the numbers 1 to 200 000.
std::string overSeries(const char *select) {
    // The recursive CTE counts g from 1 to 200000, one row per step; callers append a SELECT over
    // s to get a result large enough to test streaming.
    std::string sql = "WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 200000) ";
    sql.append(select);
    return sql;
}

} // namespace

// Every test here except postgresSettings and sqliteRefusesFiles runs once per engine row from
// testdb::addEngineRows and opens its own database for that row, so no table is carried from one
// test to the next.
class TestSql : public QObject {
    Q_OBJECT

private slots:
    void boundValuesRoundTrip_data() { testdb::addEngineRows(); }
    // Each case inserts one value into one column under a new id and reads that row back alone;
    // the check covers the declared column type, whether the value is null, and the value itself.
    void boundValuesRoundTrip() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript(
            "CREATE TABLE valores (id INTEGER, b BOOLEAN, i INTEGER, g BIGINT, f DOUBLE PRECISION, "
            "s VARCHAR(60), d DATE, t TIME, dt TIMESTAMP)");
        struct Case {
            const char *column;
            QVariant value;
            ColumnType type;
            // Booleans are expected as 1 or 0, and dates and times as text.
            QVariant expected; // null: the value reads as null
        };
        // Quotes, a semicolon, a percent sign, a question mark and non-ASCII letters would all
        // break SQL built as text; as bound values they must come back unchanged.
        const QString awkward = QStringLiteral("O'Brien; 100% ação \"já\" ?");
        const QString injection = QStringLiteral("'; drop table valores; --");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so it shows that
        // BIGINT values do not pass through a double. 2.2250738585072014e-308 is the smallest
        // normal double. QDateTime 1999-12-31 08:05:03 reads back as "1999-12-31 08:05:03", with a
        // space as separator and no fraction.
        const Case cases[] = {
            {"i", QVariant(), ColumnType::Integer, QVariant()},
            {"s", QVariant(), ColumnType::Text, QVariant()},
            {"d", QVariant(), ColumnType::Date, QVariant()},
            {"b", true, ColumnType::Boolean, 1},
            {"b", false, ColumnType::Boolean, 0},
            {"i", -42, ColumnType::Integer, -42},
            {"g", qlonglong(9007199254740993LL), ColumnType::Integer, qlonglong(9007199254740993LL)},
            {"f", 0.1, ColumnType::Float, 0.1},
            {"f", 1.0 / 3.0, ColumnType::Float, 1.0 / 3.0},
            {"f", -123456789.00000012, ColumnType::Float, -123456789.00000012},
            {"f", 2.2250738585072014e-308, ColumnType::Float, 2.2250738585072014e-308},
            {"s", awkward, ColumnType::Text, awkward},
            {"s", injection, ColumnType::Text, injection},
            {"d", QDate(2024, 2, 29), ColumnType::Date, QStringLiteral("2024-02-29")},
            {"t", QTime(23, 59, 58), ColumnType::Time, QStringLiteral("23:59:58")},
            {"dt", QDateTime(QDate(1999, 12, 31), QTime(8, 5, 3)), ColumnType::DateTime,
             QStringLiteral("1999-12-31 08:05:03")},
        };
        int id = 0;
        for (const Case &k : cases) {
            ++id;
            // A label for failure messages, such as "i = -42".
            const QByteArray what = QByteArray(k.column) + " = " + k.value.toString().toUtf8();
            const std::string col = k.column;
            // Only the column name is joined into the SQL, and it comes from the fixed case table;
            // both values are bound. execute returns the number of affected rows, 1 for this
            // insert.
            QCOMPARE(c->execute("INSERT INTO valores (id, " + col + ") VALUES (?, ?)", {id, k.value}), 1);
            auto cur = c->query("SELECT " + col + " FROM valores WHERE id = ?", {id});
            QVERIFY2(cur->next(), what);
            QVERIFY2(cur->columnType(0) == k.type, what);
            QCOMPARE(cur->isNull(0), k.expected.isNull());
            if (k.expected.isNull())
                continue;
            switch (k.type) {
            case ColumnType::Integer:
            case ColumnType::Boolean:
                QCOMPARE(cur->intValue(0), k.expected.toLongLong());
                break;
            case ColumnType::Float:
                // Doubles are compared exactly, not fuzzily, because they must survive the round
                // trip bit for bit; on failure the value is also shown as the driver's text.
                QVERIFY2(cur->floatValue(0) == k.expected.toDouble(),
                         what + " read " + text(*cur, 0).toUtf8());
                break;
            default:
                // Text, Date, Time and DateTime are compared through the driver's text form.
                QCOMPARE(text(*cur, 0), k.expected.toString());
            }
            // Each id was inserted once, so exactly one row comes back.
            QVERIFY(!cur->next());
        }
        // Every insert added one row, so the count equals the number of cases, 16.
        QCOMPARE(scalar(*c, "SELECT count(*) FROM valores"), int64_t(std::size(cases)));
    }

    void nullIsNotTrue_data() { testdb::addEngineRows(); }
    // The rows are true, false and null. IS NOT TRUE matches false and null, giving 2; "b = ?"
    // with true matches only the true row, because null never compares equal.
    void nullIsNotTrue() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript("CREATE TABLE flags (b BOOLEAN)");
        for (const QVariant &v : {QVariant(true), QVariant(false), QVariant()})
            c->execute("INSERT INTO flags VALUES (?)", {v});
        QCOMPARE(scalar(*c, "SELECT count(*) FROM flags WHERE b IS NOT TRUE"), 2);
        QCOMPARE(scalar(*c, "SELECT count(*) FROM flags WHERE b = ?", {true}), 1);
    }

    void expressionTypes_data() { testdb::addEngineRows(); }
    // These selects have no table column, so the type comes from effectiveType. Fractional seconds
    // are dropped in the text: '03:04:05.678' reads as "03:04:05". Rows marked postgresOnly are
    // skipped on other engines.
    void expressionTypes() {
        auto db = testdb::fromRow();
        auto c = db->open();
        struct Case {
            const char *sql;
            ColumnType type;
            const char *text;
            bool postgresOnly;
        };
        const Case cases[] = {
            {"SELECT 2 AS n", ColumnType::Integer, "2", false},
            {"SELECT 2.5 AS n", ColumnType::Float, "2.5", false},
            {"SELECT 'abc' AS n", ColumnType::Text, "abc", false},
            {"SELECT count(*) AS n FROM (SELECT 1 AS x UNION ALL SELECT 2) s", ColumnType::Integer, "2",
             false},
            {"SELECT TIMESTAMP '2024-01-02 03:04:05.678' AS n", ColumnType::DateTime, "2024-01-02 03:04:05",
             true},
            {"SELECT TIME '10:11:12.5' AS n", ColumnType::Time, "10:11:12", true},
            {"SELECT true AS n", ColumnType::Boolean, "1", true},
            {"SELECT 0.1::float8 AS n", ColumnType::Float, "0.1", true},
        };
        for (const Case &k : cases) {
            if (k.postgresOnly && !isPostgres(*c))
                continue;
            auto cur = c->query(k.sql);
            QVERIFY2(cur->next(), k.sql);
            QCOMPARE(cur->columnName(0), QStringLiteral("n"));
            QVERIFY2(effectiveType(*cur, 0) == k.type, k.sql);
            QCOMPARE(text(*cur, 0), QString::fromUtf8(k.text));
        }
    }

    void placeholders_data() { testdb::addEngineRows(); }
    // A ? inside a string literal, a quoted identifier or a comment is not a parameter; only a
    // bare ? takes one. For example, "SELECT 'it''s ?', ?" with {5} gives the two columns "it's ?"
    // and "5". The last case adds PostgreSQL's E'' escape strings and dollar quoting.
    void placeholders() {
        auto db = testdb::fromRow();
        auto c = db->open();
        struct Case {
            const char *sql;
            Params params;
            QStringList expected;
            bool postgresOnly;
        };
        const Case cases[] = {
            {"SELECT '?', ?", {5}, {"?", "5"}, false},
            {"SELECT 'it''s ?', ?", {5}, {"it's ?", "5"}, false},
            {"SELECT \"x?\" FROM (SELECT ? AS \"x?\") s", {"a"}, {"a"}, false},
            {"SELECT /* ? */ ? -- ?\n", {"a"}, {"a"}, false},
            {"SELECT ?, ?, ?", {"a", "b", "c"}, {"a", "b", "c"}, false},
            {"SELECT count(*) FROM (SELECT 0.1 AS x) s WHERE x = ?", {0.1}, {"1"}, false},
            {"SELECT E'\\'?', $$?$$, $t$ '? $t$, ?", {"a"}, {"'?", "?", " '? ", "a"}, true},
        };
        for (const Case &k : cases) {
            if (k.postgresOnly && !isPostgres(*c))
                continue;
            auto cur = c->query(k.sql, k.params);
            QVERIFY2(cur->next(), k.sql);
            QStringList got;
            for (int i = 0; i < cur->columnCount(); ++i)
                got << text(*cur, i);
            QCOMPARE(got, k.expected);
        }
        // A count mismatch in either direction throws: one placeholder with no value, and no
        // placeholder with one value.
        QVERIFY_THROWS_EXCEPTION(sql::Error, c->query("SELECT ?"));
        QVERIFY_THROWS_EXCEPTION(sql::Error, c->execute("SELECT 1", {1}));
    }

    void scriptsAndStatements_data() { testdb::addEngineRows(); }
    // The script splitter must not split at a semicolon that sits inside a string literal or a
    // comment, so the first row keeps its text "a;b".
    void scriptsAndStatements() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript("CREATE TABLE notas (id INTEGER, texto VARCHAR(40));\n"
                         "INSERT INTO notas VALUES (1, 'a;b'); -- comentário; com ponto e vírgula\n"
                         "INSERT INTO notas VALUES (2, 'c?d');");
        {
            auto cur = c->query("SELECT texto FROM notas ORDER BY id");
            QVERIFY(cur->next());
            QCOMPARE(text(*cur, 0), QStringLiteral("a;b"));
            QVERIFY(cur->next());
            QCOMPARE(text(*cur, 0), QStringLiteral("c?d"));
            QVERIFY(!cur->next());
        }
        QVERIFY_THROWS_EXCEPTION(sql::Error, c->executeScript("SELEC 1; INSERT INTO notas VALUES (3, 'x');"));
        // Two rows are updated, ids 1 and 2, which shows that the INSERT after the failing "SELEC"
        // in the script never ran.
        QCOMPARE(c->execute("UPDATE notas SET texto = ? WHERE id >= ?", {"z", 1}), 2);

        // The 500 prepared inserts use ids 10 to 509 and run inside one transaction.
        sql::Transaction t(*c);
        auto insert = c->prepare("INSERT INTO notas (id, texto) VALUES (?, ?)");
        for (int id = 10; id < 510; ++id)
            QCOMPARE(insert->execute({id, QString::number(id)}), 1);
        // The refused call, with one value for two placeholders, leaves the transaction usable:
        // after the commit all 500 rows are counted.
        QVERIFY_THROWS_EXCEPTION(sql::Error, insert->execute({1}));
        t.commit();
        QCOMPARE(scalar(*c, "SELECT count(*) FROM notas WHERE id >= 10"), 500);
    }

    void transactions_data() { testdb::addEngineRows(); }
    // The second connection sees only committed rows. A commit keeps 1 row; leaving the scope
    // without a commit and leaving it by an exception both roll back to 0.
    void transactions() {
        auto db = testdb::fromRow();
        auto c = db->open();
        auto other = db->open();
        c->executeScript("CREATE TABLE caixa (valor INTEGER)");
        enum class End { Commit, LeaveScope, Throw };
        const std::pair<End, int> cases[] = {{End::Commit, 1}, {End::LeaveScope, 0}, {End::Throw, 0}};
        for (const auto &[end, kept] : cases) {
            // The DELETE runs outside any transaction, so a row kept by an earlier case does not
            // count in the next one.
            c->execute("DELETE FROM caixa");
            try {
                sql::Transaction t(*c);
                QVERIFY(c->inTransaction());
                // While a Transaction is open, a second begin() throws instead of nesting.
                QVERIFY_THROWS_EXCEPTION(sql::Error, c->begin());
                c->execute("INSERT INTO caixa VALUES (?)", {7});
                if (end == End::Throw)
                    throw std::runtime_error("falha no meio");
                if (end == End::Commit)
                    t.commit();
            } catch (const std::runtime_error &) {
            }
            QVERIFY(!c->inTransaction());
            QCOMPARE(scalar(*other, "SELECT count(*) FROM caixa"), kept);
        }
        if (isPostgres(*c)) {
            // A failed statement aborts a PostgreSQL transaction: its commit must not look like a success.
            sql::Transaction t(*c);
            c->execute("INSERT INTO caixa VALUES (?)", {8});
            QVERIFY_THROWS_EXCEPTION(sql::Error,
                                     c->execute("INSERT INTO caixa VALUES (?)", {"não é número"}));
            // After the failed insert the commit throws and the transaction ends, and the other
            // connection finds no row with value 8.
            QVERIFY_THROWS_EXCEPTION(sql::Error, t.commit());
            QVERIFY(!c->inTransaction());
            QCOMPARE(scalar(*other, "SELECT count(*) FROM caixa WHERE valor = 8"), 0);
        }
    }

    // Bulk rows read back as given, escapes and nulls included, once the next command has sent them; a
    // rolled-back load leaves nothing, and a faulty row fails at the latest at the next command.
    void bulkInsert_data() { testdb::addEngineRows(); }
    void bulkInsert() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript(
            "CREATE TABLE carga (n INTEGER, texto VARCHAR(40), valor DOUBLE PRECISION, dia DATE, ok BOOLEAN)");
        // The text holds a tab, a backslash, a newline, a carriage return and a literal "\N", all
        // of which a text-based bulk format treats specially; row 7 must read back identical, and
        // "\N" must stay text, not become null.
        const QString awkward = QStringLiteral("tab\tbarra\\ nova\nlinha\r ação \\N");
        {
            sql::Transaction t(*c);
            auto bulk = c->prepareBulkInsert("carga", {"n", "texto", "valor", "dia", "ok"});
            // The loop writes 3000 rows: valor is i * 0.1, dia cycles through i % 365 days from
            // 2025-01-01, and ok is true for even i.
            for (int i = 0; i < 3000; ++i)
                bulk->execute({i, i == 7 ? awkward : QStringLiteral("linha %1").arg(i), i * 0.1,
                               QDate(2025, 1, 1).addDays(i % 365), i % 2 == 0});
            bulk->execute({QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
            // The count is the next command, so it sends the pending rows; 3000 plus the all-null
            // row gives 3001.
            QCOMPARE(scalar(*c, "SELECT count(*) FROM carga"), 3001);
            t.commit();
        }
        auto row = c->query("SELECT texto, valor, dia, ok FROM carga WHERE n = 7");
        QVERIFY(row->next());
        QCOMPARE(text(*row, 0), awkward);
        QCOMPARE(row->floatValue(1), 7 * 0.1);
        // 2025-01-01 plus 7 days is 2025-01-08, and 7 is odd, so ok reads 0.
        QCOMPARE(text(*row, 2), QStringLiteral("2025-01-08"));
        QCOMPARE(row->intValue(3), 0);
        QVERIFY(!row->next());
        QCOMPARE(scalar(*c, "SELECT count(*) FROM carga WHERE n IS NULL AND texto IS NULL AND ok IS NULL"),
                 1);
        {
            sql::Transaction t(*c);
            auto bulk = c->prepareBulkInsert("carga", {"n", "texto", "valor", "dia", "ok"});
            bulk->execute({1, QStringLiteral("desfeita"), 1.0, QDate(2025, 1, 1), true});
        }
        QCOMPARE(scalar(*c, "SELECT count(*) FROM carga WHERE texto = 'desfeita'"), 0);
        if (isPostgres(*c)) { // SQLite stores the text as it is
            sql::Transaction t(*c);
            auto bulk = c->prepareBulkInsert("carga", {"n", "texto", "valor", "dia", "ok"});
            bulk->execute({QStringLiteral("não é número"), QString(), 1.0, QDate(2025, 1, 1), true});
            // Text in the integer column fails at the commit at the latest, since the row may
            // still be waiting in the buffer until then.
            QVERIFY_THROWS_EXCEPTION(sql::Error, t.commit());
        }
    }

    void readSnapshot_data() { testdb::addEngineRows(); }
    void readSnapshot() {
        auto db = testdb::fromRow();
        auto reader = db->open();
        // In SQLite's default journal a writer waits for every reader to finish; the shop's point of sale
        // writes beside a report only in WAL mode, which is what is tested here.
        if (!isPostgres(*reader))
            reader->executeScript("PRAGMA journal_mode=WAL");
        reader->executeScript("CREATE TABLE vendas (valor INTEGER); INSERT INTO vendas VALUES (10);");
        auto writer = db->open();
        {
            // The snapshot opens a transaction. The writer's insert of 5 is visible to the writer,
            // which sees 15, but not to the reader, which still sees 10.
            sql::ReadSnapshot snapshot(*reader);
            QVERIFY(reader->inTransaction());
            QCOMPARE(scalar(*reader, "SELECT sum(valor) FROM vendas"), 10);
            QCOMPARE(writer->execute("INSERT INTO vendas VALUES (?)", {5}), 1);
            QCOMPARE(scalar(*writer, "SELECT sum(valor) FROM vendas"), 15);
            {
                // A nested snapshot starts nothing new: it still sees 10, and after it ends the
                // reader is still in the outer transaction.
                sql::ReadSnapshot nested(*reader);
                QCOMPARE(scalar(*reader, "SELECT sum(valor) FROM vendas"), 10);
            }
            QVERIFY(reader->inTransaction());
            QCOMPARE(scalar(*reader, "SELECT count(*) FROM vendas"), 1);
        }
        QVERIFY(!reader->inTransaction());
        // Once the outer snapshot ends, the reader sees the committed 15.
        QCOMPARE(scalar(*reader, "SELECT sum(valor) FROM vendas"), 15);
    }

    void errors_data() { testdb::addEngineRows(); }
    void errors() {
        auto db = testdb::fromRow();
        auto c = db->open();
        for (const char *bad : {"SELEC 1", "SELECT * FROM WHERE"}) {
            try {
                c->query(bad);
                QFAIL(bad);
            } catch (const sql::Error &e) {
                // Both engines must report "syntax error" in the message.
                QVERIFY2(std::strstr(e.what(), "syntax error"), e.what());
            }
            QVERIFY_THROWS_EXCEPTION(sql::Error, c->execute(bad));
        }
        // The fourth row overflows: the first three arrive, then next() throws and the connection recovers.
        auto cur = c->query("WITH RECURSIVE s(g) AS (SELECT 3 UNION ALL SELECT g - 1 FROM s WHERE g > 0) "
                            "SELECT abs(g - 9223372036854775807 - 1) FROM s");
        for (int row = 0; row < 3; ++row)
            QVERIFY(cur->next());
        QVERIFY_THROWS_EXCEPTION(sql::Error, cur->next());
        // The connection is still usable after the failed fetch.
        QCOMPARE(scalar(*c, "SELECT 1 + 1"), 2);
    }

    void schemaLookups_data() { testdb::addEngineRows(); }
    // Table and index names are matched without regard to case. Column names are lowercased before
    // the comparison, because PostgreSQL folds unquoted names to lower case while SQLite keeps
    // them as declared. An unknown table gives an empty list instead of an exception, and hasIndex
    // needs both the table and the index to match.
    void schemaLookups() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript(
            "CREATE TABLE Produto (codigo INTEGER, descricao VARCHAR(40), preco DOUBLE PRECISION);"
            "CREATE INDEX idx_produto_desc ON Produto (descricao);");
        QStringList columns;
        for (const QString &name : c->tableColumns(QStringLiteral("PRODUTO")))
            columns << name.toLower();
        QCOMPARE(columns, QStringList({"codigo", "descricao", "preco"}));
        QVERIFY(c->tableColumns(QStringLiteral("nao_existe")).empty());
        QVERIFY(c->hasIndex(QStringLiteral("produto"), QStringLiteral("IDX_PRODUTO_DESC")));
        QVERIFY(!c->hasIndex(QStringLiteral("produto"), QStringLiteral("idx_outro")));
        QVERIFY(!c->hasIndex(QStringLiteral("outra"), QStringLiteral("idx_produto_desc")));
    }

    void largeResultStreams_data() { testdb::addEngineRows(); }
    void largeResultStreams() {
        auto db = testdb::fromRow();
        auto c = db->open();
        auto cur = c->query(overSeries("SELECT g, g * 0.5 AS metade FROM s"));
        int64_t rows = 0, sum = 0;
        double halves = 0;
        while (cur->next()) {
            ++rows;
            sum += cur->intValue(0);
            halves += cur->floatValue(1);
        }
        QCOMPARE(rows, 200000);
        // The sum of 1 to n is n(n+1)/2 = 20000100000, and the sum of the halves is half of that,
        // 10000050000; each g * 0.5 is a multiple of 0.5 and every partial sum stays below 2^53,
        // so the double total is exact.
        QCOMPARE(sum, int64_t(200000) * 200001 / 2);
        QCOMPARE(halves, 200000.0 * 200001 / 4);
        QVERIFY(!cur->next());
        // A fully read cursor leaves the connection free for the next query.
        QCOMPARE(scalar(*c, "SELECT 3"), 3);
    }

    void cursorLeftEarly_data() { testdb::addEngineRows(); }
    // Only 10 of the 200000 rows are read before the cursor is dropped, once outside a snapshot
    // and once inside one.
    void cursorLeftEarly() {
        auto db = testdb::fromRow();
        auto c = db->open();
        for (const bool inSnapshot : {false, true}) {
            std::optional<sql::ReadSnapshot> snapshot;
            if (inSnapshot)
                snapshot.emplace(*c);
            auto cur = c->query(overSeries("SELECT g FROM s"));
            for (int row = 1; row <= 10; ++row) {
                QVERIFY(cur->next());
                QCOMPARE(cur->intValue(0), row);
            }
            // PostgreSQL carries one result at a time per connection; SQLite runs both statements.
            if (isPostgres(*c))
                QVERIFY_THROWS_EXCEPTION(sql::Error, c->query("SELECT 1"));
            else
                QCOMPARE(scalar(*c, "SELECT 1"), 1);
            QCOMPARE(c->inTransaction(), inSnapshot);
            // Dropping the cursor frees the connection without changing the transaction state: an
            // open snapshot stays open, and no transaction appears where there was none.
            cur.reset();
            QCOMPARE(scalar(*c, "SELECT 2"), 2);
            QCOMPARE(c->inTransaction(), inSnapshot);
            snapshot.reset();
            QVERIFY(!c->inTransaction());
            QCOMPARE(scalar(*c, "SELECT 3"), 3);
        }
    }

    // The connection details come from the PG environment variables, and the password from
    // PGPASSWORD as read by libpq. The options appended to the database name must not act as extra
    // connection parameters, so that connect fails too, and neither message may contain the
    // password.
    void postgresSettings() {
        if (qEnvironmentVariable("RELATORIOS_SEM_PG") == QLatin1String("1"))
            QSKIP("PostgreSQL fora desta execução");
        const QString secret = QStringLiteral("senha-errada-123");
        sql::ServerSettings ok;
        ok.host = qEnvironmentVariable("PGHOST");
        ok.port = qEnvironmentVariableIntValue("PGPORT");
        ok.database = qEnvironmentVariable("PGDATABASE");
        ok.user = qEnvironmentVariable("PGUSER");
        QCOMPARE(scalar(*sql::openPostgres(ok), "SELECT 1"), 1); // password from PGPASSWORD

        sql::ServerSettings wrongPassword = ok;
        wrongPassword.password = secret;
        sql::ServerSettings optionsInName = ok;
        optionsInName.database += QStringLiteral(" options=-csearch_path=x");
        for (const sql::ServerSettings &s : {wrongPassword, optionsInName}) {
            try {
                sql::openPostgres(s);
                QFAIL("conectou");
            } catch (const sql::Error &e) {
                const QString msg = QString::fromUtf8(e.what());
                QVERIFY2(msg.startsWith(QStringLiteral("Não foi possível conectar")), e.what());
                QVERIFY2(!msg.contains(secret), e.what());
            }
        }
    }

    // With the second argument true, a path that has no file throws; a file of 4096 'x' bytes is
    // not an SQLite database and throws as well.
    void sqliteRefusesFiles() {
        QTemporaryDir dir;
        const QString foreign = dir.filePath(QStringLiteral("texto.db"));
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY_THROWS_EXCEPTION(sql::Error, sql::openSqlite(dir.filePath(QStringLiteral("falta.db")), true));
        QVERIFY_THROWS_EXCEPTION(sql::Error, sql::openSqlite(foreign));
    }
};

// No widgets are used, so no QApplication is created.
QTEST_GUILESS_MAIN(TestSql)
#include "test_sql.moc"
