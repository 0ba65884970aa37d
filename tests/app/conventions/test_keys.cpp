// The key maps of the filter edits in the variants the windows declare, and the digit-only fields, with real
// key events.
#include "app/conventions/digitsonly.h"
#include "app/conventions/filterkeys.h"
#include "filterwindow.h"

#include <QPointer>
#include <QTest>

namespace {

using K = conventions::FilterKeys;
using conventions::Arrows;

// The variants the report windows declare, by window.
K variante(const QString &window) {
    // Enter and Esc swallowed together are the base of most sets below; OR-ing a quote flag makes
    // the filter edits also refuse that typed character, as swallowedCharacters checks.
    const K::Swallow enterEsc = K::Enter | K::EscKey;
    // The two Esc values act on the start and the end edit: Tfrmcomissao's cases close from edtdti
    // and focus the grid from edtdtf. Inverted arrows swap directions, so Down in edtdtf goes to
    // edtdti and Up in edtdti goes to edtdtf. The empty set swallows nothing.
    if (window == "Tfrmreceitas")
        return {K::Esc::Close, K::Esc::Close, K::EnterInEnd::Next, Arrows::Inverted, {}};
    if (window == "Tfrmprevisaoestoque" || window == "Tfrminventario")
        return {K::Esc::Close, K::Esc::Close, K::EnterInEnd::Next, Arrows::Normal,
                enterEsc | K::DoubleQuote | K::SingleQuote};
    // Esc::None with Esc swallowed makes Esc in the dates do nothing at all: the focus stays where
    // it was and the window stays open.
    if (window == "Tfrmresumomovprod")
        return {K::Esc::None, K::Esc::None, K::EnterInEnd::Next, Arrows::Normal, enterEsc | K::DoubleQuote};
    if (window == "Tfrmlistaserv")
        return {K::Esc::FocusGrid, K::Esc::FocusGrid, K::EnterInEnd::FocusApply, Arrows::Normal,
                enterEsc | K::DoubleQuote};
    // EnterInEnd::None with Enter swallowed leaves Enter in edtdtf with no effect, so the focus
    // stays there; without the swallow the dialog's default button would run instead.
    if (window == "Tfrmvendacfop")
        return {K::Esc::Close, K::Esc::Close, K::EnterInEnd::None, Arrows::Normal, enterEsc};
    if (window == "Tfrmrelvendaprod")
        return {K::Esc::FocusGrid, K::Esc::FocusGrid, K::EnterInEnd::RunReport, Arrows::Normal,
                enterEsc | K::DoubleQuote};
    // With nothing swallowed, the quotes reach the edit, as the "no key-press handler" row of
    // swallowedCharacters expects.
    if (window == "Tfrmresumoprodvenda")
        return {K::Esc::FocusGrid, K::Esc::FocusGrid, K::EnterInEnd::RunReport, Arrows::Normal, {}};
    if (window == "Tfrmcomissao")
        return {K::Esc::Close, K::Esc::FocusGrid, K::EnterInEnd::RunReport, Arrows::Normal,
                enterEsc | K::DoubleQuote};
    // The default-built set, per the TFrmcompras cases: Enter and Down move to the next edit, Esc
    // closes from any edit, and typed quotes are kept.
    return {}; // TFrmcompras, Tfrmprodcompras, Tfrmrelatorioformas: the plain variant
}

// An open window whose filter edits follow a window's variant.
struct Opened {
    // A QPointer because Esc can close the window, which deletes itself later; once that deferred
    // delete runs, w reads null, and outcome() reports "closed".
    QPointer<FilterWindow> w;
    explicit Opened(const conventions::FilterKeys &keys) : w(new FilterWindow) {
        // The list gives the start date, the end date, the other edits (only edtfilial), the grid
        // and the apply button, with the last member empty.
        conventions::installFilterKeys(keys,
                                       {w->edtdti, w->edtdtf, {w->edtfilial}, w->dbgrid, w->btaplicar, {}});
        w->show();
        // Focus and key tests mean nothing without an active window, so the whole run stops rather
        // than failing row by row.
        if (!QTest::qWaitForWindowActive(w))
            qFatal("the test window did not become active");
    }
    // If the window already deleted itself, w is null and this delete does nothing.
    ~Opened() { delete w; }
    // Looks the edit up by object name, so the names in the test data must match the widgets'
    // object names.
    QLineEdit *edit(const QString &name) const { return w->findChild<QLineEdit *>(name); }
    // What became of the window after a key: "closed", "ran" or the control with the focus.
    QString outcome() const {
        // Runs any pending deleteLater first, so a window closed by the key is actually gone
        // before w is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!w)
            return "closed";
        // Checked before the focus, so a report run counts whatever control holds the focus
        // afterwards.
        if (w->runs > 0)
            return "ran";
        // Empty when no widget in the application has the focus.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void variants_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        // Kept as int because the key column is int; variants() casts each back to Qt::Key.
        const int enter = Qt::Key_Return, esc = Qt::Key_Escape, down = Qt::Key_Down, up = Qt::Key_Up;
        const struct {
            const char *window, *edit;
            int key;
            const char *outcome;
        } cases[] = {
            {"TFrmcompras", "edtdti", enter, "edtdtf"},
            {"TFrmcompras", "edtdtf", enter, "edtfilial"},
            {"TFrmcompras", "edtdti", Qt::Key_Enter, "edtdtf"}, // the keypad's Enter
            {"TFrmcompras", "edtdti", esc, "closed"},
            {"TFrmcompras", "edtfilial", esc, "closed"},
            {"TFrmcompras", "edtdti", down, "edtdtf"},
            {"TFrmcompras", "edtdtf", up, "edtdti"},
            {"Tfrmreceitas", "edtdtf", enter, "edtfilial"},
            {"Tfrmreceitas", "edtdtf", down, "edtdti"},
            {"Tfrmreceitas", "edtdti", up, "edtdtf"},
            {"Tfrmreceitas", "edtdti", esc, "closed"},
            {"Tfrmresumomovprod", "edtdti", esc, "edtdti"},
            {"Tfrmresumomovprod", "edtdtf", esc, "edtdtf"},
            {"Tfrmlistaserv", "edtdti", esc, "dbgrid"},
            {"Tfrmlistaserv", "edtdtf", enter, "btaplicar"},
            {"Tfrmlistaserv", "edtdti", enter, "edtdtf"},
            {"Tfrmvendacfop", "edtdtf", enter, "edtdtf"},
            {"Tfrmvendacfop", "edtdtf", esc, "closed"},
            {"Tfrmrelvendaprod", "edtdtf", enter, "ran"},
            {"Tfrmrelvendaprod", "edtdtf", esc, "dbgrid"},
            {"Tfrmresumoprodvenda", "edtdtf", enter, "ran"},
            {"Tfrmresumoprodvenda", "edtdti", esc, "dbgrid"},
            {"Tfrmcomissao", "edtdti", esc, "closed"},
            {"Tfrmcomissao", "edtdtf", esc, "dbgrid"},
            {"Tfrmcomissao", "edtdtf", enter, "ran"},
            {"Tfrmprevisaoestoque", "edtdtf", enter, "edtfilial"},
        };
        // Row names come from the key's text, e.g. "TFrmcompras edtdti Return" and "TFrmcompras
        // edtdti Enter", so the Return and keypad Enter rows get distinct names.
        for (const auto &c : cases)
            QTest::addRow("%s %s %s", c.window, c.edit, qPrintable(QKeySequence(c.key).toString()))
                << c.window << c.edit << c.key << c.outcome;
    }
    void variants() {
        QFETCH(QString, window);
        QFETCH(QString, edit);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        // A fresh window for each row, so a window closed or a report run in one row cannot affect
        // the next.
        Opened o(variante(window));
        o.edit(edit)->setFocus();
        // Sends a press and a release to the edit, as a real key would.
        QTest::keyClick(o.edit(edit), Qt::Key(key));
        QCOMPARE(o.outcome(), outcome);
    }

