// The code-entry fields on a real SQLite shop, with real key events: found by code or tax number, not
// found (beep, alert, emptied, focus back), "0" through the search dialog, and input that is only data;
// the group field ("*" searches, a code not found changes nothing) and the product field.
#include "dialogs/ualerta.h"
#include "app/conventions/beep.h"
#include "app/conventions/codefield.h"
#include "data/buscas.h"
#include "data/schema.h"
#include "data/udm.h"
#include "app/conventions/digitsonly.h"
#include "app/conventions/focusnav.h"
#include "dialogos.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace conventions;

namespace {

// A working directory whose local.db points at a shop in dados/loja.db, with a few registers.
struct ShopDir {
    QTemporaryDir dir;
    ShopDir() {
        // dados must exist before SQLite can create loja.db inside it.
        QDir(dir.path()).mkpath("dados");
        auto shop = sql::openSqlite(dir.filePath("dados/loja.db"));
        schema::createShopSchema(*shop);
        shop->execute("INSERT INTO cliente (codigo, nome, cnpj) VALUES (?, ?, ?)",
                      {1, "Ana", "12.345.678/0001-90"});
        shop->execute("INSERT INTO cliente (codigo, nome, cnpj) VALUES (?, ?, ?)",
                      {2, "Bruno", "98765432000110"});
        shop->execute("INSERT INTO funcion (codigo, nome) VALUES (?, ?)", {7, "Maria"});
        shop->execute("INSERT INTO grupos (codigo, descricao) VALUES (?, ?)", {5, "PNEUS"});
        shop->execute(
            "INSERT INTO produtos (codigo, ref, barra, descricao, marca, linha) VALUES (?,?,?,?,?,?)",
            {3, "A100", "7891000000011", "PNEU ARO 13", "PIRELLI", "PNEUS"});
        // The shop and the local database are separate SQLite files; Tdm, built in initTestCase on
        // this directory, is given only its root.
        auto local = sql::openSqlite(dir.filePath("local.db"));
        schema::ensureLocalSchema(*local);
        local->execute("INSERT INTO path (local, dados, preview) VALUES (?, ?, ?)", {true, "dados", true});
    }
};

// A window with a client field (next: the terminal edit), a digit-only seller field (next: Apply) and an
// attendant field that is not digit-only. The name edits are read-only and out of the tab order.
class CodeWindow : public QDialog {
public:
    // bare: the edits without code fields, for a test to attach its own.
    explicit CodeWindow(const QString &windowClass, bool bare = false) {
        // Closing the dialog, as Esc does in keysByWindow, deletes it; this is why the test holds
        // it in a QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
        auto *l = new QVBoxLayout(this);
        // Each edit is appended to the layout in creation order, which is also Qt's default tab
        // order for the focusable ones.
        auto edit = [&](const char *name) {
            auto *e = new QLineEdit(this);
            e->setObjectName(name);
            l->addWidget(e);
            return e;
        };
        auto name = [&](const char *n) {
            QLineEdit *e = edit(n);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            return e;
        };
        edtcodigo = edit("edtcodigo");
        edtnome = name("edtnome");
        edtterminal = edit("edtterminal");
        edtvendedor = edit("edtvendedor");
        edtnomevendedor = name("edtnomevendedor");
        edtatendente = edit("edtatendente");
        edtnomeatendente = name("edtnomeatendente");
        btaplicar = new QPushButton("&Aplicar", this);
        btaplicar->setObjectName("btaplicar");
        l->addWidget(btaplicar);
        if (bare)
            return;
        // The code-field keys the windows declare: Tfrmreceitas inverts the arrows, Tfrmmonitoramento
        // leaves them and Esc alone.
        const CodeKeys keys = windowClass == "Tfrmreceitas"        ? CodeKeys{Arrows::Inverted, true}
                              : windowClass == "Tfrmmonitoramento" ? CodeKeys{Arrows::None, false}
                                                                   : CodeKeys{};
        // The options are the kind, the not-found message (its text is what the client test
        // expects in the alert), the focus target after a find, the keys, and a last option left
        // empty.
        new CodeField(edtcodigo, edtnome,
                      {CodeKind::Client, mensagens::cliente, focusOn(edtterminal), keys, {}});
        new CodeField(edtvendedor, edtnomevendedor,
                      {CodeKind::Employee, mensagens::vendedor, focusOn(btaplicar), keys, {}});
        // Installed after the code field, yet the field's Enter still runs first.
        installDigitsOnly(edtvendedor);
        new CodeField(edtatendente, edtnomeatendente,
                      {CodeKind::Employee, mensagens::atendente, focusOn(btaplicar), keys, {}});
    }
    QLineEdit *edtcodigo, *edtnome, *edtterminal, *edtvendedor, *edtnomevendedor, *edtatendente,
        *edtnomeatendente;
    QPushButton *btaplicar;
};

// Object name of the widget with focus, or an empty string when none has it, so the checks compare
// names.
QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// One shop directory and one Tdm serve the whole run; each test opens a fresh CodeWindow, which
// cleanup deletes.
class TestCodeField : public QObject {
    Q_OBJECT
    ShopDir shopDir;
    // Owns the Tdm that the global dm points at during the tests.
    std::unique_ptr<Tdm> data;
    // A QPointer reads null once the window has deleted itself on close, so cleanup's delete is
    // then a no-op.
    QPointer<CodeWindow> w;
    // Records each alert as its mode, a colon and its text, which the tests compare as a list.
    DialogosGravados dialogos;
    int beeps = 0;

