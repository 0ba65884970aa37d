// The program itself, run as a user runs it: the demo, the usage, and a batch run refused and done,
// with nothing on standard error but the refusal; the files it writes the same under the shops' locale.
#include "base/dateranges.h"
#include "base/version.h"
#include "engine/sql/connection.h"
#include "localebr.h"
#include "xlsxfile.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
        return finish(start(args, {}, locale));
    }

    std::unique_ptr<QProcess> start(const QStringList &args, const QString &dir = {},
                                    const QString &locale = {}) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(dir.isEmpty() ? work_.path() : dir);
        // As in a container or a bare session: no runtime folder, no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!locale.isEmpty())
            env.insert(QStringLiteral("LC_ALL"), locale);
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(RELATORIOS_PROGRAMA), args);
        return p;
    }
    static Run finish(std::unique_ptr<QProcess> p) {
        if (!p->waitForFinished(120000))
            return {-1, {}, QStringLiteral("não terminou")};
        return {p->exitCode(), QString::fromUtf8(p->readAllStandardOutput()),
                QString::fromUtf8(p->readAllStandardError())};
    }
    // Every file of a batch run's output folder, by name.
    static QMap<QString, QByteArray> files(const QString &dir) {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &i : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile f(i.filePath());
            r[i.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
        return r;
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
        for (const QString &letter : {QStringLiteral("R"), QStringLiteral("P")}) {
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

    // --periodo NAME writes exactly the files --de and --ate with that period's dates write. The program
    // counts from the machine's today, so the dates are worked out here from the system date.
    void batchPeriodByName_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        for (const dateranges::Named &n : dateranges::presets)
            QTest::newRow(qPrintable(QStringLiteral("R ") + n.batchName)) << "R" << n.batchName;
        for (const char *name : {"mes", "30-dias", "ano-passado"})
            QTest::newRow(qPrintable(QStringLiteral("A ") + name)) << "A" << name;
    }
    void batchPeriodByName() {
        QFETCH(QString, letter);
        QFETCH(QString, name);
        const dateranges::Range r = dateranges::rangeOf(*dateranges::presetNamed(name), QDate::currentDate());
        const QString byName = "periodo-" + letter + '-' + name, byDates = "datas-" + letter + '-' + name;
        const Run named = run({"lote", letter, "--periodo", name, "--saida", byName});
        QVERIFY2(named.status == 0, qPrintable(named.err));
        const Run dated = run({"lote", letter, "--de", r.first.toString("dd/MM/yyyy"), "--ate",
                               r.last.toString("dd/MM/yyyy"), "--saida", byDates});
        QVERIFY2(dated.status == 0, qPrintable(dated.err));
        const QMap<QString, QByteArray> a = files(work_.filePath(byName)), b = files(work_.filePath(byDates));
        QVERIFY(a.contains("totais.csv"));
        QCOMPARE(a.keys(), b.keys());
        for (const QString &file : a.keys())
            QVERIFY2(a[file] == b[file], qPrintable(file));
        // Last year of the demo has sales: the files compared hold rows, not only titles.
        if (name == QLatin1String("ano-passado")) {
            qsizetype rows = 0;
            for (const QString &file : a.keys())
                if (file.endsWith(".csv") && file != QLatin1String("totais.csv"))
                    rows += a[file].count("\r\n") - 1;
            QVERIFY(rows > 0);
        }
    }

    // An unknown period, or one given beside a date: status 2, the option named, nothing written.
    void batchRefusesAPeriodItCannotUse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown") << QStringList{"--periodo", "quinzena"};
        QTest::newRow("with --de") << QStringList{"--periodo", "mes", "--de", "01/01/2025"};
        QTest::newRow("with --ate") << QStringList{"--ate", "31/01/2025", "--periodo", "ontem"};
    }
    void batchRefusesAPeriodItCannotUse() {
        QFETCH(QStringList, args);
        const QString out = QStringLiteral("periodo-recusado-") + QString::number(qHash(args));
        const Run r = run(QStringList{"lote", "R"} + args + QStringList{"--saida", out});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("--periodo"), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QVERIFY(!QDir(work_.filePath(out)).exists());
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
        QVERIFY2(r.out.contains("--periodo NOME"), qPrintable(r.out));
        for (const QString &name : dateranges::batchNames())
            QVERIFY2(r.out.contains(QRegularExpression("[ ,]" + name + "[,\\n]")), qPrintable(name));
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

    // Whatever step of start-up and login fails, the batch mode ends with its Portuguese message and
    // status 3, never an abort: here a configs table another program declared without a column.
    void aBrokenConfigurationIsAMessageNotAnAbort_data() {
        QTest::addColumn<QString>("configs");
        QTest::newRow("sem senha") << "CREATE TABLE configs (programa VARCHAR(20)); "
                                      "INSERT INTO configs VALUES ('RELATORIOS')";
        QTest::newRow("sem programa")
            << "CREATE TABLE configs (senha BOOLEAN); INSERT INTO configs VALUES (0)";
    }
    void aBrokenConfigurationIsAMessageNotAnAbort() {
        QFETCH(QString, configs);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(work_.filePath("local.db"), dir.filePath("local.db")));
        {
            auto local = sql::openSqlite(dir.filePath("local.db"));
            local->executeScript("DROP TABLE configs; " + configs.toStdString());
            local->execute("UPDATE path SET dados = ?", {work_.filePath("dados")});
        }
        const Run r = finish(start({"lote", "R", "--saida", "saida"}, dir.path()));
        QCOMPARE(r.status, 3);
        QVERIFY2(r.err.contains("configs") && !r.err.contains("terminate"), qPrintable(r.err));
        QVERIFY(!QDir(dir.filePath("saida")).exists());
    }

    // The batch mode refuses, with status 2 and before it runs anything, what the window would refuse: a
    // code the window alerts on, a value longer than its field, a number the field cannot hold. A value
    // repeated in a message shows its control characters escaped.
    void batchRefusesWhatTheWindowRefuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("cliente desconhecido")
            << QStringList{"A", "--edtcodigo", "987654"} << "O cliente solicitado não foi encontrado !";
        QTest::newRow("cliente zero")
            << QStringList{"A", "--edtcodigo", "0"} << "O cliente solicitado não foi encontrado !";
        QTest::newRow("cliente negativo") << QStringList{"A", "--edtcodigo", "-3"} << "--edtcodigo";
        QTest::newRow("vendedor desconhecido")
            << QStringList{"A", "--edtvendedor", "98765"} << "O vendedor solicitado não foi encontrado !";
        QTest::newRow("fornecedor desconhecido")
            << QStringList{"D", "--edtcodigo", "987654"} << "O cliente solicitado não foi encontrado !";
        QTest::newRow("longo demais")
            << QStringList{"A", "--edtterminal", QString(100000, 'x')} << "no máximo";
        QTest::newRow("dias demais") << QStringList{"P", "--edtqtde_dias_comprar", "2147483648"}
                                     << "A quantidade de dias informada é grande demais !";
        QTest::newRow("vinte noves") << QStringList{"P", "--edtqtde_dias_comprar", QString(20, '9')}
                                     << "A quantidade de dias informada é grande demais !";
        QTest::newRow("escape") << QStringList{"A", "--edtterminal", "\x1b[31m"} << "\\x1b[31m";
    }
    void batchRefusesWhatTheWindowRefuses() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QString out = QStringLiteral("recusa-") + QString::number(qHash(args));
        const Run r = run(QStringList{"lote"} + args + QStringList{"--saida", out});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(!r.err.contains(QChar(0x1b)), qPrintable(r.err));
        QVERIFY(!QDir(work_.filePath(out)).exists());
    }

    // A code the shop has runs as before.
    void batchTakesAKnownCode() {
        auto shop = sql::openSqlite(work_.filePath("dados/loja.db"));
        auto c = shop->query("SELECT min(codigo) FROM cliente");
        QVERIFY(c->next());
        const QString code = QString::number(c->intValue(0));
        const Run r = run({"lote", "A", "--edtcodigo", code, "--saida", "conhecido"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
    }

    // A run that cannot write all its files (the disk fills up) writes none: the earlier run's files stay
    // whole, no temporary is left, and the message names the file and the cause in Portuguese.
    void aFullDiskLeavesTheEarlierFiles() {
        QTemporaryDir disk;
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=4m", "tmpfs", disk.path()}) != 0)
            QSKIP("esta máquina não deixa o teste montar um disco pequeno");
        struct Unmount {
            QString path;
            ~Unmount() { QProcess::execute("umount", {path}); }
        } unmount{disk.path()};
        const QString out = disk.filePath("saida");
        const Run good = run({"lote", "A", "--pdf", "--xlsx", "--saida", out});
        QVERIFY2(good.status == 0, qPrintable(good.err));
        const QMap<QString, QByteArray> before = files(out);
        QVERIFY(before.size() >= 3);
        // Fill the disk up to a little less than what the run needs.
        {
            QFile filler(disk.filePath("enche"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            QVERIFY(filler.resize(filler.size() - 8192));
        }
        const Run full = run({"lote", "A", "--pdf", "--xlsx", "--saida", out});
        QCOMPARE(full.status, 3);
        QVERIFY2(full.err.contains("sem espaço no disco"), qPrintable(full.err));
        QCOMPARE(full.out, QString());
        QCOMPARE(files(out), before);
    }

    // A run killed while it writes leaves every earlier file whole: it had not replaced any, or it had
    // put a complete one in its place.
    void aKilledRunLeavesWholeFiles() {
        const QString out = work_.filePath("morta");
        const QStringList args{"lote", "A", "--pdf", "--xlsx", "--saida", out};
        QCOMPARE(run(args).status, 0);
        const QMap<QString, QByteArray> before = files(out);
        bool killed = false;
        for (int attempt = 0; attempt < 5 && !killed; ++attempt) {
            std::unique_ptr<QProcess> p = start(args);
            while (p->state() != QProcess::NotRunning) {
                const QStringList partial = QDir(out).entryList({".*.parcial"}, QDir::Files | QDir::Hidden);
                if (!partial.isEmpty()) {
                    p->kill();
                    killed = true;
                    break;
                }
                p->waitForFinished(1);
            }
            p->waitForFinished();
        }
        if (!killed)
            QSKIP("the run ended before it could be killed while writing");
        // A listing or workbook put in place just before the kill is this run's, complete (its PDF ends
        // with its trailer, its zip with the directory's end); the texts are the same on every run.
        auto complete = [](const QString &name, const QByteArray &bytes) {
            if (name.endsWith(".pdf"))
                return bytes.trimmed().endsWith("%%EOF");
            if (name.endsWith(".xlsx"))
                return bytes.right(22).startsWith("PK\x05\x06");
            return false;
        };
        for (auto [name, bytes] : files(out).asKeyValueRange())
            if (!name.endsWith(".parcial"))
                QVERIFY2(bytes == before.value(name) || complete(name, bytes), qPrintable(name));
        for (auto [name, bytes] : before.asKeyValueRange())
            QVERIFY2(QFile::exists(QDir(out).filePath(name)), qPrintable(name));
    }

    // A scheduled batch and another one started together in one working folder, on different periods:
    // each writes what it writes alone. Their scratch tables would mix rows while both fill them.
    void twoProgramsInOneFolderKeepTheirOwnRows() {
        QTemporaryDir loja;
        QCOMPARE(finish(start({"demo", "--receitas", "4000"}, loja.path())).status, 0);
        const QStringList periods[] = {{"--de", "01/01/2000", "--ate", "31/08/2026"},
                                       {"--de", "01/09/2026", "--ate", "31/12/2026"}};
        const QString letters[] = {"F", "ABC"};
        for (const QString &letter : letters) {
            QMap<QString, QByteArray> solo[2];
            for (int i = 0; i < 2; ++i) {
                const QString out = QStringLiteral("solo%1%2").arg(letter).arg(i);
                const Run r =
                    finish(start(QStringList{"lote", letter, "--saida", out} + periods[i], loja.path()));
                QVERIFY2(r.status == 0, qPrintable(r.err));
                solo[i] = files(QDir(loja.path()).filePath(out));
            }
            QVERIFY(solo[0] != solo[1]);
            for (int round = 0; round < 6; ++round) {
                std::unique_ptr<QProcess> p[2];
                QString out[2];
                for (int i = 0; i < 2; ++i) {
                    out[i] = QStringLiteral("junto%1%2-%3").arg(letter).arg(i).arg(round);
                    p[i] = start(QStringList{"lote", letter, "--saida", out[i]} + periods[i], loja.path());
                }
                for (int i = 0; i < 2; ++i) {
                    const Run r = finish(std::move(p[i]));
                    QVERIFY2(r.status == 0, qPrintable(r.err));
                    QVERIFY2(files(QDir(loja.path()).filePath(out[i])) == solo[i],
                             qPrintable(
                                 QStringLiteral("%1, rodada %2, período %3").arg(letter).arg(round).arg(i)));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"