    // A grid not shown yet (the commission's results before the first Apply) takes no focus from Esc.
    void escToAHiddenGridDoesNothing() {
        Opened o(variante("Tfrmcomissao"));
        // A child created after show() stays hidden; showing the grid inside it still leaves the
        // grid not visible, which is the case Esc::FocusGrid must ignore.
        auto *resultados = new QWidget(o.w); // the grid's hidden page
        o.w->dbgrid->setParent(resultados);
        o.w->dbgrid->show();
        o.w->edtdtf->setFocus();
        QTest::keyClick(o.w->edtdtf, Qt::Key_Escape);
        QCOMPARE(o.outcome(), QString("edtdtf"));
    }

    // What swallowing keeps from the dialog: its default button on Enter, its rejection on Esc.
    void unswallowedKeysReachTheDialog_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "ran";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "closed";
    }
    void unswallowedKeysReachTheDialog() {
        QFETCH(int, key);
        QFETCH(QString, outcome);
        // Clears the end edit's Esc and Enter actions and all swallowing, so both keys pass
        // through edtdtf to the dialog: Enter presses its default button and Esc rejects it.
        conventions::FilterKeys keys;
        keys.escInEnd = conventions::FilterKeys::Esc::None;
        keys.enterInEnd = conventions::FilterKeys::EnterInEnd::None;
        keys.swallow = {};
        Opened o(keys);
        o.w->edtdtf->setFocus();
        QTest::keyClick(o.w->edtdtf, Qt::Key(key));
        QCOMPARE(o.outcome(), outcome);
    }

