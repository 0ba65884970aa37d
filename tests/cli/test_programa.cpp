// The program itself, run as a user runs it: the demo, the usage, and a batch run refused and done,
// with nothing on standard error but the refusal; the files it writes the same under the shops' locale.
#include "base/version.h"
#include "localebr.h"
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

QString pdfText(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestPrograma : public QObject {
    Q_OBJECT
    QTemporaryDir work_;

    // `locale`, when given, is the whole locale of the run (LC_ALL).
    Run run(const QStringList &args, const QString &locale = QString()) {
        QProcess p;
        p.setWorkingDirectory(work_.path());
        // As in a container or a bare session: no runtime folder, no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!locale.isEmpty())
            env.insert(QStringLiteral("LC_ALL"), locale);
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

    // Under the shops' locale, whose decimal separator is a comma, the batch mode writes what it writes
    // under C.UTF-8: the CSVs byte for byte, the workbooks' cells (numbers as XML numbers, with their cents)
    // and widths, the PDFs' texts. The forecast's "Tempo", a calculated number, is a number in its sheet.
    void batchFilesDoNotDependOnTheLocale() {
        QVERIFY2(localeInstalado("pt_BR.UTF-8"), "pt_BR.UTF-8 não está instalado (scripts/setup.sh)");
        const QDir work(work_.path());
        for (const QString letter : {QStringLiteral("R"), QStringLiteral("P")}) {
            QCOMPARE(run({"lote", letter, "--saida", "c-" + letter, "--xlsx", "--pdf"}, "C.UTF-8").status, 0);
            QCOMPARE(
                run({"lote", letter, "--saida", "br-" + letter, "--xlsx", "--pdf"}, "pt_BR.UTF-8").status, 0);
            const QStringList files = QDir(work.filePath("c-" + letter)).entryList(QDir::Files, QDir::Name);
            QCOMPARE(QDir(work.filePath("br-" + letter)).entryList(QDir::Files, QDir::Name), files);
            for (const QString &file : files) {
                const QString c = work.filePath("c-" + letter + '/' + file);
                const QString br = work.filePath("br-" + letter + '/' + file);
                if (file.endsWith(".csv")) {
                    QFile a(c), b(br);
                    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                    QVERIFY2(a.readAll() == b.readAll(), qPrintable(file));
                } else if (file.endsWith(".xlsx")) {
                    const xlsxfile::Book a = xlsxfile::read(c), b = xlsxfile::read(br);
                    QVERIFY2(a.error.isEmpty() && b.error.isEmpty(), qPrintable(file + a.error + b.error));
                    QCOMPARE(b.sheets.size(), a.sheets.size());
                    for (size_t s = 0; s < a.sheets.size(); ++s) {
                        QCOMPARE(b.sheets[s].name, a.sheets[s].name);
                        QCOMPARE(b.sheets[s].widths, a.sheets[s].widths);
                        QCOMPARE(b.sheets[s].cells.size(), a.sheets[s].cells.size());
                        for (const auto &[ref, cell] : a.sheets[s].cells) {
                            QVERIFY2(b.sheets[s].cells.count(ref), qPrintable(file + ' ' + ref));
                            const xlsxfile::Cell &other = b.sheets[s].cells.at(ref);
                            QVERIFY2(other.type == cell.type && other.value == cell.value &&
                                         other.format == cell.format,
                                     qPrintable(file + ' ' + ref + ": " + other.value + " / " + cell.value));
                        }
                    }
                } else if (file.endsWith(".pdf")) {
                    QCOMPARE(pdfText(br), pdfText(c));
                    QVERIFY(!pdfText(c).isEmpty());
                }
            }
        }
        const xlsxfile::Book forecast = xlsxfile::read(work.filePath("br-P/dbgridprevisao.xlsx"));
        QVERIFY2(forecast.error.isEmpty(), qPrintable(forecast.error));
        const xlsxfile::Sheet &sheet = forecast.sheets.at(0);
        QString column;
        for (const auto &[ref, cell] : sheet.cells)
            if (ref.mid(1) == QLatin1String("1") && cell.value == QLatin1String("Tempo"))
                column = ref.left(1);
        QVERIFY(!column.isEmpty());
        int days = 0;
        for (int row = 2; row <= sheet.rows; ++row)
            if (sheet.cells.count(column + QString::number(row))) {
                const xlsxfile::Cell &cell = sheet.cells.at(column + QString::number(row));
                QCOMPARE(cell.type, QStringLiteral("n"));
                QVERIFY(cell.value.toInt() >= 1);
                ++days;
            }
        QVERIFY(days > 0);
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
