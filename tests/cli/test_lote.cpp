// The batch mode over a stand-in report window: controls set by name, Apply, one CSV per grid,
// totais.csv, the listings as PDFs, and the exit statuses.
#include "base/clock.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/filterkeys.h"
#include "app/kit/registry.h"
#include "dialogs/ualerta.h"
#include "app/kit/reportwindow.h"
#include "base/filtrorecusado.h"
#include "data/schema.h"
#include "engine/dataset/query.h"
#include "engine/grid/datagrid.h"
#include "cli/lote.h"
#include "engine/sql/connection.h"
#include "xlsxfile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// What the stand-in window saw, for the test to check.
struct Seen {
    // Order of the calls the batch mode made on the window: "activate", "apply" and "pdf
    // Tqrteste". Tests compare the whole list or check only whether "apply" happened.
    QStringList steps;
    QString dti, dtf, filial, radio;
    QHash<QString, QString> edits; // every edit's text at Apply
    bool failApply = false;
};
// A single global, because the window is built by the registered factory and not by the test.
// init() resets it before each test so that no run sees another's values.
Seen seen;

class StandIn : public ReportWindow {
public:
    // Object names matter here: the batch mode matches an option such as "--edtfilial" to the
    // child control with that name.
    StandIn()
        : rows_(QStringLiteral("rows"),
                {{"codigo", sql::ColumnType::Integer}, {"nome", sql::ColumnType::Text}}) {
        auto *l = new QVBoxLayout(this);
        // Only the two names starting with "edtdt" become DateEdit controls; edtfilial and
        // edttotal stay plain line edits.
        for (const char *name : {"edtdti", "edtdtf", "edtfilial", "edttotal"}) {
            QLineEdit *e =
                QByteArray(name).startsWith("edtdt") ? new conventions::DateEdit(this) : new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            l->addWidget(e);
        }
        // Links the period edits so that leaving the start date can correct the end date.
        // leavingAnEditRunsItsRepair expects "--de 01/02/2024" with today 10/02/2024 to give an
        // end date of 29/02/2024.
        conventions::repairPeriodOnExit(find("edtdti"), find("edtdtf"));
        // Controls with the rules the windows' filters have: digits only, a length, a mask, swallowed
        // quotes, a combo box, and an edit that rewrites its text when left.
        auto edit = [&](const char *name) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            l->addWidget(e);
            return e;
        };
        conventions::installDigitsOnly(edit("edtvendedor"));
        edit("edtterminal")->setMaxLength(4);
        edit("edtcep")->setInputMask(QStringLiteral("99999-999"));
        // Only edtnome gets the double-quote swallowing. The data rows expect "O\"Hara" refused
        // there, while "2\"x" is kept in edtfilial.
        conventions::FilterKeys keys;
        keys.swallow |= conventions::FilterKeys::DoubleQuote;
        conventions::FilterControls quoted;
        quoted.others = {edit("edtnome")};
        conventions::installFilterKeys(keys, quoted);
        // On FocusOut, eventFilter uppercases this edit. A lower-case value would not survive
        // leaving the control, so the batch mode is expected to refuse "abc".
        auto *upper = edit("edtmaiusculas");
        upper->installEventFilter(this);
        auto *combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cbtipo"));
        combo->addItems({QStringLiteral("Vendas"), QStringLiteral("Compras")});
        l->addWidget(combo);
        auto *group = new QGroupBox(this);
        group->setObjectName(QStringLiteral("rgtipo"));
        auto *gl = new QVBoxLayout(group);
        // seen.radio stores the checked button's text(). The "--rgtipo Canceladas" option is
        // therefore expected to come back exactly as "Canceladas".
        for (const char *caption : {"&Todas", "Canceladas"}) {
            auto *r = new QRadioButton(QString::fromUtf8(caption), group);
            gl->addWidget(r);
        }
        l->addWidget(group);
        grid_ = new DataGrid(this);
        grid_->setObjectName(QStringLiteral("dbgridteste"));
        l->addWidget(grid_);
        rows_.open();
        grid_->setDataSet(&rows_);
        // The CSV holds both columns, but the workbook test expects only codigo. That means the
        // last field, false, marks nome as the hidden column.
        grid_->setColumns({{"codigo", "Código", 60, true}, {"nome", "Nome", 100, false}});
        // Runs before the options are applied, so a value given on the command line overwrites
        // this one. Without "--de" or "--periodo", seen.dti keeps 01/05/2024.
        onActivation(Activation::EveryTime, [this] {
            seen.steps << "activate";
            find("edtdti")->setText("01/05/2024");
        });
        struct UmTotal {
            QString total;
        };
        // Ties edttotal to a totals record. totais.csv is expected to hold the control name and
        // its text, leading spaces included: "edttotal;      1.234,56;".
        bindTotals<UmTotal>({{find("edttotal"), &UmTotal::total}});
        // The listing is only built when "--pdf" is given. The test expects it after "apply" and a
        // file named Tqrteste.pdf in the output folder.
        declareListing(QStringLiteral("Tqrteste"), [this] {
            seen.steps << "pdf Tqrteste";
            report::Layout l;
            l.name = QStringLiteral("Tqrteste");
            l.detail.data = &rows_;
            l.detail.height = 5;
            l.detail.dataText(QStringLiteral("nome"), {0, 0, 60, 5});
            return l;
        });
    }
    // Uppercases only QLineEdit targets on focus loss, then defers to the base filter for every
    // event.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::FocusOut)
            if (auto *edit = qobject_cast<QLineEdit *>(o))
                edit->setText(edit->text().toUpper());
        return ReportWindow::eventFilter(o, e);
    }
    // Records every value before it can throw, so refused or failing runs still show what was set.
    // A sql::Error is expected to give status 3; a FiltroRecusado gives status 2 and no files.
    void aplica() override {
        seen.steps << "apply";
        seen.dti = find("edtdti")->text();
        seen.dtf = find("edtdtf")->text();
        seen.filial = find("edtfilial")->text();
        // Keyed by object name. refusesWhatAControlWouldAlter looks up "edtvendedor" and the like
        // by stripping the leading "--" from the option.
        for (auto *e : findChildren<QLineEdit *>())
            seen.edits[e->objectName()] = e->text();
        for (auto *r : findChildren<QRadioButton *>())
            if (r->isChecked())
                seen.radio = r->text();
        // Checked before the filial rule, so engineErrorInApplyIsStatus3 fails regardless of the
        // filters.
        if (seen.failApply)
            throw sql::Error("falha do banco");
        if (seen.filial == QLatin1String("X")) // refused as the windows refuse a code that is no code
            throw FiltroRecusado(QStringLiteral("A filial informada não é um número !"),
                                 QStringLiteral("edtfilial"));
        // Clears the rows first so that each apply leaves exactly one row. The CSV then has one
        // data line, 7;Ação; teste;, with the semicolon inside the name left unquoted.
        rows_.emptyRows();
        rows_.append();
        rows_.fieldByName("codigo").setInteger(7);
        rows_.fieldByName("nome").setString(QStringLiteral("Ação; teste"));
        rows_.post();
        find("edttotal")->setText(QStringLiteral("      1.234,56"));
    }

