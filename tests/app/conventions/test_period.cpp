// The period filter, the focus colours and the window's lifetime, with real key events offscreen.
#include "base/clock.h"
#include "base/ufuncoes.h"
#include "filterwindow.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/focuscolours.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QToolButton>

#include <QPointer>
#include <QTest>

namespace {

// An open window with the period repaired on leaving the dates and the branch edit.
struct Opened {
    // Owned by Opened and deleted in its destructor; these tests never close it.
    FilterWindow *w = new FilterWindow;
    Opened() {
        // The branch edit shares the exit: leaving edtfilial also repairs both dates, as
        // anEditSharingTheExitRepairsBothDates checks.
        conventions::repairPeriodOnExit(w->edtdti, w->edtdtf, {w->edtfilial});
        conventions::installFocusColours(w);
        w->show();
        if (!QTest::qWaitForWindowActive(w))
            qFatal("the test window did not become active");
    }
    ~Opened() { delete w; }
    QLineEdit *edit(const QString &name) const { return w->findChild<QLineEdit *>(name); }
};

// Types into a date edit as the user does: from its first position, the mask skipping the slashes.
void type(QLineEdit *e, const QString &digits) {
    // Focus comes first so that the key clicks go to this edit; clear() and home() make typing
    // start at the first position whatever the edit held.
    e->setFocus();
    e->clear();
    e->home(false);
    QTest::keyClicks(e, digits);
}

} // namespace

class TestPeriod : public QObject {
    Q_OBJECT
private slots:
    // A fixed today, 10/06/2025, makes the repaired dates predictable: 01/06/2025 for a start date
    // and 30/06/2025 for an end date. cleanup() restores the real clock for later tests.
    void init() { appclock::setToday(QDate(2025, 6, 10)); }
    void cleanup() { appclock::resetToday(); }

    void emptyDateEditReadsAsBlankMask() {
        conventions::DateEdit e;
        // An empty edit shows only the mask's blanks and slashes, and that text is not a valid
        // date.
        QCOMPARE(e.displayText(), QString("  /  /    "));
        QVERIFY(!datavalida(e.text()));
        // The 'a' is dropped, and the digits 1,5,0,6,2,0,2,5 fill the mask's positions to give
        // 15/06/2025.
        QTest::keyClicks(&e, "1a5062025");
        QCOMPARE(e.text(), QString("15/06/2025")); // the letter is refused by the mask
    }

