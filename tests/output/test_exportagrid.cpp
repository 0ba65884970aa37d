// The grid export, checked byte for byte: titles, display texts, separators, line ends, code page.

#include "dialogos.h"
#include "localebr.h"
#include "../engine/grid/fixtures.h"

#include "dialogs/errorbox.h"
#include "dialogs/ualerta.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/gridcsv.h"
#include "dialogs/savedialog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Field names shared by design() and the tests, so each column binds to a field of the products
// fixture by name.
const QString Codigo = QStringLiteral("codigo"), Nome = QStringLiteral("nome"),
              Total = QStringLiteral("total"), Data = QStringLiteral("data"), Obs = QStringLiteral("obs");

// Code, name, total, the hidden notes, a column bound to no field, the date.
std::vector<GridColumn> design() {
    // Each entry is field, title, width and a flag. The Obs. entry has the flag false, yet
    // ThreeProductsCsv still carries its title and values. The "sumiu" entry binds to no field and
    // gives an empty value on every line.
    return {{Codigo, QStringLiteral("Código"), 60, true},
            {Nome, QStringLiteral("Descrição"), 200, true},
            {Total, QStringLiteral("Total"), 90, true},
            {Obs, QStringLiteral("Obs."), 80, false},
            {QStringLiteral("sumiu"), QStringLiteral("Vazio"), 50, true},
            {Data, QStringLiteral("Data"), 70, true}};
}

// The file of threeProducts() under design(), as Windows-1252 bytes.
const QByteArray ThreeProductsCsv = "C\xf3"
                                    "digo;Descri\xe7\xe3o;Total;Obs.;Vazio;Data;\r\n"
                                    "1;A\xe7\xfa"
                                    "car;      1.234,56;ok;;29/02/2024;\r\n"
                                    "2;P\xe3o;          0,50;;;;\r\n"
                                    "3;Caf\xe9;         -7,00;a;b;;01/12/2023;\r\n";

// Writes into an in-memory QBuffer opened for writing, so a test compares the exact bytes without
// touching the disk.
QByteArray csv(const DataGrid &grid) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeGridCsv(grid, buffer);
    return buffer.data();
}