    // The default class, Tfrmreceitas, gives inverted arrows and Esc back. The wait for activation
    // makes sure key events reach the window.
    void open(const QString &windowClass = "Tfrmreceitas", bool bare = false) {
        w = new CodeWindow(windowClass, bare);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Types the text into a field and presses Enter, as the user does.
    void enter(QLineEdit *field, const QString &text) {
        field->setFocus();
        // Cleared first, since keyClicks inserts at the cursor and would otherwise add to any
        // earlier text.
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        // The global dm must be set before any window opens, because the search dialogs in these
        // tests reach their tables through it.
        data = std::make_unique<Tdm>(shopDir.dir.path());
        dm = data.get();
        // Records dialogs for the whole run; restaura in cleanupTestCase undoes it.
        dialogos.instala();
        // Beeps are counted instead of sounded, so each test can check how many it caused.
        setBeepHook([this] { ++beeps; });
    }
    void cleanupTestCase() {
        DialogosGravados::restaura();
        setBeepHook({});
        data.reset();
    }
    // Every row starts with no alerts, no beeps and no client search dialog; the tests that set a
    // dialog for another kind reset it themselves.
    void init() {
        dialogos.alertas.clear();
        beeps = 0;
        setSearchDialog(CodeKind::Client, {});
    }
    void cleanup() { delete w; }

    void client_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");  // in the code field afterwards
        QTest::addColumn<QString>("name");  // in the name field afterwards
        QTest::addColumn<QString>("focus"); // afterwards
        QTest::addColumn<QString>("alert"); // shown, with its mode
        const QString notFound = "0:O cliente solicitado não foi encontrado !";
        QTest::newRow("by code") << "1"
                                 << "1"
                                 << "Ana"
                                 << "edtterminal"
                                 << "";
        QTest::newRow("by cnpj with punctuation as stored") << "12.345.678/0001-90"
                                                            << "1"
                                                            << "Ana"
                                                            << "edtterminal"
                                                            << "";
        QTest::newRow("by cnpj without punctuation as stored") << "98765432000110"
                                                               << "2"
                                                               << "Bruno"
                                                               << "edtterminal"
                                                               << "";
        QTest::newRow("cnpj not as stored") << "12345678000190"
                                            << ""
                                            << ""
                                            << "edtcodigo" << notFound;
        QTest::newRow("unknown code") << "5"
                                      << ""
                                      << ""
                                      << "edtcodigo" << notFound;
        QTest::newRow("quotes and signs are data") << "1' or '1'='1; --%"
                                                   << ""
                                                   << ""
                                                   << "edtcodigo" << notFound;
        QTest::newRow("empty goes on") << ""
                                       << ""
                                       << ""
                                       << "edtterminal"
                                       << "";
        // "0" goes to the search dialog, and init has set none for clients, so it ends as not
        // found.
        QTest::newRow("0 without a search dialog") << "0"
                                                   << ""
                                                   << ""
                                                   << "edtcodigo" << notFound;
    }
    void client() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        QFETCH(QString, alert);
        open();
        // Filled beforehand so the test shows that an empty code leaves the name alone, while any
        // other entry replaces or clears it.
        w->edtnome->setText("left from before");
        enter(w->edtcodigo, typed);
        QCOMPARE(w->edtcodigo->text(), code);
        QCOMPARE(w->edtnome->text(), typed.isEmpty() ? QString("left from before") : name);
        QCOMPARE(focused(), focus);
        // Each miss shows exactly one alert and beeps once; a find or an empty entry does neither.
        QCOMPARE(dialogos.alertas, alert.isEmpty() ? QStringList() : QStringList{alert});
        QCOMPARE(beeps, alert.isEmpty() ? 0 : 1);
    }

