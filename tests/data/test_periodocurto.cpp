// A short period beside the days a table has rows for: then SQLite reads the period through its date
// index. PostgreSQL always decides itself.
#include "data/periodocurto.h"

#include "testdb.h"

#include <QTest>

namespace {

class TestPeriodoCurto : public QObject {
    Q_OBJECT
private slots:
    void shortAgainstTheTablesDays_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<bool>("curto");
        // The table runs from 01/01/2024 to 30/12/2025: 730 days, an eighth of them 91 days.
        const struct {
            const char *name;
            QDate inicio, fim;
            bool curto;
        } cases[] = {
            {"um dia", {2025, 6, 10}, {2025, 6, 10}, true},
            {"um mês", {2025, 6, 1}, {2025, 6, 30}, true},
            {"91 dias", {2025, 1, 1}, {2025, 4, 1}, true},
            {"92 dias", {2025, 1, 1}, {2025, 4, 2}, false},
            {"um ano", {2025, 1, 1}, {2025, 12, 31}, false},
            // Only the days the table has count: a long period that overlaps it by a week is short.
            {"além do fim", {2025, 12, 24}, {2027, 12, 31}, true},
            {"tudo", {2000, 1, 1}, {2099, 12, 31}, false},
            {"data inválida", {}, {2025, 1, 31}, false},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &c : cases)
                QTest::addRow("%s %s", engine, c.name)
                    << QString::fromLatin1(engine) << c.inicio << c.fim
                    << (c.curto && QLatin1String(engine) == QLatin1String("sqlite"));
    }
    void shortAgainstTheTablesDays() {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(bool, curto);
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript("CREATE TABLE pdv1 (numero INTEGER, data DATE)");
        QVERIFY(!periodoCurto(*c, "pdv1", "data", {2025, 6, 1}, {2025, 6, 30})); // no rows yet
        c->execute("INSERT INTO pdv1 (numero, data) VALUES (1, ?), (2, ?), (3, ?)",
                   {QDate(2025, 12, 30), QDate(2024, 1, 1), QDate(2025, 3, 3)});
        QCOMPARE(periodoCurto(*c, "pdv1", "data", inicio, fim), curto);
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestPeriodoCurto)
#include "test_periodocurto.moc"