private:
    // Returns null when no QLineEdit has that name; every caller here uses names the constructor
    // created.
    QLineEdit *find(const char *name) const { return findChild<QLineEdit *>(QString::fromLatin1(name)); }
    dataset::MemTable rows_;
    DataGrid *grid_;
};

// A placeholder instead of empty bytes, so a failed comparison shows that the file was absent.
QByteArray read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestLote : public QObject {
    Q_OBJECT
    QTemporaryDir work_;
    QString saved_;

    // Replaces the single rows of path and configs in local.db. The second value of the configs
    // row decides whether a login is required, and loginFromEnvironment passes true.
    void configure(bool login) {
        auto local = sql::openSqlite(work_.filePath("local.db"));
        schema::ensureLocalSchema(*local);
        // Delete before insert, so repeated calls from init() and the login test never stack rows.
        local->execute("DELETE FROM path");
        local->execute("INSERT INTO path (local, dados, preview) VALUES (?, ?, ?)", {true, "dados", false});
        local->execute("DELETE FROM configs");
        local->execute("INSERT INTO configs (programa, senha) VALUES (?, ?)", {"RELATORIOS", login});
    }

private slots:
    // Creates the shop database under "dados", the folder that configure() stores in the path
    // table.
    void initTestCase() {
        saved_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        QDir().mkpath("dados");
        auto shop = sql::openSqlite(work_.filePath("dados/loja.db"));
        schema::createShopSchema(*shop);
        shop->execute(
            "INSERT INTO funcion (codigo, nome, codenome, senha) VALUES (1, 'ANA', 'ANA', 'S3''NHA')");
        shop->execute("INSERT INTO acessos (codigo, acesso) VALUES (1, 500)");
        // The factory ignores the parent widget it is given and returns a fresh StandIn each time.
        registerReport(QChar('x'), [](QWidget *) { return new StandIn; });
    }
    void cleanupTestCase() { QDir::setCurrent(saved_); }
    // Each test starts without a login requirement and without the login variables. Tests that
    // need them set them after this.
    void init() {
        seen = Seen{};
        configure(false);
        qunsetenv("RELATORIOS_USUARIO");
        qunsetenv("RELATORIOS_SENHA");
    }

    void writesGridsTotalsAndListings() {
        // The filial value looks like SQL on purpose; seen.filial expects it to reach the control
        // unchanged.
        const int status = comandoLote({"X", "--ate", "31/05/2024", "--edtfilial", "2'; --", "--rgtipo",
                                        "Canceladas", "--saida", "saida", "--pdf"});
        QCOMPARE(status, 0);
        QCOMPARE(seen.steps, QStringList({"activate", "apply", "pdf Tqrteste"}));
        QCOMPARE(seen.dti, QStringLiteral("01/05/2024")); // kept from the activation
        QCOMPARE(seen.dtf, QStringLiteral("31/05/2024"));
        QCOMPARE(seen.filial, QStringLiteral("2'; --"));
        QCOMPARE(seen.radio, QStringLiteral("Canceladas"));
        // Hidden columns too; nothing quoted; Windows-1252; CR LF.
        QCOMPARE(read("saida/dbgridteste.csv"), QByteArray("C\xf3"
                                                           "digo;Nome;\r\n7;A\xe7\xe3o; teste;\r\n"));
        QCOMPARE(read("saida/totais.csv"), QByteArray("edttotal;      1.234,56;\r\n"));
        QVERIFY(read("saida/Tqrteste.pdf").startsWith("%PDF-"));
    }

    // Status 2 covers bad usage: an unknown letter, a missing "--saida", a missing letter, an
    // unknown control, a radio caption not present, or an option without a value. Help returns 0.
    void exitStatuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("letter without window") << QStringList{"Z", "--saida", "s"} << 2;
        QTest::newRow("no output folder") << QStringList{"X"} << 2;
        QTest::newRow("no letter") << QStringList{"--saida", "s"} << 2;
        QTest::newRow("unknown control") << QStringList{"X", "--edtnada", "1", "--saida", "s"} << 2;
        QTest::newRow("radio item missing") << QStringList{"X", "--rgtipo", "Outras", "--saida", "s"} << 2;
        QTest::newRow("option without value") << QStringList{"X", "--saida"} << 2;
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("help of a letter") << QStringList{"X", "--help"} << 0;
    }
    void exitStatuses() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QCOMPARE(comandoLote(args), status);
    }

    void gridsAsWorkbooks_data() {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<bool>("xlsx");
        QTest::newRow("csv only") << QStringList{} << true << false;
        QTest::newRow("both") << QStringList{"--xlsx"} << true << true;
        QTest::newRow("workbook only") << QStringList{"--sem-csv", "--xlsx"} << false << true;
    }
    void gridsAsWorkbooks() {
        QFETCH(QStringList, flags);
        QFETCH(bool, csv);
        QFETCH(bool, xlsx);
        // Each data row writes to its own folder, with spaces in the tag turned into dashes. This
        // keeps files from an earlier row from satisfying a later one.
        const QString dir =
            QStringLiteral("planilhas-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QCOMPARE(comandoLote(QStringList{"X", "--saida", dir} + flags), 0);
        QCOMPARE(QFile::exists(dir + "/dbgridteste.csv"), csv);
        QCOMPARE(QFile::exists(dir + "/dbgridteste.xlsx"), xlsx);
        QVERIFY(QFile::exists(dir + "/totais.csv"));
        if (!xlsx)
            return;
        // A sheet named after the grid (the window has no title), the hidden column left out, the code a
        // number.
        const xlsxfile::Book book = xlsxfile::read(dir + "/dbgridteste.xlsx");
        // Reports the reader's error text, so a bad workbook fails here rather than at the cell
        // lookups.
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const xlsxfile::Sheet &s = book.sheets.at(0);
        QCOMPARE(s.name, QStringLiteral("dbgridteste"));
        QCOMPARE(s.cells.at("A1").value, QStringLiteral("Código"));
        QCOMPARE(s.cells.at("A2").value, QStringLiteral("7"));
        QCOMPARE(s.cells.at("A2").type, QStringLiteral("n"));
        // Two cells only: the header and the code. This confirms that nothing from the hidden nome
        // column was written.
        QCOMPARE(s.cells.size(), size_t(2));
    }

    void leavingAnEditRunsItsRepair() {
        appclock::setToday(QDate(2024, 2, 10));
        QCOMPARE(comandoLote({"X", "--de", "01/02/2024", "--saida", "s"}), 0);
        appclock::resetToday();
        QCOMPARE(seen.dtf, QStringLiteral("29/02/2024"));
    }

    // --periodo NAME stands for its two dates on the clock's today; an unknown name, or the name beside
    // --de or --ate, is refused before anything runs or is written.
    void periodByName_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("dti"); // empty: refused
        QTest::addColumn<QString>("dtf");
        QTest::newRow("last month, a leap February")
            << QStringList{"--periodo", "mes-passado"} << "01/02/2024"
            << "29/02/2024";
        QTest::newRow("this week, from Sunday") << QStringList{"--periodo", "semana"} << "10/03/2024"
                                                << "16/03/2024";
        QTest::newRow("last 30 days") << QStringList{"--periodo", "30-dias"} << "12/02/2024"
                                      << "12/03/2024";
        QTest::newRow("with other options")
            << QStringList{"--edtfilial", "3", "--periodo", "ontem"} << "11/03/2024"
            << "11/03/2024";
        QTest::newRow("unknown name") << QStringList{"--periodo", "mês"} << ""
                                      << "";
        QTest::newRow("empty name") << QStringList{"--periodo", ""} << ""
                                    << "";
        QTest::newRow("with --de") << QStringList{"--de", "01/03/2024", "--periodo", "mes"} << ""
                                   << "";
        QTest::newRow("with --ate") << QStringList{"--periodo", "mes", "--ate", "31/03/2024"} << ""
                                    << "";
    }
    void periodByName() {
        QFETCH(QStringList, options);
        QFETCH(QString, dti);
        QFETCH(QString, dtf);
        appclock::setToday(QDate(2024, 3, 12)); // a Tuesday
        const QString dir =
            QStringLiteral("periodo-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const int status = comandoLote(QStringList{"X"} + options + QStringList{"--saida", dir});
        // Resets the clock before the QCOMPAREs, because a failing QCOMPARE returns and would
        // otherwise leave today set for later tests.
        appclock::resetToday();
        QCOMPARE(status, dti.isEmpty() ? 2 : 0);
        // Refused runs must not create the output folder at all, not merely leave it empty.
        QCOMPARE(QDir(dir).exists(), !dti.isEmpty());
        if (dti.isEmpty()) {
            QVERIFY(!seen.steps.contains("apply"));
            return;
        }
        QCOMPARE(seen.dti, dti);
        QCOMPARE(seen.dtf, dtf);
    }

    // Values a control would not take exactly as given: refused, nothing run, nothing written.
    void refusesWhatAControlWouldAlter_data() {
        QTest::addColumn<QStringList>("option");
        QTest::addColumn<bool>("taken");
        QTest::newRow("date") << QStringList{"--de", "02/05/2024"} << true;
        // 31/02/2026 is not a real day and 2026-02-01 is not in dd/mm/yyyy form; a date edit would
        // change either one, so both are refused.
        QTest::newRow("no such day") << QStringList{"--de", "31/02/2026"} << false;
        QTest::newRow("ISO date") << QStringList{"--ate", "2026-02-01"} << false;
        QTest::newRow("date edit by name") << QStringList{"--edtdtf", "1/5/2024"} << false;
        QTest::newRow("digits") << QStringList{"--edtvendedor", "0042"} << true;
        // The digits-only rule would drop the spaces and letters, and "CX012" exceeds the
        // four-character limit.
        QTest::newRow("digit rule drops") << QStringList{"--edtvendedor", "1 or 1=1"} << false;
        QTest::newRow("within length") << QStringList{"--edtterminal", "CX01"} << true;
        QTest::newRow("past length") << QStringList{"--edtterminal", "CX012"} << false;
        QTest::newRow("fits mask") << QStringList{"--edtcep", "01310-100"} << true;
        // The letter O in "0131O-100" does not fit the mask, whose 9 positions take digits.
        QTest::newRow("mask drops") << QStringList{"--edtcep", "0131O-100"} << false;
        QTest::newRow("quote kept where allowed") << QStringList{"--edtfilial", "2\"x"} << true;
        QTest::newRow("quote swallowed") << QStringList{"--edtnome", "O\"Hara"} << false;
        QTest::newRow("rewritten on leaving") << QStringList{"--edtmaiusculas", "abc"} << false;
        QTest::newRow("combo item") << QStringList{"--cbtipo", "Compras"} << true;
        QTest::newRow("combo item missing") << QStringList{"--cbtipo", "compras"} << false;
        QTest::newRow("radio item missing") << QStringList{"--rgtipo", "canceladas"} << false;
    }
    void refusesWhatAControlWouldAlter() {
        QFETCH(QStringList, option);
        QFETCH(bool, taken);
        const QString dir =
            QStringLiteral("exato-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QCOMPARE(comandoLote(QStringList{"X"} + option + QStringList{"--saida", dir}), taken ? 0 : 2);
        QCOMPARE(seen.steps.contains("apply"), taken);
        QCOMPARE(QDir(dir).exists(), taken);
        // For accepted edit options, checks that the control held exactly the given text at apply
        // time, not a normalised form.
        if (taken && option.first().startsWith("--edt"))
            QCOMPARE(seen.edits.value(option.first().mid(2)), option.last());
    }

    void refusedFilterWritesNothing() {
        // A filial of "X" makes aplica() throw FiltroRecusado, so neither the grid CSV nor
        // totais.csv may appear.
        QCOMPARE(comandoLote({"X", "--edtfilial", "X", "--saida", "recusado"}), 2);
        QVERIFY(!QFile::exists("recusado/totais.csv"));
        QVERIFY(!QFile::exists("recusado/dbgridteste.csv"));
    }

    void engineErrorInApplyIsStatus3() {
        seen.failApply = true;
        QCOMPARE(comandoLote({"X", "--saida", "falha"}), 3);
        QVERIFY(!QFile::exists("falha/totais.csv"));
    }

    void configurationFaultIsStatus3() {
        auto local = sql::openSqlite(work_.filePath("local.db"));
        // Leaves local.db without a path row; init() writes one again before the next test.
        local->execute("DELETE FROM path");
        QCOMPARE(comandoLote({"X", "--saida", "s"}), 3);
    }

    void loginFromEnvironment_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << ""
                              << "" << 4;
        QTest::newRow("wrong password") << "ana"
                                        << "errada" << 4;
        QTest::newRow("quote in password, lower case") << "ana"
                                                       << "s3'nha" << 0;
    }
    void loginFromEnvironment() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, status);
        // Overrides init()'s configuration so this test needs a login. A missing or wrong login is
        // expected to give status 4, and apply must not run.
        configure(true);
        qputenv("RELATORIOS_USUARIO", user.toUtf8());
        qputenv("RELATORIOS_SENHA", password.toUtf8());
        QCOMPARE(comandoLote({"X", "--saida", "s"}), status);
        QCOMPARE(seen.steps.contains("apply"), status == 0);
    }
};

QTEST_MAIN(TestLote)
#include "test_lote.moc"