    // The same text is typed in each row; only the variants' quote flags change it, and ';' and
    // '%' are kept in every row.
    void swallowedCharacters_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "TFrmcompras"
                              << "a\"b'c;%";
        QTest::newRow("double quote") << "Tfrmlistaserv"
                                      << "ab'c;%";
        QTest::newRow("both quotes") << "Tfrminventario"
                                     << "abc;%";
        QTest::newRow("no key-press handler") << "Tfrmresumoprodvenda"
                                              << "a\"b'c;%";
    }
    void swallowedCharacters() {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        Opened o(variante(window));
        o.w->edtfilial->setFocus();
        // keyClicks sends one key event per character, so swallowing is tested on typing, not on
        // setText.
        QTest::keyClicks(o.w->edtfilial, "a\"b'c;%");
        QCOMPARE(o.w->edtfilial->text(), expected);
    }

    void digitsOnly_data() {
        // The Backspace mode is stored as an int and cast back to conventions::Backspace in
        // digitsOnly().
        QTest::addColumn<int>("backspace");
        QTest::addColumn<QString>("afterBackspace");
        QTest::newRow("seller field") << int(conventions::Backspace::Swallowed) << "123";
        QTest::newRow("group code field") << int(conventions::Backspace::Allowed) << "12";
    }
    void digitsOnly() {
        QFETCH(int, backspace);
        QFETCH(QString, afterBackspace);
        // Tfrmreceitas: Enter moves on and Esc closes, as the steps at the end expect.
        Opened o(variante("Tfrmreceitas"));
        QLineEdit *e = o.w->edtfilial;
        conventions::installDigitsOnly(e, conventions::Backspace(backspace));
        e->setFocus();
        // Of "1a2-B,3\"' " only the digits survive: letters, the minus sign, the comma, the quotes
        // and the space are all refused.
        QTest::keyClicks(e, "1a2-B,3\"' ");
        QCOMPARE(e->text(), QString("123"));
        // Swallowed leaves "123"; Allowed deletes the last digit, giving "12".
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), afterBackspace);
        QTest::keyClick(e, Qt::Key_Home);
        // Delete works in both modes: from the start it removes the first digit, so "123" becomes
        // "23" and "12" becomes "2".
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), afterBackspace.mid(1));
        // The field's keys still act: Tab and Enter move on, Esc goes back.
        QTest::keyClick(e, Qt::Key_Tab);
        // Tab leaves edtfilial for the grid, the next control in the tab order.
        QCOMPARE(o.outcome(), QString("dbgrid"));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(o.outcome(), QString("dbgrid"));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Escape);
        // Esc from this digit-only field still closes the window, and outcome() sees the deleted
        // window as "closed".
        QCOMPARE(o.outcome(), QString("closed"));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs each private slot in turn;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestKeys)
#include "test_keys.moc"
