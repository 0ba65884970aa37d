// The grid export as a workbook, read back from the file: cell types, number formats and values,
// the title row, column order and widths, sheet names, continuation sheets, the dialog's type and the
// failures that must leave no file behind. Run also under pt_BR.UTF-8 (test_gridxlsx_pt_BR).

#include "dialogos.h"
#include "localebr.h"
#include "xlsxfile.h"

#include "dialogs/errorbox.h"
#include "dialogs/savedialog.h"
#include "dialogs/ualerta.h"
#include "base/ufuncoes.h"
#include "data/displayrules.h"
#include "engine/dataset/query.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/gridxlsx.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <clocale>
#include <memory>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
using displayrules::Regra;
using sql::ColumnType;

// Every kind of value a grid shows: texts, numbers under each display rule and without one, dates and
// times, a boolean, a calculated text that is sometimes a number, a hidden column.
std::unique_ptr<dataset::MemTable> sales() {
    // Each FieldSpec is a name, a column type and, for texts, a size.
    auto t = std::make_unique<dataset::MemTable>(
        QStringLiteral("vendas"), std::vector<dataset::FieldSpec>{{"codigo", ColumnType::Text, 10},
                                                                  {"nome", ColumnType::Text, 40},
                                                                  {"valor", ColumnType::Float},
                                                                  {"qt3", ColumnType::Float},
                                                                  {"pc5", ColumnType::Float},
                                                                  {"data", ColumnType::Date},
                                                                  {"hora", ColumnType::Time},
                                                                  {"quando", ColumnType::DateTime},
                                                                  {"ativo", ColumnType::Boolean},
                                                                  {"qtd", ColumnType::Integer},
                                                                  {"peso", ColumnType::Float},
                                                                  {"oculto", ColumnType::Text, 10}});
    // Only these three floats get display rules. "peso" has none and is expected with the General
    // format.
    t->setDisplayRule("valor", displayrules::regra(Regra::Dinheiro));
    t->setDisplayRule("qt3", displayrules::regra(Regra::TresDecimais));
    t->setDisplayRule("pc5", displayrules::regra(Regra::CincoDecimais));
    // A calculated text. When valor is negative it is "ESTORNO", otherwise formata2 of half the
    // value. Traced through the three rows: 1234.5 gives 617.25, -7.25 gives "ESTORNO", and 0.125
    // gives 0.0625, expected as 0.06.
    t->addCalculatedField("metade", [](const dataset::DataSet &ds) {
        const double v = ds.fieldByName("valor").asFloat();
        return v < 0 ? QStringLiteral("ESTORNO") : formata2(v / 2);
    });
    t->open();
    // Appends a record, sets only the listed fields and posts it. Every field not named stays
    // null, and the tests rely on that for the empty cells.
    const auto row = [&](std::initializer_list<std::pair<const char *, QVariant>> values) {
        t->append();
        for (const auto &[field, value] : values)
            t->fieldByName(field).setValue(value);
        t->post();
    };
    row({{"codigo", "0012"},
         {"nome", QStringLiteral("Ação é ção")},
         {"valor", 1234.5},
         {"qt3", 3.0},
         {"pc5", 0.123456},
         {"data", QDate(2024, 2, 29)},
         {"hora", QTime(13, 45, 30)},
         {"quando", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
         {"ativo", true},
         {"qtd", 42},
         {"peso", 2.5},
         {"oculto", "segredo"}});
    row({{"codigo", "7"}, {"nome", QStringLiteral("Pão")}, {"valor", -7.25}});
    // 0,125 shows 0,12 (half to even): the cell holds what the window adds up.
    row({{"codigo", ""}, {"valor", 0.125}});
    // Returned positioned on the first record.
    t->first();
    return t;
}

// Fourteen columns. "oculto" is hidden, "peso" has width 0, "metade" is the calculated field, and
// "sumiu" binds to no field. That leaves 13 visible columns, A to M.
std::vector<GridColumn> design() {
    return {{"codigo", QStringLiteral("Código"), 60, true},
            {"nome", QStringLiteral("Descrição"), 200, true},
            {"valor", QStringLiteral("Valor R$"), 90, true},
            {"oculto", QStringLiteral("Oculto"), 80, false},
            {"qt3", "Qt3", 70, true},
            {"pc5", "Pc5", 70, true},
            {"data", "Data", 75, true},
            {"hora", "Hora", 60, true},
            {"quando", "Quando", 120, true},
            {"ativo", "Ativo", 40, true},
            {"qtd", "Qtd", 40, true},
            {"peso", "Peso", 0, true},
            {"metade", "Metade", 90, true},
            {"sumiu", "Sumiu", 50, true}};
}

// One expected cell: its reference, its type as stored in the file ("n" or "inlineStr"), its value
// as text and its number format code.
struct Expected {
    const char *ref;
    const char *type;
    QString value;
    const char *format;
};

// A width as the file stores it: pixels over the default font's digit width (7 pixels), padding included.
double excelWidth(int pixels) {
    // Example: 70 pixels gives 10.0, and 200 gives about 28.57.
    return pixels / 7.0;
}

// Lists the directory, hidden entries included, at construction. unchanged() lists it again and
// compares, so a failed export that left a temporary or partial file shows up.
class FileWatch {
public:
    explicit FileWatch(const QString &dir)
        : dir_(dir), before_(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden)) {}
    bool unchanged() const { return QDir(dir_).entryList(QDir::AllEntries | QDir::Hidden) == before_; }

private:
    QString dir_;
    QStringList before_;
};
} // namespace