// A device that refuses every write, as a full disk does.
class FullDisk : public QIODevice {
public:
    // Opens itself for writing at construction, so writes reach writeData.
    FullDisk() { open(WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Every write fails with this error text; failingDeviceStopsTheWriter expects the same text
    // inside the exception the writer throws.
    qint64 writeData(const char *, qint64) override {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// An unopenable file reads as "<missing>" rather than as empty, so it cannot match an expected
// empty or short content by accident.
QByteArray readFile(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TestExportaGrid : public QObject {
    Q_OBJECT
private slots:
    // A non-empty text from localeDoAmbienteFalta fails the whole suite with that text before any
    // test runs.
    void initTestCase() {
        const QString falta = localeDoAmbienteFalta();
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }
    // Runs before each test; the tests then read the alerts and errors recorded in dialogos_, and
    // cleanup calls DialogosGravados::restaura after each one.
    void init() {
        QVERIFY(dir_.isValid());
        dialogos_.instala();
    }
    void cleanup() { DialogosGravados::restaura(); }

    // Besides the bytes, the export leaves the dataset and the grid's current row on index 2, the
    // last of the three records.
    void writesTheFormatByteForByte() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        QCOMPARE(csv(grid), ThreeProductsCsv);
        QCOMPARE(ds->recNo(), 2);
        QCOMPARE(grid.currentIndex().row(), 2);
    }

    // Rows follow the dataset's index on the name and its filter, which drops code 2. Columns
    // follow the header's visual order, not the order given to setColumns. The result is the name
    // column first, then the rows for codes 1 and 3 in name order.
    void orderFilterAndColumnOrderAsShown() {
        auto ds = products(threeProducts());
        ds->setIndexFieldNames(Nome);
        ds->setFilter(dataset::Filter::compare(Codigo, dataset::Filter::Op::NotEqual, 2));
        ds->setFiltered(true);
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns({{Codigo, QStringLiteral("C"), 0, true}, {Nome, QStringLiteral("N"), 0, true}});
        grid.horizontalHeader()->moveSection(1, 0); // as a loaded layout or the user's dragging leaves it
        QCOMPARE(csv(grid), QByteArray("N;C;\r\nA\xe7\xfa"
                                       "car;1;\r\nCaf\xe9;3;\r\n"));
    }

    // Each row pairs a text with the Windows-1252 bytes expected for it, "?" standing for each
    // character that has no byte.
    void codePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("latin") << QStringLiteral("ç ã é Ç Ã É º ª")
                               << QByteArray("\xe7 \xe3 \xe9 \xc7 \xc3 \xc9 \xba \xaa");
        QTest::newRow("cp1252 extras")
            << QStringLiteral("€ “x” – …") << QByteArray("\x80 \x93x\x94 \x96 \x85");
        // Every character the code page puts between 0x80 and 0x9F, in byte order.
        QTest::newRow("cp1252 upper block")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
            << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x93\x94\x95\x96"
                          "\x97\x98\x99\x9a\x9b\x9c\x9e\x9f");
        QTest::newRow("Latin-1 edges") << QStringLiteral("\u00a0 \u00ff") << QByteArray("\xa0 \xff");
        // The C1 controls are not in it, not even where the code page has a hole (0x81, 0x8D, 0x9D).
        QTest::newRow("C1 controls") << QStringLiteral("\u0080\u0081\u008d\u009d\u009f")
                                     << QByteArray("?????");
        QTest::newRow("outside the code page") << QStringLiteral("ő Ж") << QByteArray("? ?");
        QTest::newRow("outside the basic plane") << QStringLiteral("a😀b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + QLatin1Char('z') << QByteArray("?z");
        QTest::newRow("semicolon, quotes") << QStringLiteral("a;\"b\"") << QByteArray("a;\"b\"");
    }
    // The text is both the column title and the record's name. The file is therefore the bytes
    // twice, once on the title line and once on the data line. Example: "a😀b" gives
    // "a?b;\r\na?b;\r\n". In the "semicolon, quotes" row, separators and quotes inside a value
    // come out as they are, with no quoting.
    void codePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        auto ds = products({{1, text, 0, QDate(), false, QString()}});
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns({{Nome, text, 0, true}});
        QCOMPARE(csv(grid), bytes + ";\r\n" + bytes + ";\r\n");
    }

    void exportagridWritesTheChosenNameAsCsv() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        // Kept so the test can check the working directory is back after the dialog changes it.
        const QString workingDir = QDir::currentPath();
        QStringList offered;
        const QString chosen = dir_.filePath(QStringLiteral("vendas"));
        // Stands in for the save dialog. It records the name offered each time and answers with a
        // name that has no extension.
        setSaveAnswer([&](const QString &last) {
            offered << last;
            QDir::setCurrent(dir_.path()); // a dialog may wander; the export must come back
            return chosen;
        });
        // The export adds ".csv", so the file is chosen + ".csv", and nothing is created under the
        // bare name.
        exportagrid(grid);
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(readFile(chosen + ".csv"), ThreeProductsCsv);
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(dialogos_.alertas,
                 QStringList(QStringLiteral("0:Os dados foram exportados para ") + chosen + ".csv"));
        QCOMPARE(ds->recNo(), 2);

        // The next export offers the last name and overwrites without asking.
        ds->first();
        // Deleting the first record makes the second export shorter. The expected file is the
        // title line (up to and including its "\r\n") followed by everything from the line
        // starting "2;".
        ds->deleteRecord();
        exportagrid(grid);
        // The first dialog offers an empty name and the second the name chosen before, without the
        // extension.
        QCOMPARE(offered, QStringList({QString(), chosen}));
        QCOMPARE(readFile(chosen + ".csv"), ThreeProductsCsv.left(ThreeProductsCsv.indexOf("\r\n") + 2) +
                                                ThreeProductsCsv.mid(ThreeProductsCsv.indexOf("2;")));
        // No error even though the file already existed: it was overwritten.
        QVERIFY(dialogos_.erros.isEmpty());
    }

    // With no records the file holds only the title line, and the success alert is still shown
    // once.
    void emptyDataSetGivesTheTitleLine() {
        auto ds = products({});
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        const QString chosen = dir_.filePath(QStringLiteral("vazio"));
        setSaveAnswer([&](const QString &) { return chosen; });
        exportagrid(grid);
        QCOMPARE(readFile(chosen + ".csv"), ThreeProductsCsv.left(ThreeProductsCsv.indexOf("\r\n") + 2));
        QCOMPARE(dialogos_.alertas.size(), 1);
    }

    // An empty answer means cancel. The working directory is restored, no file is created, no
    // dialog is shown, and the dataset stays on record 0.
    void cancelledDialogEndsSilently() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        const QString workingDir = QDir::currentPath();
        const QStringList files = QDir(dir_.path()).entryList();
        setSaveAnswer([&](const QString &) {
            QDir::setCurrent(dir_.path());
            return QString();
        });
        exportagrid(grid);
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(QDir(dir_.path()).entryList(), files);
        QVERIFY(dialogos_.alertas.isEmpty());
        QVERIFY(dialogos_.erros.isEmpty());
        QCOMPARE(ds->recNo(), 0);
    }

    // Two names that cannot be written: one in a folder that does not exist, and "pasta", whose
    // ".csv" name is a folder created by the test.
    void unwritableFileGivesAnErrorNotSuccess_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nao/existe/x");
        QTest::newRow("a folder by that name") << QStringLiteral("pasta");
    }
    void unwritableFileGivesAnErrorNotSuccess() {
        QFETCH(QString, name);
        // dir_ lives as long as the test object, so this runs once per data row. mkpath also
        // returns true when the folder already exists.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("pasta.csv")));
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        const QString chosen = dir_.filePath(name);
        setSaveAnswer([&](const QString &) { return chosen; });
        exportagrid(grid);
        QVERIFY(dialogos_.alertas.isEmpty());
        QCOMPARE(dialogos_.erros.size(), 1);
        // The error must name the full file, extension included.
        QVERIFY2(dialogos_.erros[0].contains(chosen + ".csv"), qPrintable(dialogos_.erros[0]));
    }

    // The writer is called directly on a device that refuses every write. It must throw
    // std::runtime_error carrying the device's error text, not return normally.
    void failingDeviceStopsTheWriter() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        FullDisk full;
        try {
            writeGridCsv(grid, full);
            QFAIL("the writer did not stop");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("No space left on device")),
                     e.what());
        }
        // The grid was told of the loop even though it failed.
        QVERIFY(!ds->controlsDisabled());
    }

private:
    // A single temporary directory shared by every test of the object and removed with it.
    QTemporaryDir dir_;
    DialogosGravados dialogos_;
};

// The class is declared in this .cpp, so the moc output is included at the end for Q_OBJECT.
QTEST_MAIN(TestExportaGrid)
#include "test_exportagrid.moc"
