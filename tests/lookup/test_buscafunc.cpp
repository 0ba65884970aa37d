// The employee and group searches offscreen with real keys on SQLite and PostgreSQL shops: the orders,
// the employee incremental search, choosing and cancelling, the employee code field's "0" and the
// group code field's "*".
#include "lojabuscas.h"
#include "testdb.h"

#include "dialogs/ualerta.h"
#include "app/conventions/beep.h"
#include "lookup/buscafunc.h"
#include "lookup/buscagrupo.h"
#include "app/conventions/codefield.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/focusnav.h"
#include "engine/grid/datagrid.h"
#include "lookup/outrasbuscas.h"
#include "lookup/ufrmbuscacli.h"
#include "dialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace conventions;

namespace {
// A window with a code field as the test sets it up, its name edit and an Apply button.
struct JanelaCodigo {
    QDialog w;
    QLineEdit *code = new QLineEdit(&w);
    QLineEdit *name = new QLineEdit(&w);
    QPushButton *apply = new QPushButton("&Aplicar", &w);
    explicit JanelaCodigo(std::function<CodeFieldSpec(QPushButton *)> setup) {
        auto *l = new QVBoxLayout(&w);
        for (QWidget *c : std::initializer_list<QWidget *>{code, name, apply})
            l->addWidget(c);
        new CodeField(code, name, setup(apply));
    }
    bool mostra() {
        w.show();
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        code->setFocus();
        return true;
    }
};
} // namespace

class TestBuscaFunc : public QObject {
    Q_OBJECT
    LojasBuscas lojas;
    // Points into lojas and is re-chosen in init for the engine of the current global data row, so
    // every test runs once against each shop.
    LojaBuscas *loja = nullptr;
    // Counted by the beep hook installed in initTestCase and reset to zero in init, so each test
    // sees only the beeps its own keys caused.
    int bipes = 0;
    // Records the alerts shown while it is installed; init clears them so a test that expects no
    // alert is not failed by an earlier one.
    DialogosGravados dialogos;

    // Opens the dialog on the shop's named table and waits until it is the active window, so the
    // keys that follow reach it. An empty pointer is returned when activation fails, which makes
    // the caller's QVERIFY(d) fail. Because a QPointer becomes null once the dialog is deleted,
    // the tests can wait for closing with QTRY_VERIFY(!d).
    template <class D> QPointer<D> abre(const char *tabela) {
        QPointer<D> d = new D(loja->tabela(tabela));
        d->show();
        if (!QTest::qWaitForWindowActive(d))
            return {};
        return d;
    }

private slots:
    // Each test runs once per row that testdb::addEngineRows adds, and init reads that row's
    // engine.
    void initTestCase_data() { testdb::addEngineRows(); }
    void initTestCase() {
        // The hook captures this, so cleanupTestCase puts back an empty hook before the test
        // object goes away.
        setBeepHook([this] { ++bipes; });
        dialogos.instala();
        registerOtherSearches();
    }
    void cleanupTestCase() {
        setBeepHook({});
        DialogosGravados::restaura();
        // The shops are closed last, after the hook and the dialog recording have been taken off.
        lojas.fecha();
    }
    void init() {
        QFETCH_GLOBAL(QString, engine);
        loja = &lojas.de(engine);
        bipes = 0;
        dialogos.alertas.clear();
    }

    // The name order is checked through the table codes (4, 3, 2, 1), not through the grid. A
    // picture of the dialog is saved only when LOOKUP_PNG_DIR is set.
    void employeesInNameOrderWithFocusAndCaptions() {
        auto d = abre<Tfrmbuscafunc>("tblfunc");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Cadastro de Funcionários"));
        QCOMPARE(d->btok->text(), QString("ENTER - Ok"));
        QCOMPARE(d->btvolta->text(), QString("ESC - Voltar"));
        // The search text is only shown here; the typing goes to the grid, which must hold the
        // focus.
        QVERIFY(!d->edtbusca->isEnabled());
        QCOMPARE(QApplication::focusWidget(), d->dbgridserv);
        QCOMPARE(codigos(loja->tabela("tblfunc")), (QList<int>{4, 3, 2, 1}));
        if (const QString png = qEnvironmentVariable("LOOKUP_PNG_DIR"); !png.isEmpty())
            QVERIFY(d->grab().save(png + "/buscafunc.png"));
        delete d;
    }