class TestGridXlsx : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QString falta = localeDoAmbienteFalta();
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }
    void init() {
        QVERIFY(dir_.isValid());
        dialogos_.instala();
    }
    void cleanup() { DialogosGravados::restaura(); }

    void cellsHoldTypedValuesWithTheirFormats() {
        auto ds = sales();
        QWidget window;
        // The title carries ':', '[', ']' and '/', which the sheet name drops. "Vendas:
        // [Março]/2024" becomes "Vendas Março2024".
        window.setWindowTitle(QStringLiteral("Vendas: [Março]/2024"));
        // A child of the window, so the window title is what names the sheet.
        auto *grid = new DataGrid(&window);
        grid->setDataSet(ds.get());
        grid->setColumns(design());
        grid->horizontalHeader()->moveSection(1, 0); // the user's dragging: the name first
        const QString file = dir_.filePath(QStringLiteral("vendas.xlsx"));
        // The 1 matches the single sheet read back below. After writing, the dataset stands on
        // index 2, the last of the three rows, with its controls enabled again.
        QCOMPARE(writeGridXlsxFile(*grid, file), 1);
        QCOMPARE(ds->recNo(), 2);
        QVERIFY(!ds->controlsDisabled());

        const xlsxfile::Book book = xlsxfile::read(file);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheets.size(), size_t(1));
        const xlsxfile::Sheet &s = book.sheets[0];
        QCOMPARE(s.name, QStringLiteral("Vendas Março2024"));
        QCOMPARE(s.frozenRows, QStringLiteral("1"));
        // 13 visible columns give A to M, and the title row plus 3 data rows give 4, so the filter
        // covers A1:M4.
        QCOMPARE(s.autoFilter, QStringLiteral("A1:M4"));
        QCOMPARE(s.rows, 4);

        // The titles, bold, in the order shown, the hidden column left out.
        const QStringList titles = {QStringLiteral("Descrição"),
                                    QStringLiteral("Código"),
                                    "Valor R$",
                                    "Qt3",
                                    "Pc5",
                                    "Data",
                                    "Hora",
                                    "Quando",
                                    "Ativo",
                                    "Qtd",
                                    "Peso",
                                    "Metade",
                                    "Sumiu"};
        // "peso" was given width 0 and is expected at the header's default section size.
        const int widths[] = {
            200, 60, 90, 70, 70, 75, 60, 120, 40, 40, grid->horizontalHeader()->defaultSectionSize(), 90, 50};
        QCOMPARE(s.widths.size(), size_t(titles.size()));
        for (int c = 0; c < titles.size(); ++c) {
            // A single letter plus "1" is enough for 13 columns.
            const QString ref = QChar(u'A' + c) + QStringLiteral("1");
            QVERIFY2(s.cells.count(ref), qPrintable(ref));
            QCOMPARE(s.cells.at(ref).value, titles[c]);
            QVERIFY(s.cells.at(ref).bold);
            QVERIFY2(qAbs(s.widths[size_t(c)] - excelWidth(widths[c])) < 0.01,
                     qPrintable(ref + " " + QString::number(s.widths[size_t(c)])));
        }

        // Codes stay texts to keep the leading zeros, and the boolean is the text "True". Only the
        // first row carries date, time and timestamp values. The time is 49530 seconds over 86400.
        // E2 holds 0.12346, the value at the five decimals shown, not 0.123456. Likewise C4 holds
        // 0.12, not 0.125.
        const Expected cells[] = {
            {"A2", "inlineStr", QStringLiteral("Ação é ção"), "General"},
            {"B2", "inlineStr", "0012", "General"},
            {"C2", "n", "1234.5", "#,##0.00"},
            {"D2", "n", "3", "#,##0.000"},
            {"E2", "n", "0.12346", "#,##0.00000"},
            {"F2", "n", "45351", "dd/mm/yyyy"}, // 29/02/2024
            {"G2", "n", QString::number((13 * 3600 + 45 * 60 + 30) / 86400.0, 'g', 15), "hh:mm:ss"},
            {"H2", "n", QString::number(45352 + 8 / 24.0, 'g', 15), "dd/mm/yyyy hh:mm:ss"},
            {"I2", "inlineStr", "True", "General"},
            {"J2", "n", "42", "0"},
            {"K2", "n", "2.5", "General"},
            {"L2", "n", "617.25", "#,##0.00"},
            {"A3", "inlineStr", QStringLiteral("Pão"), "General"},
            {"B3", "inlineStr", "7", "General"},
            {"C3", "n", "-7.25", "#,##0.00"},
            // Empty, shown by their rules as 0,00: the number 0, so COUNT and AVERAGE agree with the grid.
            {"D3", "n", "0", "#,##0.00"},
            {"E3", "n", "0", "#,##0.00"},
            {"L3", "inlineStr", "ESTORNO", "General"},
            {"C4", "n", "0.12", "#,##0.00"},
            {"D4", "n", "0", "#,##0.00"},
            {"E4", "n", "0", "#,##0.00"},
            {"L4", "n", "0.06", "#,##0.00"},
        };
        size_t found = 0;
        for (const Expected &e : cells) {
            const QString ref = QString::fromLatin1(e.ref);
            QVERIFY2(s.cells.count(ref), e.ref);
            const xlsxfile::Cell &c = s.cells.at(ref);
            QVERIFY2(!c.bold, e.ref);
            QCOMPARE(c.type, QString::fromLatin1(e.type));
            QCOMPARE(c.format, QString::fromLatin1(e.format));
            // Numbers are compared within 1e-9, because the text of a double read back may differ
            // in its last digits. Texts must match exactly.
            if (c.type == QLatin1String("n"))
                QVERIFY2(qAbs(c.value.toDouble() - e.value.toDouble()) < 1e-9,
                         qPrintable(ref + ": " + c.value));
            else
                QCOMPARE(c.value, e.value);
            ++found;
        }
        // Every other data cell is empty: nulls, the empty text, the column bound to no field.
        size_t dataCells = 0;
        // With single-letter columns, ref.mid(1) is the row number, so this counts every cell
        // below the title row. Matching found proves that no other cell exists, for example F3
        // (null date), A4 (empty code) or M2 (no field).
        for (const auto &[ref, cell] : s.cells)
            dataCells += ref.mid(1) != QLatin1String("1");
        QCOMPARE(dataCells, found);

        // The money column adds up to what the window adds: each value as shown, read back.
        double windowTotal = 0, sheetTotal = 0;
        // Each displayed value is read back with valortexto: 1234,50 + -7,25 + 0,12 = 1227.37. The
        // sheet's C2 to C4 must give the same sum.
        for (ds->first(); !ds->eof(); ds->next())
            windowTotal += valortexto(ds->fieldByName("valor").displayText());
        for (const char *ref : {"C2", "C3", "C4"})
            sheetTotal += s.cells.at(ref).value.toDouble();
        QCOMPARE(sheetTotal, windowTotal);
    }

    // Each row gives a title, a suffix and the expected sheet name of at most 31 characters.
    // Example: the 39-character title with " 2" is cut after "formas de" (29 characters), and
    // adding " 2" makes exactly 31.
    void sheetNames_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("cut at a word within 31") << QStringLiteral("Relatório de formas de Pagamento")
                                                 << QString() << QStringLiteral("Relatório de formas de");
        QTest::newRow("cut to leave room for the number")
            << QStringLiteral("Resumo de venda por formas de pagamento") << " 2"
            << QStringLiteral("Resumo de venda por formas de 2");
        QTest::newRow("no dash left at the cut")
            << QStringLiteral("Relação de produtos vendidos - Analítico") << QString()
            << QStringLiteral("Relação de produtos vendidos");
        QTest::newRow("one word longer than a sheet name")
            << QStringLiteral("Pneumoultramicroscopicossilicovulcanoconiótico") << QString()
            << QStringLiteral("Pneumoultramicroscopicossilicov");
        QTest::newRow("blanks left by a forbidden character")
            << QStringLiteral("Pagamento / Parcelamento da venda") << QString()
            << QStringLiteral("Pagamento Parcelamento da venda");
        QTest::newRow("forbidden characters") << "a[b]c:d*e?f/g\\h" << QString() << "abcdefgh";
        QTest::newRow("apostrophes at the ends") << "'Vendas'" << QString() << "Vendas";
        QTest::newRow("blank after the cut")
            << "Vendas de produtos por vendedor x" << QString() << "Vendas de produtos por vendedor";
        // Nothing is left once the forbidden characters are removed, so the name falls back to
        // "Planilha" followed by the suffix.
        QTest::newRow("nothing left") << "[]:*?"
                                      << " 3"
                                      << "Planilha 3";
    }
    void sheetNames() {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(xlsxSheetName(title, suffix), name);
        QVERIFY(name.size() <= 31);
    }

    // A calculated field declared a number is written as one, with the decimals its text shows or none;
    // one that is not (a code of digits) stays a text, and an empty text an empty cell.
    void calculatedNumbersAreNumbers() {
        // A one-field table; "tempo" and "media" are declared Integer and Float, "codigo" is left
        // undeclared.
        dataset::MemTable t(QStringLiteral("previsao"), {{"dias", ColumnType::Integer}});
        t.addCalculatedField("tempo", [](const dataset::DataSet &ds) {
            const dataset::Field &dias = ds.fieldByName("dias");
            return dias.isNull() ? QString() : QString::number(dias.asInteger());
        });
        t.addCalculatedField("media", [](const dataset::DataSet &ds) {
            return formata2(ds.fieldByName("dias").asFloat() / 3);
        });
        // Zero-padded to four digits from the absolute value: -2 gives "0002", and a null gives
        // "0000".
        t.addCalculatedField("codigo", [](const dataset::DataSet &ds) {
            return QStringLiteral("%1").arg(qAbs(ds.fieldByName("dias").asInteger()), 4, 10,
                                            QLatin1Char('0'));
        });
        t.declareFieldType("tempo", ColumnType::Integer);
        t.declareFieldType("media", ColumnType::Float);
        t.open();
        // Three rows: 181, -2 and a null. For 181, media is 181/3 formatted to 60.33. For -2 it is
        // -0.67.
        for (const QVariant &dias : {QVariant(181), QVariant(-2), QVariant()}) {
            t.append();
            t.fieldByName("dias").setValue(dias);
            t.post();
        }
        const std::vector<GridColumn> columns = {{"tempo", "Tempo", 45, true},
                                                 {"media", QStringLiteral("Média"), 60, true},
                                                 {"codigo", "Cod", 50, true}};
        const QString file = dir_.filePath(QStringLiteral("calculados.xlsx"));
        // Written from columns and dataset alone, with the title given directly, no grid involved.
        writeXlsx(columns, &t, QStringLiteral("Previsão"), file);
        const xlsxfile::Book book = xlsxfile::read(file);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const xlsxfile::Sheet &s = book.sheets.at(0);
        // Values are compared exactly, since 60.33 and -0.67 are written from the formatted text.
        // B4 is expected as the number 0.
        const Expected cells[] = {
            {"A2", "n", "181", "0"},
            {"B2", "n", "60.33", "#,##0.00"},
            {"C2", "inlineStr", "0181", "General"},
            {"A3", "n", "-2", "0"},
            {"B3", "n", "-0.67", "#,##0.00"},
            {"C3", "inlineStr", "0002", "General"},
            {"B4", "n", "0", "#,##0.00"},
            {"C4", "inlineStr", "0000", "General"},
        };
        for (const Expected &e : cells) {
            QVERIFY2(s.cells.count(e.ref), e.ref);
            const xlsxfile::Cell &c = s.cells.at(e.ref);
            QCOMPARE(c.type, QString::fromLatin1(e.type));
            QCOMPARE(c.format, QString::fromLatin1(e.format));
            QCOMPARE(c.value, e.value);
        }
        QVERIFY(!s.cells.count("A4")); // no days: no text, no number
    }

    // Each grid of a window gets its own sheet name: the tab it is on or its accessible name; the window's
    // title where nothing tells it apart (numbered when that title is taken); a window of one grid, its
    // title.
    void sheetNamesDistinctPerGridOfAWindow() {
        auto ds = sales();
        QWidget window;
        window.setWindowTitle(QStringLiteral("Relação de produtos comprados"));
        auto *layout = new QVBoxLayout(&window);
        auto *tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        std::vector<DataGrid *> grids;
        // Grids are pushed in creation order, which is the order of the expected names below.
        const auto grid = [&](QWidget *parent) {
            auto *g = new DataGrid(parent);
            g->setDataSet(ds.get());
            g->setColumns({{"codigo", QStringLiteral("Código"), 60, true}});
            grids.push_back(g);
            return g;
        };
        // '&' in a tab text marks a shortcut and is dropped, and "&&" stands for a literal '&'.
        // The expected names are "Analítico" and "Sintético & resumo".
        for (const QString &tab : {QStringLiteral("&Analítico"), QStringLiteral("Sintético && resumo")}) {
            auto *page = new QWidget;
            (new QVBoxLayout(page))->addWidget(grid(page));
            tabs->addTab(page, tab);
        }
        layout->addWidget(grid(&window));
        grid(&window)->setAccessibleName(QStringLiteral("Pagamento / Parcelamento da venda"));
        layout->addWidget(grid(&window));
        const QStringList expected = {QStringLiteral("Analítico"), QStringLiteral("Sintético & resumo"),
                                      QStringLiteral("Relação de produtos comprados"),
                                      QStringLiteral("Pagamento Parcelamento da venda"),
                                      QStringLiteral("Relação de produtos comprados 2")};
        QStringList names;
        // Each grid goes to a file of its own, and its single sheet name is read back.
        for (size_t i = 0; i < grids.size(); ++i) {
            const QString file = dir_.filePath(QStringLiteral("grade%1.xlsx").arg(i));
            writeGridXlsxFile(*grids[i], file);
            const xlsxfile::Book book = xlsxfile::read(file);
            QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
            names << book.sheets.at(0).name;
        }
        QCOMPARE(names, expected);
    }

    // The C library's number setting is the program's again once the workbook is written.
    void theEnvironmentsNumberSettingComesBack() {
        // Copied into a std::string, because the pointer setlocale returns may be overwritten by
        // the next call.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        auto ds = sales();
        writeXlsx(design(), ds.get(), QStringLiteral("Vendas"), dir_.filePath(QStringLiteral("l.xlsx")));
        QCOMPARE(QString::fromStdString(std::setlocale(LC_NUMERIC, nullptr)), QString::fromStdString(before));
    }

    // Two more records make five. With at most 2 rows a sheet, they need 3 sheets of 2, 2 and 1,
    // and writeXlsx returns 3.
    void rowsPastASheetContinueOnNumberedSheets() {
        auto ds = sales();
        ds->last();
        for (int i = 0; i < 2; ++i) {
            ds->append();
            ds->fieldByName("codigo").setString(QStringLiteral("extra%1").arg(i));
            ds->post();
        }
        const std::vector<GridColumn> columns = {{"codigo", "C", 60, true}, {"valor", "V", 60, true}};
        const QString file = dir_.filePath(QStringLiteral("longa.xlsx"));
        QCOMPARE(writeXlsx(columns, ds.get(), QStringLiteral("Vendas"), file, 2), 3);

        const xlsxfile::Book book = xlsxfile::read(file);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheets.size(), size_t(3));
        const QStringList names = {"Vendas", "Vendas 2", "Vendas 3"};
        const QStringList codes = {"0012", "7", "", "extra0", "extra1"};
        for (int i = 0; i < 3; ++i) {
            const xlsxfile::Sheet &s = book.sheets[size_t(i)];
            QCOMPARE(s.name, names[i]);
            // Each continuation sheet repeats the bold title row and the frozen first row, and its
            // filter range ends at its own last row.
            QCOMPARE(s.cells.at("A1").value, QStringLiteral("C"));
            QVERIFY(s.cells.at("B1").bold);
            QCOMPARE(s.frozenRows, QStringLiteral("1"));
            const int rows = i < 2 ? 2 : 1;
            QCOMPARE(s.autoFilter, QStringLiteral("A1:B%1").arg(rows + 1));
            for (int r = 0; r < rows; ++r) {
                // Codes run on across sheets through index i * 2 + r. The empty code of the third
                // record leaves no cell, which is read as an empty text.
                const QString code = codes[i * 2 + r];
                const QString ref = QStringLiteral("A%1").arg(r + 2);
                QCOMPARE(s.cells.count(ref) ? s.cells.at(ref).value : QString(), code);
            }
        }
    }

    // A new workbook takes the permission mask like every file the program creates.
    void newWorkbookTakesThePermissionMask() {
#ifndef Q_OS_UNIX
        QSKIP("permission masks are a Unix matter");
#else
        auto ds = sales();
        const QString file = dir_.filePath(QStringLiteral("privada.xlsx"));
        // A mask of 077 clears group and other bits on new files. It is put back right after the
        // write, so the other tests keep the previous mask.
        const mode_t saved = ::umask(077);
        writeXlsx({{"codigo", "C", 60, true}}, ds.get(), QStringLiteral("Vendas"), file);
        ::umask(saved);
        QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo(file).permissions() & QFileDevice::ReadOwner);
