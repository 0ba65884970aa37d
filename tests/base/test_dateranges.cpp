// The ready-made periods: each preset's first and last day for a given today, across month ends, a leap
// February, the turn of the year and weeks that straddle them; and the names the batch mode takes.
#include "base/dateranges.h"

#include <QSet>
#include <QTest>

using dateranges::Preset;

namespace {

// Parses a dd/MM/yyyy literal. A mistyped row comes back as an invalid QDate, which rangeOf()
// rejects at its first check instead of comparing null dates.
QDate d(const char *ddmmyyyy) {
    return QDate::fromString(QString::fromLatin1(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Checks each preset against known calendars, then against invariants over three whole years, and
// finally checks the batch names and menu captions in dateranges::presets.
class TestDateRanges : public QObject {
    Q_OBJECT
private slots:
    // Weeks here run Sunday to Saturday, and Last30Days counts today as one of its 30 days. For
    // example, on Thursday 29/02/2024 the week is Sunday 25/02 to Saturday 02/03, and 29 days back
    // from 29/02 lands on 31/01.
    void rangeOf_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // Each row fits on one line, with dates written as text. The tag names the calendar case
        // so that a failure points at it.
        auto row = [](const char *tag, const char *today, Preset p, const char *first, const char *last) {
            QTest::newRow(tag) << d(today) << p << d(first) << d(last);
        };
        // 29/02/2024 is a Thursday of a leap year.
        row("leap day: today", "29/02/2024", Preset::Today, "29/02/2024", "29/02/2024");
        row("leap day: yesterday", "29/02/2024", Preset::Yesterday, "28/02/2024", "28/02/2024");
        row("leap day: this month", "29/02/2024", Preset::ThisMonth, "01/02/2024", "29/02/2024");
        row("leap day: last month", "29/02/2024", Preset::LastMonth, "01/01/2024", "31/01/2024");
        row("leap day: week into March", "29/02/2024", Preset::ThisWeek, "25/02/2024", "02/03/2024");
        row("leap day: last 30 days", "29/02/2024", Preset::Last30Days, "31/01/2024", "29/02/2024");
        row("leap day: this year", "29/02/2024", Preset::ThisYear, "01/01/2024", "31/12/2024");
        row("after the leap day: yesterday", "01/03/2024", Preset::Yesterday, "29/02/2024", "29/02/2024");
        row("after the leap day: last month", "01/03/2024", Preset::LastMonth, "01/02/2024", "29/02/2024");
        // 01/03/2024 is a Friday whose week began on 25/02, so the week before is 18/02 to 24/02.
        row("after the leap day: last week", "01/03/2024", Preset::LastWeek, "18/02/2024", "24/02/2024");
        row("common year: last month", "01/03/2023", Preset::LastMonth, "01/02/2023", "28/02/2023");
        row("common year: yesterday", "01/03/2023", Preset::Yesterday, "28/02/2023", "28/02/2023");
        // February 2023 has 28 days, so 29 days back from 01/03 still reaches 31/01, just as it
        // does from 29/02 in the leap year.
        row("common year: last 30 days", "01/03/2023", Preset::Last30Days, "31/01/2023", "01/03/2023");
        // 01/01/2026 is a Thursday: its week began in 2025.
        row("new year: yesterday", "01/01/2026", Preset::Yesterday, "31/12/2025", "31/12/2025");
        row("new year: this week", "01/01/2026", Preset::ThisWeek, "28/12/2025", "03/01/2026");
        row("new year: last week", "01/01/2026", Preset::LastWeek, "21/12/2025", "27/12/2025");
        row("new year: last month", "01/01/2026", Preset::LastMonth, "01/12/2025", "31/12/2025");
        row("new year: last year", "01/01/2026", Preset::LastYear, "01/01/2025", "31/12/2025");
        // 31/12 is one day back from 01/01/2026, so 29 days back is 03/12/2025.
        row("new year: last 30 days", "01/01/2026", Preset::Last30Days, "03/12/2025", "01/01/2026");
        row("new year's eve: this year", "31/12/2025", Preset::ThisYear, "01/01/2025", "31/12/2025");
        // The year before 2025 is a leap year, yet its last day is still 31/12.
        row("last year was leap", "15/06/2025", Preset::LastYear, "01/01/2024", "31/12/2024");
        // The week's ends: a Sunday starts its own week, a Saturday ends it.
        row("sunday: this week", "13/12/2026", Preset::ThisWeek, "13/12/2026", "19/12/2026");
        row("sunday: last week", "13/12/2026", Preset::LastWeek, "06/12/2026", "12/12/2026");
        row("saturday: this week", "19/12/2026", Preset::ThisWeek, "13/12/2026", "19/12/2026");
        row("monday: this week", "31/03/2025", Preset::ThisWeek, "30/03/2025", "05/04/2025");
        // Month ends of 31 and 30 days.
        row("31st: this month", "31/01/2025", Preset::ThisMonth, "01/01/2025", "31/01/2025");
        row("31st: last month across the year", "31/01/2025", Preset::LastMonth, "01/12/2024", "31/12/2024");
        row("31st: last month of 28 days", "31/03/2025", Preset::LastMonth, "01/02/2025", "28/02/2025");
        row("30th: this month", "30/04/2025", Preset::ThisMonth, "01/04/2025", "30/04/2025");
        row("first of month: this month", "01/04/2025", Preset::ThisMonth, "01/04/2025", "30/04/2025");
    }
    // The validity check comes before the call, so a malformed literal in a row fails here and is
    // never passed to rangeOf.
    void rangeOf() {
        QFETCH(QDate, today);
        QFETCH(Preset, preset);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QVERIFY(today.isValid() && first.isValid() && last.isValid());
        const dateranges::Range r = dateranges::rangeOf(preset, today);
        QCOMPARE(r.first, first);
        QCOMPARE(r.last, last);
    }

    // Every day of three years, one a leap year: weeks are seven days from a Sunday, this week and
    // month and year hold today, and each "last" period ends the day before the current one starts.
    void everyDayOfThreeYears() {
        using dateranges::rangeOf;
        // Runs over 1096 days (365 + 366 + 365). Each check ties one preset to its neighbour
        // instead of to a listed date, so every month end, year turn and straddling week is
        // covered.
        for (QDate t(2023, 1, 1); t <= QDate(2025, 12, 31); t = t.addDays(1)) {
            const auto week = rangeOf(Preset::ThisWeek, t), lastWeek = rangeOf(Preset::LastWeek, t);
            QCOMPARE(week.first.dayOfWeek(), int(Qt::Sunday));
            QCOMPARE(week.first.daysTo(week.last), 6);
            QVERIFY(week.first <= t && t <= week.last);
            // The "last" period must end on the day before the current one starts, with no gap or
            // overlap. The same check is made for months and years below.
            QCOMPARE(lastWeek.last.addDays(1), week.first);
            QCOMPARE(lastWeek.first.daysTo(lastWeek.last), 6);
            const auto month = rangeOf(Preset::ThisMonth, t), lastMonth = rangeOf(Preset::LastMonth, t);
            QCOMPARE(month.first, QDate(t.year(), t.month(), 1));
            QCOMPARE(month.last, QDate(t.year(), t.month(), t.daysInMonth()));
            QCOMPARE(lastMonth.last.addDays(1), month.first);
            QCOMPARE(lastMonth.first.day(), 1);
            const auto year = rangeOf(Preset::ThisYear, t), lastYear = rangeOf(Preset::LastYear, t);
            QCOMPARE(lastYear.last.addDays(1), year.first);
            // The year holds every one of its days: 366 for any t in 2024, 365 otherwise.
            QCOMPARE(year.first.daysTo(year.last) + 1, t.daysInYear());
            // A difference of 29 days means 30 days counting both ends.
            QCOMPARE(rangeOf(Preset::Last30Days, t).first.daysTo(t), 29);
        }
    }

    // The batch names must match exactly and in this order. Each name in presets must map back to
    // its own preset, and near misses must be refused: empty text, a capital letter, an accent, a
    // space, an underscore, or a bare number.
    void batchNames() {
        QCOMPARE(dateranges::batchNames(), QStringList({"hoje", "ontem", "semana", "semana-passada", "mes",
                                                        "mes-passado", "30-dias", "ano", "ano-passado"}));
        for (const dateranges::Named &n : dateranges::presets)
            QCOMPARE(dateranges::presetNamed(QString::fromLatin1(n.batchName)), std::optional(n.preset));
        for (const char *unknown : {"", "Hoje", "mês", "mes passado", "semana_passada", "30"})
            QVERIFY2(!dateranges::presetNamed(QString::fromUtf8(unknown)), unknown);
    }

    // Each item of the menu has an accelerator of its own.
    void acceleratorsDiffer() {
        // Letters are compared in lower case, so "&H" and "&h" count as the same accelerator.
        QSet<QChar> seen;
        for (const dateranges::Named &n : dateranges::presets) {
            const QString caption = QString::fromUtf8(n.caption);
            const qsizetype amp = caption.indexOf(u'&');
            // Exactly one '&' is allowed, and it must not be the last character, so that there is
            // a letter after it to read.
            QVERIFY2(amp >= 0 && amp + 1 < caption.size() && caption.count(u'&') == 1, n.caption);
            const QChar letter = caption.at(amp + 1).toLower();
            QVERIFY2(letter.isLetterOrNumber() && !seen.contains(letter), n.caption);
            seen.insert(letter);
        }
        // Nine unique letters, one for each of the nine batch names listed above.
        QCOMPARE(seen.size(), 9);
    }
};

QTEST_MAIN(TestDateRanges)
#include "test_dateranges.moc"