    // The search dialogs in one style: the same heading band, and the search text legible (black) where
    // it is shown disabled as in the client search.
    void searchDialogsInOneStyle() {
        // QPointer is used so the deleting loop at the end does not touch a dialog that has
        // already been destroyed.
        QPointer<QDialog> dialogs[] = {new Tfrmbuscacli(loja->tabela("tblcli")),
                                       new Tfrmbuscafunc(loja->tabela("tblfunc")),
                                       new Tfrmbuscagrupo(loja->tabela("tblgrupos"))};
        const QLabel *first = nullptr;
        for (QDialog *d : dialogs) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const auto *heading = d->findChild<QLabel *>("lbtitulo");
            QVERIFY2(heading, qPrintable(d->objectName()));
            // The first heading found becomes the reference. It is compared with itself, and every
            // later dialog is compared with it for font and colours.
            if (!first)
                first = heading;
            QCOMPARE(heading->font(), first->font());
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
                QCOMPARE(heading->palette().color(role), first->palette().color(role));
            QVERIFY(heading->font().bold());
            // Only dialogs that have a search edit are checked. The palette group follows the
            // edit's state, because a disabled edit paints its text with the Disabled group's
            // colour.
            if (const auto *busca = d->findChild<QLineEdit *>("edtbusca")) {
                const auto group = busca->isEnabled() ? QPalette::Active : QPalette::Disabled;
                QCOMPARE(busca->palette().color(group, QPalette::Text), QColor(Qt::black));
            }
        }
        for (QDialog *d : dialogs)
            delete d;
    }

    void incrementalSearch_data() {
        // Each row gives the keys typed into the grid, the search text expected, the employee
        // current after them and how many beeps they cost.
        QTest::addColumn<QString>("typed"); // "<" is Backspace
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("beeps");
        QTest::newRow("first of the names") << "M"
                                            << "M" << 2 << 0;
        QTest::newRow("lower case typed upper") << "mari"
                                                << "MARI" << 1 << 0;
        // The X continues no name, so it is dropped with one beep and the current row stays at the
        // MAR match, code 2.
        QTest::newRow("letter no name continues") << "MARX"
                                                  << "MAR" << 2 << 1;
        // Both X and Y are rejected one after the other, so there are two beeps and the text stays
        // at MA.
        QTest::newRow("each letter beeps") << "MAXY"
                                           << "MA" << 2 << 2;
        // Nothing starts with Z, so the text stays empty and the current row stays at code 4, the
        // first in name order.
        QTest::newRow("nothing begins with it") << "Z"
                                                << "" << 4 << 1;
        QTest::newRow("backspace") << "JO<"
                                   << "J" << 3 << 0;
        // The brace is character 123, above the 122 limit, so it is ignored without a beep and A
        // still points at code 4.
        QTest::newRow("above code 122 ignored") << "A{"
                                                << "A" << 4 << 0;
        // The quote is treated like any other letter: it continues no name, so it beeps once and
        // is dropped.
        QTest::newRow("quote is a character") << "JOAO'"
                                              << "JOAO" << 3 << 1;
    }
    void incrementalSearch() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, codigo);
        QFETCH(int, beeps);
        auto d = abre<Tfrmbuscafunc>("tblfunc");
        QVERIFY(d);
        for (const QChar c : typed) {
            // Backspace is sent as a key, not as text, so that it removes the last letter of the
            // search.
            if (c == '<')
                QTest::keyClick(d->dbgridserv, Qt::Key_Backspace);
            else
                QTest::keyClicks(d->dbgridserv, QString(c));
        }
        QCOMPARE(d->edtbusca->text(), text);
        QCOMPARE(codigoAtual(loja->tabela("tblfunc")), codigo);
        QCOMPARE(bipes, beeps);
        // Enter must close the dialog. It may be deleted by then, which is why a null pointer also
        // passes, and the chosen employee must stay current afterwards.
        QTest::keyClick(d->dbgridserv, Qt::Key_Return);
        QVERIFY(!d || !d->isVisible());
        QCOMPARE(codigoAtual(loja->tabela("tblfunc")), codigo);
    }

    // Enter, the title-bar button and a double click choose; Esc leaves no employee for the caller.
    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("codigo");
        QTest::newRow("enter") << "enter" << 3;
        QTest::newRow("close button") << "close" << 3;
        QTest::newRow("double click") << "double" << 3;
        QTest::newRow("ok button") << "ok" << 3;
        QTest::newRow("esc") << "esc" << -1;
        QTest::newRow("back button") << "back" << -1;
    }
    void closing() {
        QFETCH(QString, how);
        QFETCH(int, codigo);
        auto d = abre<Tfrmbuscafunc>("tblfunc");
        QVERIFY(d);
        // One row down from the first in name order, so code 3 is current before each way of
        // closing.
        QTest::keyClick(d->dbgridserv, Qt::Key_Down); // ANA -> JOAO
        if (how == "enter")
            QTest::keyClick(d->dbgridserv, Qt::Key_Return);
        else if (how == "esc")
            QTest::keyClick(d->dbgridserv, Qt::Key_Escape);
        else if (how == "close")
            d->close();
        else if (how == "ok")
            QTest::mouseClick(d->btok, Qt::LeftButton);
        else if (how == "back")
            QTest::mouseClick(d->btvolta, Qt::LeftButton);
        else {
            // visualRect gives viewport coordinates, so the double click is sent to the viewport.
            // Row 1 is the row Down moved to, which holds code 3.
            QWidget *vp = d->dbgridserv->viewport();
            const QRect r = d->dbgridserv->visualRect(d->dbgridserv->model()->index(1, 1));
            QTest::mouseDClick(vp, Qt::LeftButton, {}, r.center());
        }
        // Waits until the dialog is destroyed, so every way of closing must also delete it.
        QTRY_VERIFY(!d);
        dataset::Table &t = loja->tabela("tblfunc");
        QCOMPARE(codigoAtual(t), codigo);
        // A choice leaves rows in the table; a cancel leaves it empty, which codigoAtual reports
        // as -1.
        QCOMPARE(t.isEmpty(), codigo < 0);
    }

    void groupsInCodeOrderEnterChoosesEscLeavesNone_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("codigo");
        // The groups are listed as 2, 5, 10, so the Down before the key makes 5 current. Enter
        // keeps it, and Esc leaves no group.
        QTest::newRow("enter") << Qt::Key_Return << 5;
        QTest::newRow("esc") << Qt::Key_Escape << -1;
    }
    void groupsInCodeOrderEnterChoosesEscLeavesNone() {
        QFETCH(Qt::Key, key);
        QFETCH(int, codigo);
        dataset::Table &t = loja->tabela("tblgrupos");
        auto d = abre<Tfrmbuscagrupo>("tblgrupos");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Pesquisa em cadastro de grupos"));
        QCOMPARE(QApplication::focusWidget(), d->dbgridgrupos);
        QCOMPARE(codigos(t), (QList<int>{2, 5, 10}));
        if (const QString png = qEnvironmentVariable("LOOKUP_PNG_DIR"); !png.isEmpty())
            QVERIFY(d->grab().save(png + "/buscagrupo.png"));
        QTest::keyClick(d->dbgridgrupos, Qt::Key_Down);
        QTest::keyClick(d->dbgridgrupos, key);
        QTRY_VERIFY(!d);
        QCOMPARE(codigoAtual(t), codigo);
    }

    void groupCloseButtonChooses() {
        auto d = abre<Tfrmbuscagrupo>("tblgrupos");
        QVERIFY(d);
        // Ctrl+End moves to the last group, 10, and close() then chooses it the same way the
        // title-bar button does.
        QTest::keyClick(d->dbgridgrupos, Qt::Key_End, Qt::ControlModifier);
        d->close();
        QTRY_VERIFY(!d);
        QCOMPARE(codigoAtual(loja->tabela("tblgrupos")), 10);
    }

    // The employee code field's "0" opens the registered search; its choice or its cancel decides.
    void codeFieldZeroOpensTheEmployeeSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        // The last character of typed picks the closing key, and the letters before it are typed
        // into the grid: MARC finds code 2, MARCOS.
        QTest::newRow("chosen") << "MARC\r"
                                << "2"
                                << "MARCOS";
        QTest::newRow("cancelled") << "MARC\x1b"
                                   << ""
                                   << "";
    }
    void codeFieldZeroOpensTheEmployeeSearch() {
        QFETCH(QString, typed);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        // The setup ignores the Apply button; the employee field needs no focus target.
        JanelaCodigo j([](QPushButton *) {
            return CodeFieldSpec{CodeKind::Employee, mensagens::vendedor, [] {}, {}, [] {}};
        });
        QVERIFY(j.mostra());
        QLineEdit *code = j.code, *name = j.name;
        QTest::keyClicks(code, "0");
        bool respondeu = false;
        // The responder is in place before the Return that opens the modal search, and it drives
        // the grid while the search is open. respondeu proves it actually ran.
        RespondeModal q("Tfrmbuscafunc", [&](QWidget *d) {
            respondeu = true;
            auto *grade = static_cast<Tfrmbuscafunc *>(d)->dbgridserv;
            QTest::keyClicks(grade, typed.chopped(1));
            QTest::keyClick(grade, typed.endsWith('\r') ? Qt::Key_Return : Qt::Key_Escape);
        });
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(respondeu);
        QCOMPARE(code->text(), codigo);
        QCOMPARE(name->text(), nome);
    }

    // The group code field (digit-only, Backspace kept): "*" and Enter open the group search; a choice
    // fills code and description, a cancel empties the field; no alert either way.
    void groupFieldStarOpensTheGroupSearch_data() {
        QTest::addColumn<QList<int>>("keys"); // in the group list, the last one closes it
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("second group chosen") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "5"
                                             << "PNEUS";
        QTest::newRow("last group chosen") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "10"
                                           << "FERRAGENS";
        QTest::newRow("cancelled") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << ""
                                   << "";
    }
    void groupFieldStarOpensTheGroupSearch() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        // Unlike the employee field, the group spec moves the focus to Apply, so the window needs
        // the button that the constructor passes in.
        JanelaCodigo j([](QPushButton *apply) {
            return CodeFieldSpec{CodeKind::Group, {}, focusOn(apply), CodeKeys{}, [] {}};
        });
        installDigitsOnly(j.code, Backspace::Allowed);
        QVERIFY(j.mostra());
        QLineEdit *code = j.code, *name = j.name;
        // A name set beforehand shows that a cancel empties the description too, not only the
        // code.
        name->setText("antes");
        QTest::keyClicks(code, "x*");
        QCOMPARE(code->text(), QString("*"));
        bool respondeu = false;
        RespondeModal q("Tfrmbuscagrupo", [&](QWidget *d) {
            respondeu = true;
            auto *grade = static_cast<Tfrmbuscagrupo *>(d)->dbgridgrupos;
            // The list entries are stored as int and cast back to Qt::Key; the last key closes the
            // group search.
            for (int k : keys)
                QTest::keyClick(grade, Qt::Key(k));
        });
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(respondeu);
        QCOMPARE(code->text(), codigo);
        QCOMPARE(name->text(), descricao);
        QCOMPARE(dialogos.alertas, QStringList());
        QCOMPARE(bipes, 0);
        // A code typed after the search finds its group although the cancel left the table empty.
        code->clear();
        // Typing code 2 after the search must still fill in ELETRICA, even when the cancel has
        // emptied the group table.
        QTest::keyClicks(code, "2");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(name->text(), QString("ELETRICA"));
    }
};

QTEST_MAIN(TestBuscaFunc)
#include "test_buscafunc.moc"