#endif
    }

    void exportagridWritesTheTypeChosen() {
        auto ds = sales();
        DataGrid grid;
        // Without a window title, the sheet is expected to take the grid's object name.
        grid.setObjectName(QStringLiteral("dbgridvendas"));
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        // A directory of this test alone, so the listing at the end sees only the files this
        // export made.
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("planilha"));
        QList<SaveChoice> offered;
        setSaveAnswer([&](const SaveChoice &last) {
            offered << last;
            // The dialog answers XLSX, and the export adds ".xlsx" to the bare name.
            return SaveChoice{chosen, FileType::Xlsx};
        });
        exportagrid(grid);
        QCOMPARE(dialogos_.alertas,
                 QStringList(QStringLiteral("0:Os dados foram exportados para ") + chosen + ".xlsx"));
        QVERIFY(dialogos_.erros.isEmpty());
        const xlsxfile::Book book = xlsxfile::read(chosen + ".xlsx");
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheets.at(0).name, QStringLiteral("dbgridvendas")); // a window without a title
        QCOMPARE(book.sheets.at(0).rows, 4);
        // The file has the read-for-others permission bit set.
        QVERIFY(QFileInfo(chosen + ".xlsx").permissions() & QFile::ReadOther);

        // Again, fewer rows: the file is replaced without a question; the last name was offered, with CSV,
        // the type the export buttons are named after.
        ds->first();
        ds->deleteRecord();
        exportagrid(grid);
        // Both offers carry CSV as the type, even after XLSX was chosen. The second one offers the
        // name chosen before.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0].name, QString());
        QCOMPARE(offered[0].type, FileType::Csv);
        QCOMPARE(offered[1].name, chosen);
        QCOMPARE(offered[1].type, FileType::Csv);
        QCOMPARE(xlsxfile::read(chosen + ".xlsx").sheets.at(0).rows, 3);
        // The second export left 3 rows in place of 4, and the directory holds only the workbook,
        // hidden files included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("planilha.xlsx")));
    }

    // A name already ending in ".csv" or ".xlsx", in any case, is kept as typed. Otherwise the
    // extension of the chosen type is added: "vendas.txt" with XLSX gives "vendas.txt.xlsx".
    void extensionOfTheTypeChosen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FileType>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("csv added") << "vendas" << FileType::Csv << "vendas.csv";
        QTest::newRow("xlsx added") << "vendas" << FileType::Xlsx << "vendas.xlsx";
        QTest::newRow("csv already there") << "vendas.CSV" << FileType::Csv << "vendas.CSV";
        QTest::newRow("xlsx already there") << "vendas.xlsx" << FileType::Xlsx << "vendas.xlsx";
        // The name's extension decides over the type the dialog had.
        QTest::newRow("csv typed, xlsx chosen") << "vendas.csv" << FileType::Xlsx << "vendas.csv";
        QTest::newRow("xlsx typed, csv chosen") << "vendas.XLSX" << FileType::Csv << "vendas.XLSX";
        QTest::newRow("another extension") << "vendas.txt" << FileType::Xlsx << "vendas.txt.xlsx";
    }
    void extensionOfTheTypeChosen() {
        QFETCH(QString, typed);
        QFETCH(FileType, type);
        QFETCH(QString, file);
        QCOMPARE(exportFileName(typed, type), file);
        // The file type follows the final name's extension, not the type the dialog returned.
        QCOMPARE(exportFileType(typed, type),
                 file.endsWith(".csv", Qt::CaseInsensitive) ? FileType::Csv : FileType::Xlsx);
    }

    // The dialog still on XLSX from another window, a name ending in ".csv": a CSV file by that name.
    void nameEndingInCsvWritesCsv() {
        auto ds = sales();
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("vendas.csv"));
        setSaveAnswer([&](const SaveChoice &) { return SaveChoice{chosen, FileType::Xlsx}; });
        exportagrid(grid);
        QCOMPARE(dialogos_.alertas,
                 QStringList(QStringLiteral("0:Os dados foram exportados para ") + chosen));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("vendas.csv")));
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A workbook is a ZIP archive, which starts with the bytes "PK". The file must not.
        QVERIFY(!f.read(2).startsWith("PK")); // not a workbook
    }

    void unwritableFileGivesAnErrorAndLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nao/existe/x");
        QTest::newRow("a folder by that name") << QStringLiteral("pasta");
    }
    void unwritableFileGivesAnErrorAndLeavesNothing() {
        QFETCH(QString, name);
        // Created before the snapshot, so this folder is not counted as a change. The "pasta"
        // row's ".xlsx" name then points at a folder.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("pasta.xlsx")));
        const FileWatch files(dir_.path());
        auto ds = sales();
        DataGrid grid;
        grid.setDataSet(ds.get());
        const QString chosen = dir_.filePath(name);
        setSaveAnswer([&](const SaveChoice &) { return SaveChoice{chosen, FileType::Xlsx}; });
        exportagrid(grid);
        QVERIFY(dialogos_.alertas.isEmpty());
        QCOMPARE(dialogos_.erros.size(), 1);
        QVERIFY2(dialogos_.erros[0].contains(chosen + ".xlsx"), qPrintable(dialogos_.erros[0]));
        // The failed export leaves no file behind, and the folder at "pasta.xlsx" is still a
        // folder.
        QVERIFY(files.unchanged());
        QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("pasta.xlsx"))).isDir());
    }

private:
    QTemporaryDir dir_;
    DialogosGravados dialogos_;
};

QTEST_MAIN(TestGridXlsx)
#include "test_gridxlsx.moc"
