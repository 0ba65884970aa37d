// The data grid: what it shows, how it follows the data set, colours, keys and layout files.

#include "fixtures.h"

#include "engine/grid/datagrid.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Columns = std::vector<GridColumn>;
// Registers the column vector with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(Columns)

namespace {
const QString Codigo = QStringLiteral("codigo"), Nome = QStringLiteral("nome"),
              Total = QStringLiteral("total"), Data = QStringLiteral("data"), Obs = QStringLiteral("obs");

// Four columns in field order with obs hidden; the layout tests compare against this, so changing
// a width, title or flag here changes what they expect.
Columns design() {
    return {{Codigo, QStringLiteral("Código"), 60, true},
            {Nome, QStringLiteral("Nome"), 200, true},
            {Total, QStringLiteral("Total"), 90, true},
            {Obs, QStringLiteral("Obs."), 80, false}};
}

// Reads the display role through the model, so it checks what the view would draw rather than the
// field itself.
QString cell(const DataGrid &grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

// No brush at all reads as an invalid colour.
QColor colour(const QVariant &brush) {
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

// True only when the file opens and every byte is written; an empty array writes nothing and still
// succeeds, leaving an existing empty file.
bool writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TestDataGrid : public QObject {
    Q_OBJECT
private slots:
    // dir_ is made once per test object, so every test shares one temporary directory and each
    // uses its own file name.
    void init() { QVERIFY(dir_.isValid()); }

    // The model keeps Qt's model contract through everything a data set goes through under a grid: rows
    // appended and deleted, a filter on and off, emptied, closed and reopened, columns replaced. The
    // tester fails the test at the first broken rule.
    void modelKeepsTheModelContract() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setColumns(design());
        grid.setDataSet(ds.get());
        QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model may take in data-set changes on a later event-loop turn, so each step lets
        // queued events run before counting rows.
        auto turn = [] { QCoreApplication::processEvents(); };
        ds->append();
        ds->fieldByName(Codigo).setInteger(4);
        ds->fieldByName(Nome).setString(QStringLiteral("Sal"));
        ds->post();
        turn();
        QCOMPARE(grid.model()->rowCount(), 4);
        // The filter codigo < 3 keeps codigo 1 and 2, taking the four rows down to two.
        ds->setFilter(dataset::Filter::compare(Codigo, dataset::Filter::Op::Less, 3));
        ds->setFiltered(true);
        turn();
        QCOMPARE(grid.model()->rowCount(), 2);
        ds->setFiltered(false);
        ds->first();
        // With the filter off, deleting the first of the four records leaves three.
        ds->deleteRecord();
        turn();
        QCOMPARE(grid.model()->rowCount(), 3);
        // Replacing the columns while rows are shown must reset the column count consistently for
        // the tester.
        grid.setColumns({{Nome, QStringLiteral("Nome"), 100, true}});
        QCOMPARE(grid.model()->columnCount(), 1);
        ds->emptyRows();
        turn();
        QCOMPARE(grid.model()->rowCount(), 0);
        ds->close();
        turn();
        ds->open();
        turn();
        // Detaching the data set must leave an empty model, not rows that point at nothing.
        grid.setDataSet(nullptr);
        QCOMPARE(grid.model()->rowCount(), 0);
    }

    // Each row gives a record index into threeProducts, a field name and the text the grid must
    // show for it.
    void showsDisplayTexts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 0 << Codigo << QStringLiteral("1");
        // 1234.56 goes through the fixture's display rule and comes out padded with spaces and
        // with comma decimals.
        QTest::newRow("money rule") << 0 << Total << QStringLiteral("      1.234,56");
        QTest::newRow("negative money") << 2 << Total << QStringLiteral("         -7,00");
        QTest::newRow("date") << 0 << Data << QStringLiteral("29/02/2024");
        // Record 1 was built with QDate(), so its date field is null and shows as empty text.
        QTest::newRow("null date") << 1 << Data << QString();
        QTest::newRow("accents") << 1 << Nome << QStringLiteral("Pão");
        QTest::newRow("boolean") << 1 << QStringLiteral("excluido") << QStringLiteral("True");
        // A column naming a field the data set lacks shows empty text instead of failing.
        QTest::newRow("no such field") << 0 << QStringLiteral("inexistente") << QString();
    }
    void showsDisplayTexts() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        // Columns are set after the data set here, the reverse of most tests, so both orders are
        // covered.
        grid.setColumns({{field, QStringLiteral("T"), 50, true}});
        QCOMPARE(grid.model()->rowCount(), 3);
        QCOMPARE(cell(grid, row, 0), text);
        // Reading a cell does not move the data set.
        QCOMPARE(ds->recNo(), 0);
    }