    void searchDialog_data() {
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("cancelled") << false << ""
                                   << QStringList{"0:O cliente solicitado não foi encontrado !"};
        QTest::newRow("a client chosen") << true << "2" << QStringList{};
    }
    void searchDialog() {
        QFETCH(bool, chooses);
        QFETCH(QString, code);
        QFETCH(QStringList, alerts);
        int shown = 0;
        // As the search dialog leaves the table: on the chosen client, or filtered to no record.
        setSearchDialog(CodeKind::Client, [&] {
            ++shown;
            dataset::Table &cli = *dm->shopTable("tblcli");
            cli.setFilter(dataset::Filter::equal("codigo", chooses ? 2 : -1));
            cli.setFiltered(true);
            cli.first();
            return chooses;
        });
        open();
        // "0" opens the dialog set above; shown confirms that it ran exactly once.
        enter(w->edtcodigo, "0");
        QCOMPARE(shown, 1);
        QCOMPARE(w->edtcodigo->text(), code);
        QCOMPARE(w->edtnome->text(), chooses ? QString("Bruno") : QString());
        QCOMPARE(dialogos.alertas, alerts);
        QCOMPARE(focused(), chooses ? QString("edtterminal") : QString("edtcodigo"));
        // The next lookup finds its client although the dialog left the table filtered.
        enter(w->edtcodigo, "1");
        QCOMPARE(w->edtnome->text(), QString("Ana"));
    }

