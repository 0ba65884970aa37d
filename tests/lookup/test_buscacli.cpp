// The client search and filter dialogs on SQLite and PostgreSQL shops, offscreen, with real key
// events: the incremental search, the filter combinations, typed signs that stay data, the cancel that
// leaves no record, and the "0" of a client code field opening the search.
#include "lojacli.h"
#include "testdb.h"

#include "dialogs/ualerta.h"
#include "app/conventions/beep.h"
#include "app/conventions/codefield.h"
#include "data/udm.h"
#include "app/conventions/focusnav.h"
#include "engine/grid/datagrid.h"
#include "lookup/ufrmbuscacli.h"
#include "lookup/ufrmfiltro.h"
#include "dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace conventions;

namespace {

// Runs the step on the modal dialog of that class as soon as it is shown (the caller then blocks in exec).
template <class Dialog> void whenShown(std::function<void(Dialog *)> step) {
    // The timer has no parent and an interval of 0, so it checks on every turn of the event loop
    // until the active modal widget is a Dialog that has become the active window. It is stopped
    // and scheduled for deletion before the step runs, so it cannot fire again while the step
    // processes its own events. Callers capture their locals by reference, which works because
    // they stay blocked in exec until the step is done.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!d || !d->isActiveWindow())
            return;
        timer->deleteLater();
        timer->stop();
        step(d);
        if (d->isVisible()) // a failed check inside the step must not leave the caller blocked
            d->reject();
    });
    timer->start(0);
}

