// A report window is released on every kind of close, and its close steps (saving layouts) run once.
#include "app/kit/reportwindow.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
class Window : public ReportWindow {
public:
    int closings = 0;
    void aplica() override {}

protected:
    void closing() override { ++closings; }
};
// A long Apply: rows passed to the window's progress, with events let in now and then.
class Longa : public ReportWindow {
public:
    Longa() {
        barra = progressBar();
        btaplicar = applyButton();
    }
    int runs = 0, rowsDone = 0;
    std::function<void(int)> onRow; // what the user does while the rows pass
    QProgressBar *barra;
    QPushButton *btaplicar;

protected:
    void aplica() override {
        ++runs;
        const int total = 2000;
        progresso().inicio(total);
        for (int i = 1; i <= total; ++i) {
            QTest::qWait(1);
            if (!progresso().passo(i))
                return;
            rowsDone = i;
            if (onRow)
                onRow(i);
        }
    }
};
} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void everyCloseRunsClosingOnceAndReleases_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Esc reaching the dialog") << 0;
        QTest::newRow("close()") << 1;
        QTest::newRow("reject()") << 2;
    }
    void everyCloseRunsClosingOnceAndReleases() {
        QFETCH(int, how);
        QPointer<Window> w = new Window;
        int closings = 0;
        QObject::connect(w, &QDialog::finished, [&] { closings = w ? w->closings : -1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (how == 0)
            QTest::keyClick(w, Qt::Key_Escape);
        else if (how == 1)
            w->close();
        else
            w->reject();
        QCOMPARE(closings, 1);
        QTRY_VERIFY(w.isNull()); // released
    }

    // During a long Apply the bar moves and the screen lives; a second Apply is ignored; closing stops the
    // run at its next row and then releases the window.
    void longApplyKeepsTheWindowAliveAndStopsOnClose() {
        QPointer<Longa> w = new Longa;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int barSeen = 0, starts = 0, last = 0;
        w->onRow = [&](int row) {
            starts += row == 1;
            last = row;
            barSeen = std::max(barSeen, w->barra->value());
            if (row == 300)
                w->btaplicar->click(); // ignored: one is running
            if (row == 600)
                w->close();
        };
        w->btaplicar->click();
        QTRY_VERIFY(w.isNull()); // closed after the run stopped
        QCOMPARE(starts, 1);
        QCOMPARE(last, 600); // the row after the close was not done
        QVERIFY(barSeen > 0);
    }

    void longApplyRunsToTheEnd() {
        Longa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.apply();
        QCOMPARE(w.runs, 1);
        QCOMPARE(w.rowsDone, 2000);
        QCOMPARE(w.barra->value(), 2000);
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_reportwindow.moc"
