// A report window is released on every kind of close, and its close steps (saving layouts) run once.
#include "app/kit/reportwindow.h"

#include <QPointer>
#include <QTest>

namespace {
class Window : public ReportWindow {
public:
    int closings = 0;
    void aplica() override {}

protected:
    void closing() override { ++closings; }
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
};

QTEST_MAIN(TestReportWindow)
#include "test_reportwindow.moc"
