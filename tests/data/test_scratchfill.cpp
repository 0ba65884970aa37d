// Filling a scratch table: a hundred thousand rows stay in memory while the report fills them and
// reach local.db in one transaction, with one prepared insert.
#include "data/schema.h"
#include "data/scratchfill.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts what reaches the database through a connection.
struct Counts {
    // Each counter is bumped by the wrapper method of the same kind. query, beginRead and rollback
    // pass through without being counted.
    int begins = 0, commits = 0, executes = 0, prepares = 0;
    // Counts runs of prepared statements, kept apart from executes, which counts direct execute
    // and executeScript calls on the connection.
    long long statementRuns = 0;
};

// Wraps a prepared statement so each run is counted. Counts is held by reference, so it must
// outlive the statement.
class CountingStatement final : public sql::Statement {
public:
    CountingStatement(std::unique_ptr<sql::Statement> in, Counts &n) : in_(std::move(in)), n_(n) {}
    int64_t execute(const sql::Params &p) override {
        ++n_.statementRuns;
        return in_->execute(p);
    }
    int64_t lastInsertId() const override { return in_->lastInsertId(); }

private:
    std::unique_ptr<sql::Statement> in_;
    Counts &n_;
};

// Forwards every call unchanged to the wrapped connection. On the way it counts begins, commits,
// direct executes and prepares.
class CountingConnection final : public sql::Connection {
public:
    CountingConnection(std::unique_ptr<sql::Connection> in, Counts &n) : in_(std::move(in)), n_(n) {}
    sql::Dialect dialect() const override { return in_->dialect(); }
    std::unique_ptr<sql::Cursor> query(std::string_view s, const sql::Params &p) override {
        return in_->query(s, p);
    }
    int64_t execute(std::string_view s, const sql::Params &p) override {
        ++n_.executes;
        return in_->execute(s, p);
    }
    void executeScript(std::string_view s) override {
        ++n_.executes;
        in_->executeScript(s);
    }
    std::unique_ptr<sql::Statement> prepare(std::string_view s) override {
        ++n_.prepares;
        // Each prepared statement handed out is wrapped, so inserts run through it show up in
        // statementRuns.
        return std::make_unique<CountingStatement>(in_->prepare(s), n_);
    }
    void begin() override {
        ++n_.begins;
        in_->begin();
    }
    void beginRead() override { in_->beginRead(); }
    void commit() override {
        ++n_.commits;
        in_->commit();
    }
    void rollback() override { in_->rollback(); }
    bool inTransaction() const override { return in_->inTransaction(); }
    std::vector<QString> tableColumns(const QString &t) override { return in_->tableColumns(t); }
    bool hasIndex(const QString &t, const QString &i) override { return in_->hasIndex(t, i); }

private:
    std::unique_ptr<sql::Connection> in_;
    Counts &n_;
};

// Through the connection that fills it: a scratch table is that connection's own.
int countRows(sql::Connection &c) {
    // Only the count is read. The function returns -1 if the query yields no row.
    auto cur = c.query("SELECT count(*), sum(qtde) FROM rmovprod");
    return cur->next() ? int(cur->intValue(0)) : -1;
}

} // namespace

class TestScratchFill : public QObject {
    Q_OBJECT
private slots:
    void emptyingStatements_data() {
        // The expected text is compared exactly, including the trailing semicolon on some rows.
        // comissao and movcomis give the same statement, which empties both tables. A name that is
        // not a scratch table gives an empty string.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("comando");
        QTest::newRow("rmovprod") << "rmovprod"
                                  << "delete from rmovprod";
        QTest::newRow("resumoc") << "resumoc"
                                 << "delete from resumoc;";
        QTest::newRow("movabc") << "movabc"
                                << "delete from movabc";
        QTest::newRow("movfiscalnf") << "movfiscalnf"
                                     << "delete from movfiscalnf;";
        QTest::newRow("rfiscal") << "rfiscal"
                                 << "delete from rfiscal;";
        QTest::newRow("comissao") << "comissao"
                                  << "delete from comissao;delete from movcomis;";
        QTest::newRow("movcomis") << "movcomis"
                                  << "delete from comissao;delete from movcomis;";
        QTest::newRow("not a scratch table") << "path"
                                             << "";
    }
    void emptyingStatements() {
        QFETCH(QString, tabela);
        QFETCH(QString, comando);
        QCOMPARE(scratch::comandoEsvazia(tabela), comando);
    }

    void hundredThousandRowsInOneTransaction() {
        QTemporaryDir dir;
        const QString file = dir.filePath("local.db");
        Counts n;
        dataset::Database db(std::make_unique<CountingConnection>(sql::openSqlite(file), n));
        schema::ensureLocalSchema(db.connection());
        // Rows of an earlier run, to be emptied.
        db.execute("INSERT INTO rmovprod (codigo, qtde) VALUES (1, 5), (2, 5)");
        dataset::Query qrul("qrul", db);
        dataset::Table t("tblresumomovprod", db, "rmovprod");
        // The index sorts qtde descending. posiciona uses it after the fill.
        t.addIndex({"qtdemenos", {{"qtde", true, false}}});
        // Empties the two earlier rows through qrul, so the fill starts from a record count of 0.
        scratch::esvazia(qrul, {&t});
        QCOMPARE(t.recordCount(), 0);

        // Taking the counts here keeps the schema setup, the earlier insert and the emptying out
        // of the figures checked below.
        const Counts before = n;
        const int rows = 100000;
        scratch::Preenchimento p(t, {"codigo"});
        for (int i = 0; i < rows; ++i)
            p.grava({(i * 7919) % rows}, [i](dataset::DataSet &d, bool novo) {
                QVERIFY(novo);
                d.fieldByName("qtde").setFloat(i % 100);
            });
        // Key 0 was written first, at i = 0, so grava finds that row and edits it rather than
        // adding one. The row count stays at 100000.
        p.grava({0}, [](dataset::DataSet &d, bool novo) {
            QVERIFY(!novo); // the key's row is found and edited
            d.fieldByName("qtde").setFloat(1000);
        });
        // qtdemenos sorts qtde downward. The row for key 0 now holds 1000, against at most 99 for
        // any other row, so it comes first and codigo reads 0.
        p.posiciona("qtdemenos");
        QCOMPARE(t.fieldByName("codigo").asInteger(), 0LL);
        QCOMPARE(t.recordCount(), rows);
        // Nothing reached the disk while the report filled the table.
        QCOMPARE(n.begins, before.begins);
        QCOMPARE(n.statementRuns, before.statementRuns);
        // Read through the filling connection itself, the table still holds no rows before the
        // flush.
        QCOMPARE(countRows(db.connection()), 0);

        // The flush must write every pending row in one transaction. It uses one prepared
        // statement and no direct execute calls.
        db.flushPending();
        QCOMPARE(n.begins - before.begins, 1);
        QCOMPARE(n.commits - before.commits, 1);
        QCOMPARE(n.prepares - before.prepares, 1); // one insert, prepared once
        QCOMPARE(n.executes, before.executes);
        QCOMPARE(countRows(db.connection()), rows);
    }
};

QTEST_GUILESS_MAIN(TestScratchFill)
#include "test_scratchfill.moc"