    void employee_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("alert");
        QTest::newRow("seller by code") << "edtvendedor"
                                        << "7"
                                        << "7"
                                        << "";
        QTest::newRow("digit-only seller: letters dropped, Enter still looks up") << "edtvendedor"
                                                                                  << "x7a"
                                                                                  << "7"
                                                                                  << "";
        QTest::newRow("unknown seller") << "edtvendedor"
                                        << "8"
                                        << ""
                                        << "0:O vendedor solicitado não foi encontrado !";
        QTest::newRow("attendant code not a whole number") << "edtatendente"
                                                           << "7a"
                                                           << ""
                                                           << "0:O atendente solicitado não foi encontrado !";
        QTest::newRow("attendant code with a quote") << "edtatendente"
                                                     << "7'"
                                                     << ""
                                                     << "0:O atendente solicitado não foi encontrado !";
        QTest::newRow("attendant by code") << "edtatendente"
                                           << "7"
                                           << "7"
                                           << "";
    }
    void employee() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, alert);
        open();
        // Found by object name, so the row's field string selects either the seller or the
        // attendant edit.
        auto *edit = w->findChild<QLineEdit *>(field);
        enter(edit, typed);
        QCOMPARE(edit->text(), code);
        auto *name =
            w->findChild<QLineEdit *>(field == "edtvendedor" ? "edtnomevendedor" : "edtnomeatendente");
        QCOMPARE(name->text(), code.isEmpty() ? QString() : QString("Maria"));
        // On a miss focus stays in the field; on a find it goes to Apply, the focusOn target of
        // both employee fields.
        QCOMPARE(focused(), code.isEmpty() ? field : QString("btaplicar"));
        QCOMPARE(dialogos.alertas, alert.isEmpty() ? QStringList() : QStringList{alert});
    }

    // outcome is the object name of the focused widget afterwards, or "closed" when the key closed
    // the window.
    void keysByWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Tfrmreceitas Up: next") << "Tfrmreceitas" << int(Qt::Key_Up) << "edtatendente";
        QTest::newRow("Tfrmreceitas Down: previous") << "Tfrmreceitas" << int(Qt::Key_Down) << "edtterminal";
        QTest::newRow("Tfrminventario Up: previous") << "Tfrminventario" << int(Qt::Key_Up) << "edtterminal";
        QTest::newRow("Tfrminventario Down: next") << "Tfrminventario" << int(Qt::Key_Down) << "edtatendente";
        QTest::newRow("Tfrmmonitoramento Up: nothing")
            << "Tfrmmonitoramento" << int(Qt::Key_Up) << "edtvendedor";
        QTest::newRow("Tfrmreceitas Esc: back") << "Tfrmreceitas" << int(Qt::Key_Escape) << "closed";
    }
    void keysByWindow() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        open(window);
        // The seller field sits between the terminal and the attendant fields (the name edits take no focus).
        w->edtterminal->setFocus();
        // Tab from the terminal must reach the seller field; the QCOMPARE guards that premise
        // before the key under test is sent.
        QTest::keyClick(w->edtterminal, Qt::Key_Tab);
        QCOMPARE(focused(), QString("edtvendedor"));
        QTest::keyClick(w->edtvendedor, Qt::Key(key));
        // Closing with WA_DeleteOnClose only schedules the delete; delivering it here makes w null
        // when Esc closed the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w ? focused() : QString("closed"), outcome);
    }

    // The group field of the ABC window: digit-only with Backspace, "*" its search text.
    void group_data() {
        QTest::addColumn<QString>("typed"); // "<" is Backspace
        QTest::addColumn<int>("search");    // -1 no dialog, 0 cancelled, 1 chooses the group 5
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focus");
        QTest::newRow("by code") << "5" << -1 << "5"
                                 << "PNEUS"
                                 << "edtcodigo";
        QTest::newRow("0 in front") << "005" << -1 << "5"
                                    << "PNEUS"
                                    << "edtcodigo";
        // A code typed is no longer the one the name was found for: the name goes.
        QTest::newRow("0 is a code, not a search") << "0" << -1 << "0"
                                                   << ""
                                                   << "edtcodigo";
        QTest::newRow("not found: left as typed") << "57" << -1 << "57"
                                                  << ""
                                                  << "edtcodigo";
        // The x is dropped, 5 and 6 are typed, Backspace removes the 6, and the 5 left finds
        // PNEUS.
        QTest::newRow("letters dropped, backspace kept") << "x56<" << -1 << "5"
                                                         << "PNEUS"
                                                         << "edtcodigo";
        QTest::newRow("star after digits is no search") << "5*" << -1 << "5*"
                                                        << ""
                                                        << "edtcodigo";
        // An empty Return moves on to Apply and leaves the name as "before".
        QTest::newRow("empty goes on") << "" << -1 << ""
                                       << "before"
                                       << "btaplicar";
        QTest::newRow("star: group chosen") << "*" << 1 << "5"
                                            << "PNEUS"
                                            << "edtcodigo";
        QTest::newRow("star: cancelled empties") << "*" << 0 << ""
                                                 << ""
                                                 << "edtcodigo";
    }
    void group() {
        QFETCH(QString, typed);
        QFETCH(int, search);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        int shown = 0;
        // Leaves tblgrupos as the group search would: on group 5 when search is 1, otherwise
        // filtered to nothing; it returns whether a group was chosen.
        setSearchDialog(CodeKind::Group, [&] {
            ++shown;
            dataset::Table &g = *dm->shopTable("tblgrupos");
            g.setFilter(dataset::Filter::equal("codigo", search == 1 ? 5 : -1));
            g.setFiltered(true);
            g.first();
            return search == 1;
        });
        // Bare, so the group field attached below is the only code field on edtcodigo.
        open("Tfrmabc", true);
        new CodeField(w->edtcodigo, w->edtnome, {CodeKind::Group, {}, focusOn(w->btaplicar), CodeKeys{}, {}});
        // Backspace::Allowed keeps Backspace working in the digits-only field, which the "x56<"
        // row depends on.
        installDigitsOnly(w->edtcodigo, Backspace::Allowed);
        w->edtnome->setText("before");
        w->edtcodigo->setFocus();
        // Typed one character at a time so that "<" can stand for a Backspace in between.
        for (const QChar c : typed)
            c == '<' ? QTest::keyClick(w->edtcodigo, Qt::Key_Backspace)
                     : QTest::keyClicks(w->edtcodigo, QString(c));
        QTest::keyClick(w->edtcodigo, Qt::Key_Return);
        // The dialog runs only in the rows with search 0 or 1, which are the "*" rows.
        QCOMPARE(shown, search < 0 ? 0 : 1);
        QCOMPARE(w->edtcodigo->text(), code);
        QCOMPARE(w->edtnome->text(), name);
        QCOMPARE(focused(), focus);
        // The group field has no not-found message, and none of its rows raises an alert or a
        // beep, a miss included.
        QCOMPARE(dialogos.alertas, QStringList());
        QCOMPARE(beeps, 0);
        // Reset here because init resets only the client dialog.
        setSearchDialog(CodeKind::Group, {});
    }

    // A name shows only while its field holds the code it was found for: erasing the code, or typing
    // another, clears it (a product's description, a filter of its own, stays).
    void nameFollowsTheCode_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("client") << "client"
                                << "1"
                                << "Ana";
        QTest::newRow("employee") << "employee"
                                  << "7"
                                  << "Maria";
        QTest::newRow("group") << "group"
                               << "5"
                               << "PNEUS";
    }
    void nameFollowsTheCode() {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        open("Tfrmreceitas", true);
        const CodeKind k = kind == "client"     ? CodeKind::Client
                           : kind == "employee" ? CodeKind::Employee
                                                : CodeKind::Group;
        new CodeField(w->edtcodigo, w->edtnome,
                      {k, QStringLiteral("x !"), focusOn(w->btaplicar), CodeKeys{}, {}});
        enter(w->edtcodigo, code);
        QCOMPARE(w->edtnome->text(), name);
        // Erased with the keys a manager uses.
        w->edtcodigo->setFocus();
        w->edtcodigo->selectAll();
        QTest::keyClick(w->edtcodigo, Qt::Key_Delete);
        QCOMPARE(w->edtcodigo->text(), QString());
        QCOMPARE(w->edtnome->text(), QString());
        // Found again, then another code typed over it without Enter.
        enter(w->edtcodigo, code);
        QCOMPARE(w->edtnome->text(), name);
        w->edtcodigo->setFocus();
        // keyClicks appends at the end, so for example "1" becomes "19", which is no longer the
        // code that was found.
        QTest::keyClicks(w->edtcodigo, "9");
        QCOMPARE(w->edtnome->text(), QString());
        // Typed back to the code found: still no name until Enter looks it up.
        QTest::keyClick(w->edtcodigo, Qt::Key_Backspace);
        QCOMPARE(w->edtnome->text(), QString());
    }

    // The product field of the inventories window: a reference or a bar code, "0" no search.
    void product_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("more"); // description, brand, line afterwards
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("alert");
        const QString notFound = "0:O cadastro solicitado não foi encontrado !";
        // What the three edits hold before the lookup; a miss or an empty entry must leave all
        // three as they are.
        const QString typedBefore = "before|B|L";
        QTest::newRow("by reference") << "A100"
                                      << "3"
                                      << "PNEU ARO 13|PIRELLI|PNEUS"
                                      << "edtlinha"
                                      << "";
        QTest::newRow("by bar code") << "7891000000011"
                                     << "3"
                                     << "PNEU ARO 13|PIRELLI|PNEUS"
                                     << "edtlinha"
                                     << "";
        QTest::newRow("reference is exact") << "a100"
                                            << "" << typedBefore << "edtcodigo" << notFound;
        QTest::newRow("0 is a reference") << "0"
                                          << "" << typedBefore << "edtcodigo" << notFound;
        QTest::newRow("quotes are data") << "A100' OR '1'='1"
                                         << "" << typedBefore << "edtcodigo" << notFound;
        QTest::newRow("empty does nothing") << ""
                                            << "" << typedBefore << "edtcodigo"
                                            << "";
    }
    void product() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, more);
        QFETCH(QString, focus);
        QFETCH(QString, alert);
        open("Tfrminventario", true);
        // Added after the window is shown, so each one is shown by hand; only edtlinha gets a
        // name, as it is the focus target after a find.
        auto *edtclasse = new QLineEdit(w), *edtlinha = new QLineEdit(w);
        edtlinha->setObjectName("edtlinha");
        for (QLineEdit *e : {edtclasse, edtlinha}) {
            w->layout()->addWidget(e);
            e->show();
        }
        // The description edit is a filter the user types into: a product not found leaves it.
        (new CodeField(w->edtcodigo, w->edtnome,
                       {CodeKind::Product, mensagens::cadastro, focusOn(edtlinha), CodeKeys{}, {}}))
            ->alsoFill("marca", edtclasse)
            .alsoFill("linha", edtlinha);
        w->edtnome->setText("before");
        edtclasse->setText("B");
        edtlinha->setText("L");
        enter(w->edtcodigo, typed);
        QCOMPARE(w->edtcodigo->text(), code);
        // Description, brand and line are joined by "|" and compared with the row's more column in
        // a single check.
        QCOMPARE(QStringList({w->edtnome->text(), edtclasse->text(), edtlinha->text()}).join('|'), more);
        QCOMPARE(focused(), focus);
        QCOMPARE(dialogos.alertas, alert.isEmpty() ? QStringList() : QStringList{alert});
        QCOMPARE(beeps, alert.isEmpty() ? 0 : 1);
    }

    // The "..." buttons: a choice fills without going on, a cancel changes nothing and alerts nothing.
    void searchButton_data() {
        QTest::addColumn<bool>("chooses");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void searchButton() {
        QFETCH(bool, chooses);
        setSearchDialog(CodeKind::Employee, [&] {
            dataset::Table &f = *dm->shopTable("tblfunc");
            f.setFilter(dataset::Filter::equal("codigo", chooses ? 7 : -1));
            f.setFiltered(true);
            f.first();
            return chooses;
        });
        open("Tfrminventario", true);
        auto *field =
            new CodeField(w->edtatendente, w->edtnomeatendente,
                          {CodeKind::Employee, mensagens::atendente, focusOn(w->btaplicar), {}, {}});
        // Focus is placed on the terminal first, so the test can show that a search leaves focus
        // where it was.
        w->edtterminal->setFocus();
        // Called directly, with no key event, as the search button would call it.
        field->search();
        QCOMPARE(w->edtatendente->text(), chooses ? QString("7") : QString());
        QCOMPARE(w->edtnomeatendente->text(), chooses ? QString("Maria") : QString());
        QCOMPARE(focused(), QString("edtterminal"));
        QCOMPARE(dialogos.alertas, QStringList());
        setSearchDialog(CodeKind::Employee, {});
    }

    void employeeNameOfAnEmptyCodeIsEmpty() {
        // This form takes only the code and relies on the Tdm opened in initTestCase.
        QCOMPARE(nomefuncionario(""), QString());
        QCOMPARE(nomefuncionario("7"), QString("Maria"));
    }
};

// A full application, since the tests show windows and send key events.
QTEST_MAIN(TestCodeField)
#include "test_codefield.moc"