    void repairOnLeaving_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed"); // digits only: the mask puts the slashes
        QTest::addColumn<QString>("expected");
        // An invalid end date becomes the last day of today's month and an invalid start date the
        // first day, whatever the other date holds; a valid date is left as typed.
        QTest::newRow("31/02/2024 in the end date") << "edtdtf"
                                                    << "31022024"
                                                    << "30/06/2025";
        QTest::newRow("31/02/2024 in the start date") << "edtdti"
                                                      << "31022024"
                                                      << "01/06/2025";
        QTest::newRow("empty start date") << "edtdti"
                                          << ""
                                          << "01/06/2025";
        QTest::newRow("half-typed end date") << "edtdtf"
                                             << "1506"
                                             << "30/06/2025";
        QTest::newRow("29/02 of a leap year kept") << "edtdtf"
                                                   << "29022024"
                                                   << "29/02/2024";
        QTest::newRow("month 13") << "edtdti"
                                  << "01132024"
                                  << "01/06/2025";
        QTest::newRow("valid start kept") << "edtdti"
                                          << "15032024"
                                          << "15/03/2024";
    }
    void repairOnLeaving() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Opened o;
        // Both dates start valid and in May, so a repair to June shows that it follows today's
        // month and not the other date.
        o.w->edtdti->setText("01/05/2025");
        o.w->edtdtf->setText("31/05/2025");
        type(o.edit(edit), typed);
        // Tab makes the edit lose the focus, which triggers the repair; the check after the
        // comparison shows that the repair does not keep the focus in the edit.
        QTest::keyClick(o.edit(edit), Qt::Key_Tab);
        QCOMPARE(o.edit(edit)->text(), expected);
        QVERIFY(!o.edit(edit)->hasFocus());
    }

    void anEditSharingTheExitRepairsBothDates() {
        Opened o;
        // An invalid start and an empty end date; typing in the branch edit and leaving it must
        // repair both dates and keep its own "3".
        o.w->edtdti->setText("99/99/9999");
        o.w->edtdtf->clear();
        o.w->edtfilial->setFocus();
        QTest::keyClicks(o.w->edtfilial, "3");
        QTest::keyClick(o.w->edtfilial, Qt::Key_Tab);
        QCOMPARE(o.w->edtdti->text(), QString("01/06/2025"));
        QCOMPARE(o.w->edtdtf->text(), QString("30/06/2025"));
        QCOMPARE(o.w->edtfilial->text(), QString("3"));
    }

    // No order is enforced: a start of 20/06 after an end of 10/06 is kept as typed on both exits.
    void startAfterEndIsAccepted() {
        Opened o;
        type(o.w->edtdti, "20062025");
        QTest::keyClick(o.w->edtdti, Qt::Key_Tab);
        type(o.w->edtdtf, "10062025");
        QTest::keyClick(o.w->edtdtf, Qt::Key_Tab);
        QCOMPARE(o.w->edtdti->text(), QString("20/06/2025"));
        QCOMPARE(o.w->edtdtf->text(), QString("10/06/2025"));
    }

    void focusColours() {
        Opened o;
        const QList<QWidget *> painted{o.w->edtdti, o.w->edtdtf, o.w->edtfilial, o.w->dbgrid};
        auto colour = [](QWidget *w) { return w->palette().color(QPalette::Base); };
        // The two colours must differ, or the comparisons below could not tell a focused widget
        // from an unfocused one.
        QVERIFY(conventions::windowColour() != conventions::inactiveBorderColour());
        for (QWidget *w : painted)
            if (!w->hasFocus())
                QCOMPARE(colour(w), conventions::inactiveBorderColour());
        // Tab goes through the edits to the grid: each takes the window colour while it has the focus.
        o.w->edtdti->setFocus();
        // The tab order runs edtdti, edtdtf, edtfilial, dbgrid; on each step only the focused
        // widget has the window colour and the other three keep the inactive one.
        for (int i = 0; i < painted.size(); ++i) {
            QVERIFY(painted[i]->hasFocus());
            for (QWidget *w : painted)
                QCOMPARE(colour(w),
                         w == painted[i] ? conventions::windowColour() : conventions::inactiveBorderColour());
            // The last Tab leaves the grid, and where the focus goes then is not checked.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void activationStepsRunOnce() {
        Opened o;
        // show() activates the window once; sending WindowActivate again must not repeat the
        // first-activation steps, so the count stays at 1.
        QCOMPARE(o.w->firstActivations, 1);
        // Activated again, as after a dialog it opened.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(o.w, &activate);
        QApplication::sendEvent(o.w, &activate);
        QCOMPARE(o.w->firstActivations, 1);
    }

    void releasedOnClose_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("ESC - Voltar button") << "button";
        QTest::newRow("title-bar close") << "close";
    }
    void releasedOnClose() {
        QFETCH(QString, how);
        int closings = 0;
        // The counter passed in is raised on each close; the test never deletes the window itself,
        // so a null pointer after the deferred delete shows that the window released itself.
        QPointer<FilterWindow> w = new FilterWindow(&closings);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Space on the focused button clicks it, the same path as a mouse click.
        if (how == "button")
            QTest::keyClick(w->btvolta, Qt::Key_Space);
        else
            w->close();
        QCOMPARE(closings, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // The calendar button: opened on today's date when the edit holds none, on the edit's date otherwise;
    // Esc closes it and changes nothing; Enter puts the chosen day into the edit.
    void calendarButton() {
        QWidget w;
        auto *edit = new conventions::DateEdit(&w);
        QToolButton *button = conventions::calendarButton(edit, "btcalendario", &w);
        auto *row = new QHBoxLayout(&w);
        row->addWidget(edit);
        row->addWidget(button);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Clicks the button and returns the popup calendar, or null if no calendar popup opened.
        auto opened = [button] {
            QTest::mouseClick(button, Qt::LeftButton);
            return qobject_cast<QCalendarWidget *>(QApplication::activePopupWidget());
        };

        QCalendarWidget *calendar = opened();
        QVERIFY(calendar);
        // The edit is empty, so the calendar opens on the fixed today.
        QCOMPARE(calendar->selectedDate(), QDate(2025, 6, 10));
        // Esc goes to the calendar's inner focused widget, the one that handles keys; the popup
        // closes and the edit stays blank.
        QTest::keyClick(calendar->focusWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->displayText(), QString("  /  /    "));

        edit->setText("15/03/2024");
        calendar = opened();
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 15));
        // Right moves the selection one day, from 15/03/2024 to 16/03/2024; Return writes it into
        // the edit and closes the popup.
        QTest::keyClick(calendar->focusWidget(), Qt::Key_Right);
        QTest::keyClick(calendar->focusWidget(), Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->text(), QString("16/03/2024"));
        // After the choice the focus goes back to the edit.
        QCOMPARE(QApplication::focusWidget(), edit);
    }
};

// The same test main as test_keys.cpp; the moc include serves the Q_OBJECT class declared here.
QTEST_MAIN(TestPeriod)
#include "test_period.moc"