// Types the text as keys; "\b" is Backspace.
void typeKeys(QWidget *w, const QString &text) {
    // Letters are sent as real key events, so the dialog's own key handling, including
    // upper-casing, decides what ends up in the search text.
    for (const QChar c : text) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else // keyClicks takes Latin-1 only; an accented key sends its text the same way
            for (auto action : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(action, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Saves what the user sees when CAPTURAS names a directory (looked at by hand, not compared).
void capture(QWidget *w, const QString &name) {
    // Images are written only when CAPTURAS is set, so normal runs write no files.
    if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
        w->grab().save(dir + "/" + name + ".png");
}

} // namespace

// initTestCase_data runs the whole class once per engine. init points tblcli at that engine's shop
// and resets the beep count and the recorded alerts, so each test starts with those counts at
// zero.
class TestBuscaCli : public QObject {
    Q_OBJECT
    LojasCli lojas;
    dataset::Table *tblcli = nullptr;
    int beeps = 0;
    DialogosGravados dialogos;

    // The codes the client table shows, in its order.
    QList<int> codes() const {
        QList<int> out;
        for (tblcli->first(); !tblcli->eof(); tblcli->next())
            out << tblcli->fieldByName("codigo").asInteger();
        return out;
    }
    // An empty string when the table holds no record, as after an Esc cancel.
    QString codigo() const {
        return tblcli->isEmpty() ? QString() : tblcli->fieldByName("codigo").asString();
    }
    // Returns null if the window never becomes active; every caller checks it with QVERIFY.
    std::unique_ptr<Tfrmbuscacli> openSearch() {
        auto d = std::make_unique<Tfrmbuscacli>(*tblcli);
        d->show();
        if (!QTest::qWaitForWindowActive(d.get()))
            return nullptr;
        return d;
    }

private slots:
    void initTestCase_data() { testdb::addEngineRows(); }
    void initTestCase() {
        setBeepHook([this] { ++beeps; });
        dialogos.instala();
        registerClientSearch();
    }
    // Undoes initTestCase: the beep hook, the dialog recording and the client search registration,
    // then the shops.
    void cleanupTestCase() {
        setBeepHook({});
        DialogosGravados::restaura();
        setSearchDialog(CodeKind::Client, {});
        lojas.fecha();
    }
    void init() {
        QFETCH_GLOBAL(QString, engine);
        // The shop for this engine is built on first use and installed as the program's dm.
        tblcli = lojas.de(engine).db.dm->shopTable("tblcli");
        QVERIFY(tblcli);
        beeps = 0;
        dialogos.alertas.clear();
    }

    void opensInNameOrderUnfiltered() {
        tblcli->setFilter(lookup::filtroNenhum()); // left by an earlier cancel
        tblcli->setFiltered(true);
        auto d = openSearch();
        QVERIFY(d);
        capture(d.get(), "frmbuscacli");
        QCOMPARE(d->windowTitle(), QString("Pesquisa no Cadastro de Clientes"));
        QCOMPARE(codes(), (QList<int>{1, 2, 4, 3, 0, 5})); // binary order: lower case after upper
        // Focus starts in the grid, so typed keys go straight into the incremental search.
        QCOMPARE(QApplication::focusWidget(), d->dbgridforn);
        tblcli->first();
        QCOMPARE(d->dbedits[1]->text(), QString("ANA MARIA"));
        QCOMPARE(d->dbedits[10]->text(), QString("111.222.333-44"));
        QCOMPARE(d->rgc->checkedButton()->text(), QString("F8 - Nome"));
    }

    void incrementalSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("search"); // the search text afterwards
        QTest::addColumn<QString>("nome");   // the current record afterwards
        QTest::addColumn<int>("beeps");
        // Typed letters become upper case. A letter that would match no name beeps and is dropped:
        // "antx" keeps "ANT" with one beep, and "zq" drops both letters with two beeps and stays
        // on the first record. An accented letter is dropped without a beep. "ana mi" beeps
        // because only the lower-case "ana minuscula" would continue the prefix.
        QTest::newRow("lower case searches upper") << "an"
                                                   << "AN"
                                                   << "ANA MARIA" << 0;
        QTest::newRow("longer prefix moves on") << "ant"
                                                << "ANT"
                                                << "ANTONIO SILVA" << 0;
        QTest::newRow("no name continues: beep, dropped") << "antx"
                                                          << "ANT"
                                                          << "ANTONIO SILVA" << 1;
        QTest::newRow("name order") << "b"
                                    << "B"
                                    << "BEATRIZ" << 0;
        QTest::newRow("quote is a character") << "bruno o'"
                                              << "BRUNO O'"
                                              << "BRUNO O'HARA" << 0;
        QTest::newRow("space is a character") << "ana m"
                                              << "ANA M"
                                              << "ANA MARIA" << 0;
        QTest::newRow("backspace searches again") << "ant\b"
                                                  << "AN"
                                                  << "ANA MARIA" << 0;
        QTest::newRow("accents are ignored") << "aé"
                                             << "A"
                                             << "ANA MARIA" << 0;
        QTest::newRow("nothing at all matches") << "zq"
                                                << ""
                                                << "ANA MARIA" << 2;
        QTest::newRow("lower-case names are never found") << "ana mi"
                                                          << "ANA M"
                                                          << "ANA MARIA" << 1;
    }
    void incrementalSearch() {
        QFETCH(QString, typed);
        QFETCH(QString, search);
        QFETCH(QString, nome);
        QFETCH(int, beeps);
        auto d = openSearch();
        QVERIFY(d);
        typeKeys(d->dbgridforn, typed);
        QCOMPARE(d->edtbusca->text(), search);
        QCOMPARE(tblcli->fieldByName("nome").asString(), nome);
        QCOMPARE(d->dbedits[1]->text(), nome);
        // The grid's current row must follow the table's record number.
        QCOMPARE(d->dbgridforn->currentIndex().row(), tblcli->recNo());
        QCOMPARE(this->beeps, beeps);
    }

    void filter_data() {
        QTest::addColumn<QStringList>("typed"); // "edit=text", typed key by key
        QTest::addColumn<QList<int>>("fkeys");  // radio keys pressed in the name edit
        QTest::addColumn<QList<int>>("codes");
        using L = QList<int>;
        // Without a filter, code 0 is left out. F2 keeps clients only. F3 keeps non-clients, where
        // code 2 is false and code 3 is null. F5 shows everyone again. F6 keeps suppliers and F7
        // non-suppliers. Results follow name order.
        QTest::newRow("nothing: code above 0") << QStringList{} << L{} << L{1, 2, 4, 3, 5};
        QTest::newRow("name prefix, upper case") << QStringList{"edtnome=an"} << L{} << L{1, 2};
        QTest::newRow("clients with a name prefix") << QStringList{"edtnome=an"} << L{Qt::Key_F2} << L{1};
        QTest::newRow("not clients: false and null") << QStringList{} << L{Qt::Key_F3} << L{2, 3};
        QTest::newRow("F5 all again") << QStringList{} << L{Qt::Key_F2, Qt::Key_F5} << L{1, 2, 4, 3, 5};
        QTest::newRow("suppliers") << QStringList{} << L{Qt::Key_F6} << L{2, 4};
        QTest::newRow("not suppliers") << QStringList{} << L{Qt::Key_F7} << L{1, 3, 5};
        QTest::newRow("clients and suppliers") << QStringList{} << L{Qt::Key_F2, Qt::Key_F6} << L{4};
        QTest::newRow("contact anywhere, lower case") << QStringList{"edtcontato=OA"} << L{} << L{1};
        QTest::newRow("district and city") << QStringList{"edtbairro=cen", "edtcidade=sao"} << L{} << L{1};
        QTest::newRow("state") << QStringList{"edtuf=sp"} << L{} << L{1, 2, 4};
        QTest::newRow("e-mail anywhere, lower case") << QStringList{"edtemail=Y.COM"} << L{} << L{2};
        QTest::newRow("profession prefix") << QStringList{"edtprofissao=Med"} << L{} << L{1};
        QTest::newRow("profession is a prefix, not inside") << QStringList{"edtprofissao=dica"} << L{} << L{};
        QTest::newRow("phone anywhere") << QStringList{"edtfone=5555"} << L{} << L{1};
        QTest::newRow("observation, any case") << QStringList{"edtobs=em dia"} << L{} << L{1};
        QTest::newRow("expression in father") << QStringList{"edtbusca=couves"} << L{} << L{2};
        QTest::newRow("expression in birthplace") << QStringList{"edtbusca=recife"} << L{} << L{4};
        QTest::newRow("expression in fancy name") << QStringList{"edtbusca=aninha"} << L{} << L{1};
        QTest::newRow("expression and supplier") << QStringList{"edtbusca=sao"} << L{Qt::Key_F6} << L{4};
        QTest::newRow("single quote is data") << QStringList{"edtnome=bruno o'"} << L{} << L{3};
        // The typed text is matched literally, so the quotes find no name.
        QTest::newRow("quote injection finds nothing") << QStringList{"edtnome=' or '1'='1"} << L{} << L{};
        QTest::newRow("percent is data") << QStringList{"edtfantasia=100%"} << L{} << L{3};
        QTest::newRow("percent is not a wildcard") << QStringList{"edtfantasia=10%"} << L{} << L{};
        QTest::newRow("semicolon is data") << QStringList{"edtbusca=; ltda"} << L{} << L{3};
        // The double quote is dropped, leaving the prefix "ANA", which matches only ANA MARIA and
        // not the lower-case name.
        QTest::newRow("double quote is dropped") << QStringList{"edtnome=\"ana"} << L{} << L{1};
    }
    void filter() {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, fkeys);
        QFETCH(QList<int>, codes);
        auto d = openSearch();
        QVERIFY(d);
        // The step is queued before F10 opens the filter dialog, and F10 then blocks in exec until
        // the apply button closes it.
        whenShown<Tfrmfiltro>([&](Tfrmfiltro *f) {
            for (const QString &t : typed) {
                // The edit is found by its object name, the part before '='.
                auto *edit = f->findChild<QLineEdit *>(t.section('=', 0, 0));
                QVERIFY(edit);
                typeKeys(edit, t.section('=', 1));
            }
            for (int k : fkeys)
                QTest::keyClick(f->edtnome, Qt::Key(k));
            capture(f, "frmfiltro");
            // The button is given focus and then pressed with Space, as a keyboard user would.
            f->btaplica->setFocus();
            QTest::keyClick(f->btaplica, Qt::Key_Space);
        });
        // A search text left from before the filter is cleared, and the cursor is on the first row.
        typeKeys(d->dbgridforn, "br");
        QCOMPARE(d->edtbusca->text(), QString("BR"));
        QTest::keyClick(d->dbgridforn, Qt::Key_F10);
        QVERIFY(d->edtbusca->text().isEmpty());
        // With no matching rows the record number is -1; otherwise the cursor is on the first row.
        QCOMPARE(tblcli->recNo(), codes.isEmpty() ? -1 : 0);
        QCOMPARE(this->codes(), codes);
        QVERIFY(tblcli->filtered());
        QCOMPARE(d->focusWidget(), d->dbgridforn); // the window's focus, back where the keys are
        // F11 removes it: every record again, the code 0 too, from the first one.
        tblcli->last();
        typeKeys(d->dbgridforn, "a");
        QTest::keyClick(d->dbgridforn, Qt::Key_F11);
        QVERIFY(d->edtbusca->text().isEmpty());
        QCOMPARE(tblcli->recNo(), 0);
        QCOMPARE(this->codes(), (QList<int>{1, 2, 4, 3, 0, 5}));
    }

    void filterDialogKeys() {
        auto d = openSearch();
        QVERIFY(d);
        whenShown<Tfrmfiltro>([&](Tfrmfiltro *f) {
            // Return and Down move focus forward and Up moves it back; typed text becomes upper
            // case, and an F key pressed in any edit selects its radio button.
            QCOMPARE(QApplication::focusWidget(), f->edtnome);
            QTest::keyClick(f->edtnome, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), f->edtfantasia);
            QTest::keyClick(f->edtfantasia, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), f->edtcontato);
            QTest::keyClick(f->edtcontato, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), f->edtfantasia);
            QTest::keyClicks(f->edtfantasia, "x");
            QCOMPARE(f->edtfantasia->text(), QString("X"));
            QTest::keyClick(f->edtfantasia, Qt::Key_F7);
            QCOMPARE(f->rgforn->checkedButton()->text(), QString("F7 - Não fornecedores"));
            // Closing with Esc applies nothing, so the table stays unfiltered with all 6 records.
            QTest::keyClick(f->edtfantasia, Qt::Key_Escape); // closes without change
        });
        QTest::keyClick(d->dbgridforn, Qt::Key_F10);
        QVERIFY(!tblcli->filtered());
        QCOMPARE(codes().size(), 6);

        // "&Limpar" after a filter: everything again.
        lookup::FiltroCliente bea;
        // The filter is set directly, leaving only code 4, so that "Limpar" has something to
        // clear.
        bea.nome = "BEA";
        tblcli->setFilter(lookup::filtroCliente(bea));
        tblcli->setFiltered(true);
        QCOMPARE(codes(), QList<int>{4});
        whenShown<Tfrmfiltro>([&](Tfrmfiltro *f) {
            f->btlimpa->setFocus();
            QTest::keyClick(f->btlimpa, Qt::Key_Space);
        });
        QTest::keyClick(d->dbgridforn, Qt::Key_F10);
        QVERIFY(!tblcli->filtered());
        QCOMPARE(codes().size(), 6);
    }

    void closing_data() {
        QTest::addColumn<int>("how"); // 0 Enter, 1 Esc, 2 title-bar close, 3 double click
        QTest::addColumn<QString>("code");
        QTest::newRow("Enter keeps the record") << 0 << "4";
        QTest::newRow("Esc leaves no record") << 1 << "";
        QTest::newRow("close button keeps it") << 2 << "4";
        QTest::newRow("double click keeps it") << 3 << "4";
    }
    void closing() {
        QFETCH(int, how);
        QFETCH(QString, code);
        auto d = openSearch();
        QVERIFY(d);
        typeKeys(d->dbgridforn, "bea");
        // "bea" puts the cursor on code 4 before the window is closed.
        QCOMPARE(codigo(), QString("4"));
        if (how == 0)
            QTest::keyClick(d->dbgridforn, Qt::Key_Return);
        else if (how == 1)
            QTest::keyClick(d->dbgridforn, Qt::Key_Escape);
        else if (how == 2)
            d->close();
        else {
            // Double-clicks the centre of the current cell.
            const QRect cell = d->dbgridforn->visualRect(d->dbgridforn->currentIndex());
            QTest::mouseDClick(d->dbgridforn->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QVERIFY(!d->isVisible());
        // Only Esc rejects; the close button accepts, like Enter and the double click.
        QCOMPARE(d->result(), how == 1 ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(codigo(), code);
        // A reject leaves the table with no record, so codigo() is empty; the three accepting ways
        // keep code 4.
        QCOMPARE(tblcli->isEmpty(), how == 1);
    }

    // "0" and Enter in a client code field opens the search; its choice or its cancel reaches the field.
    void codeFieldZero_data() {
        QTest::addColumn<QString>("typed"); // in the grid, then Enter; "" = Esc
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("chosen") << "bru"
                                << "3"
                                << "BRUNO O'HARA" << QStringList{};
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "" << QStringList{"0:O cliente solicitado não foi encontrado !"};
    }
    void codeFieldZero() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, alerts);
        QWidget w;
        auto *l = new QVBoxLayout(&w);
        auto *edtcodigo = new QLineEdit(&w), *edtnome = new QLineEdit(&w), *edtterminal = new QLineEdit(&w);
        for (QLineEdit *e : {edtcodigo, edtnome, edtterminal})
            l->addWidget(e);
        // The code field is bound to the name edit as a client code, with focus moving on to
        // edtterminal.
        new CodeField(edtcodigo, edtnome,
                      {CodeKind::Client, mensagens::cliente, focusOn(edtterminal), {}, [] {}});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        bool seen = false;
        whenShown<Tfrmbuscacli>([&](Tfrmbuscacli *d) {
            seen = true;
            if (typed.isEmpty()) {
                QTest::keyClick(d->dbgridforn, Qt::Key_Escape);
                return;
            }
            typeKeys(d->dbgridforn, typed);
            QTest::keyClick(d->dbgridforn, Qt::Key_Return);
        });
        edtcodigo->setFocus();
        // Typing "0" and Enter opens the registered client search, which the step above then
        // drives.
        QTest::keyClicks(edtcodigo, "0");
        QTest::keyClick(edtcodigo, Qt::Key_Return);
        QVERIFY(seen);
        // "bru" selects BRUNO O'HARA, and both his code and his name reach the edits. A cancel
        // leaves both edits empty and records one alert.
        QCOMPARE(edtcodigo->text(), code);
        QCOMPARE(edtnome->text(), name);
        QCOMPARE(dialogos.alertas, alerts);
        // Each recorded alert is expected to come with exactly one beep.
        QCOMPARE(beeps, alerts.size());
    }
};

// QTEST_MAIN creates a QApplication, which the dialogs need.
QTEST_MAIN(TestBuscaCli)
#include "test_buscacli.moc"