    // With no setColumns the grid makes one column per field, in field order, titled with the
    // field name.
    void defaultColumnsAreTheFields() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        QStringList titles;
        for (const auto &c : grid.columns())
            titles << c.field + QLatin1Char('=') + c.title;
        QCOMPARE(titles, QStringList({"codigo=codigo", "nome=nome", "total=total", "data=data",
                                      "excluido=excluido", "obs=obs"}));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), Nome);
    }

    void followsTheCursorBothWays() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Moving the data set moves the view's current row, and setting the view's row on the next
        // step moves the record back.
        ds->moveTo(2);
        QCOMPARE(grid.currentIndex().row(), 2);
        grid.setCurrentIndex(grid.model()->index(1, 0));
        QCOMPARE(ds->recNo(), 1);
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(ds->recNo(), 2);
        QCOMPARE(ds->fieldByName(Nome).asString(), QStringLiteral("Café"));
        // Ctrl+Home goes to the first row and therefore to the first record.
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(ds->recNo(), 0);
        // Rows removed under the grid do not drag the data set's cursor along.
        ds->last();
        ds->setFilter(dataset::Filter::compare(Codigo, dataset::Filter::Op::Less, 3));
        ds->setFiltered(true);
        // The filter hides codigo 3, the current record; the model catches up on a later turn,
        // hence the retrying compare.
        QTRY_COMPARE(grid.model()->rowCount(), 2);
        QCOMPARE(grid.currentIndex().row(), ds->recNo());
        // The data set lands on codigo 1 and the grid's current row matches its recNo.
        QCOMPARE(ds->fieldByName(Codigo).asInteger(), 1);
    }

    // disableControls holds back every model signal; enableControls then reports the whole batch
    // as one insertion and one change.
    void longLoopUpdatesOnceAtTheEnd() {
        auto ds = products({});
        DataGrid grid;
        grid.setDataSet(ds.get());
        QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        ds->disableControls();
        for (int k = 0; k < 500; ++k) {
            ds->append();
            ds->fieldByName(Codigo).setInteger(k);
            ds->post();
        }
        // While controls are disabled no signal fires and the model still reports zero rows.
        QCOMPARE(inserted.count() + changed.count(), 0);
        QCOMPARE(grid.model()->rowCount(), 0);
        ds->enableControls();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.model()->rowCount(), 500);
        QCOMPARE(cell(grid, 499, 0), QStringLiteral("499"));
        // After the batch is released the view's current row follows the data set's cursor.
        QCOMPARE(grid.currentIndex().row(), ds->recNo());
    }

    void rowsAppendedInOneTurnShownTogether() {
        // A fill loop that does not disable the controls must not cost the view work per row.
        auto ds = products({});
        DataGrid grid;
        grid.setDataSet(ds.get());
        QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
        for (int k = 0; k < 1000; ++k) {
            ds->append();
            ds->fieldByName(Codigo).setInteger(k);
            ds->post();
        }
        QTRY_COMPARE(grid.model()->rowCount(), 1000);
        // 1000 posts in one turn may give at most two insertions, so the model must batch rows
        // instead of emitting one per post.
        QVERIFY2(inserted.count() <= 2, qPrintable(QString::number(inserted.count())));
        QCOMPARE(cell(grid, 999, 0), QStringLiteral("999"));
        // The current row follows the last posted record, row 999.
        QCOMPARE(grid.currentIndex().row(), 999);
    }

    void cellColoursReadTheRowDrawn() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        // Deleted products in red; the total column of the others in blue.
        grid.setCellColors([&grid](const dataset::DataSet &d, int column) -> std::optional<CellColors> {
            if (d.fieldByName(QStringLiteral("excluido")).asBoolean())
                return CellColors{Qt::red, Qt::white};
            if (grid.columnField(column) == QLatin1String("total"))
                return CellColors{QColor(), Qt::blue};
            return std::nullopt;
        });
        ds->first(); // the current record is not the row drawn
        struct Case {
            int row, column;
            QColor background, foreground;
        };
        // Row 1 is the deleted Pão, red on white in every column; rows 0 and 2 are blue only in
        // column 2, total; other cells have no brush.
        const Case cases[] = {{1, 0, Qt::red, Qt::white}, {1, 2, Qt::red, Qt::white},
                              {0, 2, QColor(), Qt::blue}, {2, 2, QColor(), Qt::blue},
                              {0, 0, QColor(), QColor()}, {2, 1, QColor(), QColor()}};
        for (const auto &c : cases) {
            const QModelIndex i = grid.model()->index(c.row, c.column);
            QCOMPARE(colour(i.data(Qt::BackgroundRole)), c.background);
            QCOMPARE(colour(i.data(Qt::ForegroundRole)), c.foreground);
        }
        // Drawing colours for other rows must leave the cursor where first() put it.
        QCOMPARE(ds->recNo(), 0);
    }

    void keysReachTheWindow() {
        auto ds = products(threeProducts());
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy activated(&grid, &DataGrid::activated);
        QStringList pressed;
        // onKey binds one handler per key; the handler runs with the data set on the grid's
        // current record.
        grid.onKey(Qt::Key_F5, [&] { pressed << QStringLiteral("F5"); });
        grid.onKey(Qt::Key_F2,
                   [&] { pressed << QStringLiteral("F2 at ") + ds->fieldByName(Codigo).asString(); });
        grid.onKey(Qt::Key_Escape, [&] { pressed << QStringLiteral("Esc"); });
        QTest::keyClick(&grid, Qt::Key_F5);
        QTest::keyClick(&grid, Qt::Key_Down);
        // After Down the cursor is on codigo 2, and Shift+F2 still reaches the F2 handler.
        QTest::keyClick(&grid, Qt::Key_F2, Qt::ShiftModifier);
        QTest::keyClick(&grid, Qt::Key_Escape);
        QCOMPARE(pressed, QStringList({"F5", "F2 at 2", "Esc"}));

        // With no handler for them, Return and keypad Enter each emit activated, and so does a
        // double click, which also moves the cursor to row 2.
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(activated.count(), 2);
        const QRect r = grid.visualRect(grid.model()->index(2, 1));
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(activated.count(), 3);
        QCOMPARE(ds->recNo(), 2);

        // A window that handles Enter itself gets it instead of the signal; removing it restores it.
        grid.onKey(Qt::Key_Return, [&] { pressed << QStringLiteral("Enter"); });
        // Keypad Enter reaches the Return handler instead of emitting activated, so the two keys
        // count as one.
        QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
        // An empty function removes the binding, so Return emits activated again, bringing the
        // count to four.
        grid.onKey(Qt::Key_Return, {});
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(pressed.last(), QStringLiteral("Enter"));
        QCOMPARE(activated.count(), 4);
    }

    // A grid's Base colour switches between two fixed colours as it gains and loses focus.
    void focusColours() {
        auto ds = products(threeProducts());
        QWidget window;
        // Two grids share one window so focus can be moved from one to the other.
        auto *grid = new DataGrid(&window);
        auto *other = new DataGrid(&window);
        grid->setDataSet(ds.get());
        other->move(0, 200);
        // Before it has ever had focus the grid already shows the unfocused colour.
        QCOMPARE(grid->palette().color(QPalette::Base), DataGrid::unfocusedBase());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->palette().color(QPalette::Base), DataGrid::focusedBase());
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(grid->palette().color(QPalette::Base), DataGrid::unfocusedBase());
        QVERIFY(DataGrid::focusedBase() != DataGrid::unfocusedBase());
    }

    void layoutWrittenAndAppliedNextTime() {
        auto ds = products(threeProducts());
        const QString file = dir_.filePath(QStringLiteral("gridteste.cnf"));
        Columns saved;
        {
            DataGrid grid;
            grid.setDataSet(ds.get());
            grid.setColumns(design());
            // The user drags the total to the front, widens the name and hides the code.
            grid.horizontalHeader()->moveSection(2, 0);
            // resizeSection takes a logical index, which moveSection leaves alone, so index 1 is
            // still nome.
            grid.horizontalHeader()->resizeSection(1, 250);
            grid.setColumnHidden(0, true);
            // columns() reads the header back in visual order, with each section's current width
            // and visibility.
            saved = grid.columns();
            const Columns expected{{Total, QStringLiteral("Total"), 90, true},
                                   {Codigo, QStringLiteral("Código"), 60, false},
                                   {Nome, QStringLiteral("Nome"), 250, true},
                                   {Obs, QStringLiteral("Obs."), 80, false}};
            QCOMPARE(saved, expected);
            QVERIFY(grid.saveLayout(file));
        }
        DataGrid next;
        next.setDataSet(ds.get());
        next.setColumns(design());
        // Loading rebuilds the columns in the saved order, so afterwards logical index 1 is codigo
        // (hidden), 2 is nome and 0 is the total.
        QVERIFY(next.loadLayout(file));
        QCOMPARE(next.columns(), saved);
        QVERIFY(next.isColumnHidden(1));
        QCOMPARE(next.columnWidth(2), 250);
        QCOMPARE(cell(next, 0, 0), QStringLiteral("      1.234,56"));
        // Re-reading the data set keeps the layout.
        ds->refresh();
        QCOMPARE(next.columns(), saved);
    }

    void layoutKeyedByField() {
        auto ds = products(threeProducts());
        const QString file = dir_.filePath(QStringLiteral("campos.cnf"));
        {
            DataGrid old;
            // This grid has no data set at all; "NOME" in upper case still matches nome below, and
            // antigo has no field in the design.
            old.setColumns({{QStringLiteral("antigo"), QStringLiteral("Antigo"), 40, true},
                            {QStringLiteral("NOME"), QStringLiteral("Descrição"), 150, true},
                            {Codigo, QStringLiteral("Cód."), 30, true}});
            QVERIFY(old.saveLayout(file));
        }
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        QVERIFY(grid.loadLayout(file));
        // "antigo" is gone; "total" and "obs", unknown to the file, keep their design at the end.
        const Columns expected{{Nome, QStringLiteral("Descrição"), 150, true},
                               {Codigo, QStringLiteral("Cód."), 30, true},
                               {Total, QStringLiteral("Total"), 90, true},
                               {Obs, QStringLiteral("Obs."), 80, false}};
        QCOMPARE(grid.columns(), expected);
        QCOMPARE(cell(grid, 1, 0), QStringLiteral("Pão"));

        // Over a grid that shows the data set's fields, the fields are the design.
        DataGrid plain;
        plain.setDataSet(ds.get());
        QVERIFY(plain.loadLayout(file));
        QCOMPARE(plain.columns().size(), size_t(6));
        QCOMPARE(plain.columns().front().title, QStringLiteral("Descrição"));
    }

    // Each row must make loadLayout fail and leave the design untouched.
    void damagedLayoutIgnored_data() {
        QTest::addColumn<QByteArray>("bytes");
        // JSON written with ' for ", to keep the cases readable.
        auto json = [](const char *text) { return QByteArray(text).replace('\'', '"'); };
        QTest::newRow("empty") << QByteArray();
        // A short byte string that is not JSON.
        QTest::newRow("binary") << QByteArray("\x00\x01TPF0\x0bTDBGrid\xff", 14);
        // JSON cut off inside the column list.
        QTest::newRow("truncated") << json("{'format':'relatorios-grid-layout','version':1,'columns':[{'fi");
        // The right column shape but no format or version keys.
        QTest::newRow("foreign json")
            << json("{'columns':[{'field':'nome','title':'X','width':9,'visible':true}]}");
        QTest::newRow("other version")
            << json("{'format':'relatorios-grid-layout','version':7,'columns':[]}");
        // A width given as a string is rejected, not converted.
        QTest::newRow("text width") << json("{'format':'relatorios-grid-layout','version':1,'columns':"
                                            "[{'field':'nome','title':'X','width':'9','visible':true}]}");
        QTest::newRow("negative width") << json("{'format':'relatorios-grid-layout','version':1,'columns':"
                                                "[{'field':'nome','title':'X','width':-5,'visible':true}]}");
        QTest::newRow("no title") << json("{'format':'relatorios-grid-layout','version':1,'columns':"
                                          "[{'field':'nome','width':5,'visible':true}]}");
        // A layout with no columns is rejected instead of being applied as an empty grid.
        QTest::newRow("no columns") << json("{'format':'relatorios-grid-layout','version':1,'columns':[]}");
    }
    void damagedLayoutIgnored() {
        QFETCH(QByteArray, bytes);
        auto ds = products(threeProducts());
        const QString file = dir_.filePath(QStringLiteral("estragado.cnf"));
        QVERIFY(writeFile(file, bytes));
        DataGrid grid;
        grid.setDataSet(ds.get());
        grid.setColumns(design());
        // Loading is all or nothing: on failure the columns stay exactly as designed.
        QVERIFY(!grid.loadLayout(file));
        QCOMPARE(grid.columns(), design());
        // A file that does not exist also returns false.
        QVERIFY(!grid.loadLayout(dir_.filePath(QStringLiteral("inexistente.cnf"))));
    }

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir dir_;
};

// Creates the application that widgets need and runs each private slot as a test.
QTEST_MAIN(TestDataGrid)
#include "test_datagrid.moc"
