// The program itself, run as a user runs it: the demo, the usage, and a batch run refused and done,
// with nothing on standard error but the refusal.
#include "base/version.h"
#include "xlsxfile.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status;
    QString out, err;
};

} // namespace

class TestPrograma : public QObject {
    Q_OBJECT
    QTemporaryDir work_;

    Run run(const QStringList &args) {
        QProcess p;
        p.setWorkingDirectory(work_.path());
        // As in a container or a bare session: no runtime folder, no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(RELATORIOS_PROGRAMA), args);
        if (!p.waitForFinished(120000))
            return {-1, {}, QStringLiteral("não terminou")};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase() {
        const Run demo = run({"demo", "--receitas", "300"});
        QCOMPARE(demo.status, 0);
        QCOMPARE(demo.err, QString());
        QVERIFY(!QImage(work_.filePath("logo.bmp")).isNull());
    }

    void demoKeepsTheShopsLogo() {
        QImage own(8, 8, QImage::Format_RGB32);
        own.fill(Qt::green);
        QVERIFY(own.save(work_.filePath("logo.bmp"), "BMP"));
        QCOMPARE(run({"demo", "--receitas", "10", "--substituir"}).status, 0);
        QCOMPARE(QImage(work_.filePath("logo.bmp")).size(), QSize(8, 8));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("program") << QStringList{"--help"};
        QTest::newRow("program, short") << QStringList{"-h"};
        QTest::newRow("batch") << QStringList{"lote", "--help"};
        QTest::newRow("batch, short") << QStringList{"lote", "-h"};
    }
    void usage() {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("relatorios lote LETRA [--de DD/MM/AAAA]"), qPrintable(r.out));
        QCOMPARE(r.err, QString());
    }

    void version_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("Portuguese") << "--versao";
        QTest::newRow("common") << "--version";
    }
    void version() {
        QFETCH(QString, option);
        const Run r = run({option});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString::fromLatin1(versaoPrograma) + QLatin1Char('\n'));
        QCOMPARE(r.err, QString());
    }

    // The windows without a display (and no platform chosen): a Portuguese message and status 3, not
    // the toolkit's English abort.
    void windowsWithoutADisplay() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
        QSKIP("Only X11 and Wayland name their display in the environment.");
#endif
        const Run r = run({});
        QCOMPARE(r.status, 3);
        QVERIFY2(r.err.startsWith(QStringLiteral("Não há tela para mostrar as janelas")), qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("qt.qpa")), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }

    void batchRefusesAnImpossibleDate() {
        const Run r = run({"lote", "A", "--de", "31/02/2026", "--saida", "recusado"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("--de"), qPrintable(r.err));
        QVERIFY(!QDir(work_.filePath("recusado")).exists());
    }

    void batchListsWhatItWrote() {
        const Run r = run({"lote", "R", "--saida", "formas", "--pdf"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QStringList written = r.out.split('\n', Qt::SkipEmptyParts);
        for (QString &f : written)
            f = QFileInfo(f).fileName();
        written.sort();
        QStringList files = QDir(work_.filePath("formas")).entryList(QDir::Files);
        files.sort();
        QCOMPARE(written, files);
        QVERIFY(files.contains("totais.csv"));
    }

    // Without a PDF or a workbook the batch mode sets no fonts up: the files it writes are the same, and
    // a workbook's column widths (from the fonts) the same with or without a PDF beside it.
    void batchFilesDoNotDependOnTheFonts() {
        QCOMPARE(run({"lote", "R", "--saida", "sem-fontes"}).status, 0);
        QCOMPARE(run({"lote", "R", "--saida", "planilha", "--xlsx"}).status, 0);
        QCOMPARE(run({"lote", "R", "--saida", "com-pdf", "--xlsx", "--pdf"}).status, 0);
        const QDir work(work_.path());
        for (const char *csv : {"dbgridprod.csv", "DBGriddetalhes.csv", "totais.csv"}) {
            QFile a(work.filePath(QStringLiteral("sem-fontes/") + csv)),
                b(work.filePath(QStringLiteral("com-pdf/") + csv));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(a.readAll(), b.readAll());
        }
        const xlsxfile::Book planilha = xlsxfile::read(work.filePath("planilha/dbgridprod.xlsx"));
        const xlsxfile::Book comPdf = xlsxfile::read(work.filePath("com-pdf/dbgridprod.xlsx"));
        QVERIFY2(planilha.error.isEmpty() && comPdf.error.isEmpty(),
                 qPrintable(planilha.error + comPdf.error));
        QVERIFY(!planilha.sheets.at(0).widths.empty());
        QCOMPARE(planilha.sheets.at(0).widths, comPdf.sheets.at(0).widths);
    }
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"
