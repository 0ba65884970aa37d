// The preview window (offscreen, real keys) and printing without a printer.

#include "listing.h"
#include "engine/report/paginate.h"
#include "engine/report/preview.h"
#include "engine/report/printing.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

// Each test builds its own window from a freshly paginated listing; the static save hook is the
// only state that crosses test functions, and saveProposesPdf clears it after each use.
class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    void opensMaximisedAtFullSize() {
        // The key rows below rely on this page count: with three pages the last page index is 2.
        auto data = listing::rows(120); // three pages
        PreviewWindow window(paginate(listing::layout(data.get()), QDateTime::currentDateTime()));
        window.show();
        // Waiting for exposure means the maximised state and the key events below act on a window
        // that is really on screen, not one still being set up.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(window.zoom(), 100);
        QCOMPARE(window.currentPage(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("Visualização - Relação de testes")); // not Tqrlistagem
    }

    void keysTurnThePages_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("page");
        QTest::newRow("PgDn") << QList<int>{Qt::Key_PageDown} << 1;
        QTest::newRow("PgDn twice") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 2;
        // A third PgDn on the last page leaves the index at 2, so paging stops at the end rather
        // than wrapping to the first page.
        QTest::newRow("PgDn past the end")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << 2;
        QTest::newRow("PgUp back") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << 1;
        // PgUp on page 0 stays on page 0, the same clamp at the other end.
        QTest::newRow("PgUp on the first") << QList<int>{Qt::Key_PageUp} << 0;
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << 2;
    }
    // Each row opens a new window on page 0, so the expected page is the result of the whole key
    // sequence counted from the first page.
    void keysTurnThePages() {
        QFETCH(QList<int>, keys);
        QFETCH(int, page);
        auto data = listing::rows(120);
        PreviewWindow window(paginate(listing::layout(data.get()), QDateTime::currentDateTime()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int key : keys)
            QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.currentPage(), page);
    }

    void saveProposesPdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saida.pdf"));
        QString proposed, filter;
        // The hook stands in for the file dialog: it records the proposed name and filter, then
        // returns the temporary path, so save() writes the file with no user input.
        PreviewWindow::setSaveAsk([&](const QString &name, const QString &f) {
            proposed = name;
            filter = f;
            return path;
        });
        auto data = listing::rows(5);
        PreviewWindow window(paginate(listing::layout(data.get()), QDateTime::currentDateTime()));
        const bool saved = window.save();
        // The hook is cleared before any check, because a failing QVERIFY returns at once and
        // would leave a hook that refers to this function's locals.
        PreviewWindow::setSaveAsk({});
        QVERIFY(saved);
        QCOMPARE(proposed, QStringLiteral("Tqrlistagem.pdf"));
        QVERIFY(filter.contains(QStringLiteral("*.pdf")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file begins with the bytes "%PDF", so reading four bytes shows a real PDF was
        // written and not just an empty file.
        QVERIFY(file.read(4) == "%PDF");
        // The status line says where it went.
        auto *salvo = window.findChild<QLabel *>(QStringLiteral("salvo"));
        QVERIFY(salvo);
        // The label shows the path with native separators, so the expected text is converted the
        // same way; on failure the label's text is printed.
        QVERIFY2(salvo->text().contains(QDir::toNativeSeparators(path)), qPrintable(salvo->text()));

        // The next save, of another listing, starts in that folder.
        PreviewWindow::setSaveAsk([&](const QString &name, const QString &) {
            proposed = name;
            return QString();
        });
        PreviewWindow again(paginate(listing::layout(data.get()), QDateTime::currentDateTime()));
        QVERIFY(!again.save());
        PreviewWindow::setSaveAsk({});
        // The folder is remembered across PreviewWindow instances: a new window proposes the same
        // file name, now inside the folder of the last save.
        QCOMPARE(proposed, dir.filePath(QStringLiteral("Tqrlistagem.pdf")));
    }

    void noPrinterIsAMessage() {
        auto data = listing::rows(5);
        const Document doc = paginate(listing::layout(data.get()), QDateTime::currentDateTime());
        DocumentPages pages(doc);
        // A default-constructed QPrinterInfo names no printer, so printDirect returns the
        // no-printer message instead of printing.
        const QString message = printDirect(pages, QPrinterInfo());
        QCOMPARE(message, noPrinterMessage());
        QVERIFY(message.contains(QStringLiteral("Nenhuma impressora")));
        // The default printer of this machine: printed, or the same message when there is none.
        if (QPrinterInfo::availablePrinters().isEmpty())
            QCOMPARE(printDirect(pages), noPrinterMessage());
    }
};

// QTEST_MAIN creates a QApplication, which the preview window needs.
QTEST_MAIN(TestReportPreview)
#include "test_report_preview.moc"
