// The program itself, run as a user runs it: the demo, the usage, and a batch run refused and done,
// with nothing on standard error but the refusal.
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
        QTest::newRow("batch") << QStringList{"lote", "--help"};
    }
    void usage() {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("relatorios lote LETRA [--de DD/MM/AAAA]"), qPrintable(r.out));
        QCOMPARE(r.err, QString());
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
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"
