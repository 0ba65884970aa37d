// The realized revenues window offscreen with real keys, on a real shop: the first activation, the radio
// groups re-running Apply, the code fields and their searches, refused filters, digit-only fields, the
// row colours, the layout file, the opening of a receipt, the listing and the files of `lote A`.
#include "reports/sales/ufrmreceitas.h"

#include "lojadb.h"
#include "janela.h"
#include "modal.h"
#include "pdftext.h"
#include "testdb.h"

#include "base/clock.h"
#include "dialogs/errorbox.h"
#include "dialogs/ualerta.h"
#include "base/ufuncoes.h"
#include "app/conventions/beep.h"
#include "app/conventions/codefield.h"
#include "engine/grid/datagrid.h"
#include "engine/grid/fieldedit.h"
#include "engine/report/preview.h"
#include "reports/registro.h"
#include "lookup/ufrmbuscacli.h"
#include "textos.h"
#include "grade.h"
#include "lotenaloja.h"
#include "dialogos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

// A receipt of the fixture. aprovada: -1 no checking record, 0 false, 1 true.
struct Cupom {
    // The receipt number; it also derives the time (09:numero), the branch receipt number (numero
    // + 10) and the NFC-e number (numero + 500).
    int numero;
    QDate data;
    // Codes of the client and of the seller, written as they are, without checking that they
    // exist.
    int cliente, vendedor;
    const char *terminal;
    // The branch that generated the receipt; the batch test filters on branch 1.
    int filial;
    // The money columns of the receipt; total is stored as given, so it need not match the parts
    // (receipt 8 in updateTotalsButton has 0).
    double produtos, desconto, arredondamento, encargos, total;
    // Stored in the estornado column; the window counts these receipts as cancelled.
    bool estornado;
    // aprovada selects whether a row is written to the checking table and whether it is approved;
    // conferente is the checker's employee code.
    int aprovada, conferente;
};

// clang-format off
const Cupom cupons[] = {
    {1, {2024, 5, 2},  1, 7, "CAIXA 01", 1, 100, 10, 0.5, 5, 94.5, false, 1,  5},
    {2, {2024, 5, 10}, 2, 8, "CAIXA 02", 2, 50,  0,  0,   0, 50,   true,  1,  5},
    {3, {2024, 5, 20}, 1, 7, "CAIXA 01", 1, 30,  0,  0,   0, 30,   false, -1, 0},
    {4, {2024, 5, 25}, 1, 7, "CAIXA 01", 1, 20,  0,  0,   0, 20,   true,  0,  6},
    {5, {2024, 4, 30}, 1, 7, "CAIXA 01", 1, 999, 0,  0,   0, 999,  false, 1,  5},
    {6, {2024, 5, 28}, 1, 7, "CAIXA 01", 1, 40,  0,  0,   0, 40,   false, 1,  6},
};
// clang-format on

struct Loja : LojaDb {
    // With today set to 15/05/2024, receipt 5 (30/04) lies outside the current month, which is why
    // the first activation lists five receipts. Employees 5 and 6 are the checkers and 7 the
    // seller; preview is passed through to LojaDb for the F5 test.
    explicit Loja(bool preview = false, const QString &engine = QStringLiteral("sqlite"))
        : LojaDb(engine, preview) {
        instala();
        QDir::setCurrent(dir.path()); // the layout file lands in the working directory
        shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA DO CONSTRUTOR')");
        shop->executeScript("INSERT INTO cliente (codigo, nome) VALUES (1, 'Cliente Um'); "
                            "INSERT INTO cliente (codigo, nome) VALUES (2, 'Cliente Dois'); "
                            "INSERT INTO funcion (codigo, nome) VALUES (5, 'Ana'); "
                            "INSERT INTO funcion (codigo, nome) VALUES (6, 'Bia'); "
                            "INSERT INTO funcion (codigo, nome) VALUES (7, 'Caio');");
        for (const Cupom &c : cupons)
            insere(c);
    }
    void insere(const Cupom &c) {
        // servicos and despesas are always 0; for example receipt 1 gets 09:01:00, branch receipt
        // 11 and NFC-e 501, as the batch CSV expects.
        shop->execute(
            "INSERT INTO cupom (numero, data, hora, codigo, vendedor, terminal, filial_geradora_da_receita, "
            "numero_receita_filial, nfce_numero, produtos, servicos, desconto, arredondamento, encargos, "
            "despesas, total, estornado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 0, ?, ?)",
            {c.numero, c.data, QTime(9, c.numero), c.cliente, c.vendedor, c.terminal, c.filial, c.numero + 10,
             c.numero + 500, c.produtos, c.desconto, c.arredondamento, c.encargos, c.total, c.estornado});
        // A receipt with aprovada −1 has no checking row at all, which is not the same as a row
        // with a failed check (receipt 4).
        if (c.aprovada >= 0)
            shop->execute("INSERT INTO cupom8 (numero, Conferencia_Aprovada, Conferente, data_conferencia, "
                          "hora_conferencia) VALUES (?, ?, ?, ?, ?)",
                          {c.numero, c.aprovada == 1, c.conferente, c.data.addDays(1), QTime(10, 0)});
    }
};

// The window shown and active, as the menu leaves it.
Tfrmreceitas *abre() {
    // It only warns when the window fails to become active; the callers keep it in a QPointer, so
    // a window that deletes itself reads as null.
    auto *w = new Tfrmreceitas;
    if (!mostraAtiva(w))
        qWarning("window not active");
    return w;
}

// The receipt numbers listed, in the grid's order.
QStringList numeros(const DataGrid *g) {
    // Column 0 is "Número".
    return colunaDaGrade(g, 0);
}

// The text of the checked radio button, or an empty string when none is checked.
QString marcado(QGroupBox *g) {
    for (QRadioButton *r : g->findChildren<QRadioButton *>())
        if (r->isChecked())
            return r->text();
    return {};
}

// Returns nullptr when no button has that text.
QRadioButton *item(QGroupBox *g, const QString &texto) {
    for (QRadioButton *r : g->findChildren<QRadioButton *>())
        if (r->text() == texto)
            return r;
    return nullptr;
}

// Titles from the grid's column list, in display order: layoutKept sees a moved column first.
QStringList titulos(const DataGrid *g) {
    QStringList t;
    for (const GridColumn &c : g->columns())
        t << c.title;
    return t;
}

} // namespace

class TestFrmReceitas : public QObject {
    Q_OBJECT
    DialogosGravados dialogos;
    // Counts the beeps through the hook set in init, reset to zero before each test.
    int bipes = 0;

private slots:
    void init() {
        // The fixture's receipts are dated around this day, so "the current month" is May 2024.
        appclock::setToday(QDate(2024, 5, 15));
        bipes = 0;
        dialogos.instala();
        conventions::setBeepHook([this] { ++bipes; });
    }
    void cleanup() {
        appclock::resetToday();
        DialogosGravados::restaura();
        conventions::setBeepHook({});
        // registerClientSearch installs a client search dialog for some tests; clearing it here
        // keeps it from leaking into the next test.
        conventions::setSearchDialog(conventions::CodeKind::Client, {});
    }

    // The current month, "Tudo" in both groups and Apply, with the focus on the list; the grids' columns.
    void firstActivation() {
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        QCOMPARE(w->windowTitle(), QStringLiteral("Receitas Realizadas"));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QCOMPARE(marcado(w->rgconferencia), QStringLiteral("Tudo"));
        QCOMPARE(marcado(w->rgcancelamento), QStringLiteral("Tudo"));
        QCOMPARE(w->rgconferencia->title(), QStringLiteral("Conferência"));
        QCOMPARE(w->rgcancelamento->title(), QStringLiteral("Estado da venda"));
        QStringList listados = numeros(w->dbgridcupom);
        listados.sort();
        // Receipt 5 is dated in April and is left out.
        QCOMPARE(listados, (QStringList{"1", "2", "3", "4", "6"}));
        QCOMPARE(foco(), w->dbgridcupom);
        QCOMPARE(w->edtreceitas->text(), QStringLiteral("5"));
        // 94,50 + 50 + 30 + 20 + 40 = 234,50.
        QCOMPARE(w->edttotal->text(), blank14("234,50"));
        // Receipt 1 is the only May receipt with a discount (10) and a rounding (0,5).
        QCOMPARE(w->edtdescontos->text(), blank14("10,50"));
        QCOMPARE(w->edtconferencias->text(), QStringLiteral("0"));
        QCOMPARE(w->edtvlconferido->text(), blank14("0,00"));
        QCOMPARE(w->edtnaoconferidas->text(), QStringLiteral("5"));
        QCOMPARE(w->edtcancelado->text(), QStringLiteral("2"));
        // Receipts 2 and 4 are cancelled: 50 + 20 = 70,00; the three active ones add up to 94,50 +
        // 30 + 40 = 164,50.
        QCOMPARE(w->edtvlcancelada->text(), blank14("70,00"));
        QCOMPARE(w->edtativa->text(), QStringLiteral("3"));
        QCOMPARE(w->edtvlativa->text(), blank14("164,50"));
        // Under "Tudo" the checker summary lists nobody.
        QCOMPARE(w->DBGridconferencia->model()->rowCount(), 0);

        QCOMPARE(titulos(w->dbgridcupom), (QStringList{"Número",
                                                       "Data",
                                                       "Hora",
                                                       "Código",
                                                       "Nome do Cliente",
                                                       "Produtos R$",
                                                       "Serviços R$",
                                                       "Encargos R$",
                                                       "Despesas R$",
                                                       "Desc.Prod.R$ ",
                                                       "Arredondamento R$",
                                                       "Descontos R$",
                                                       "Valor R$",
                                                       "NFCe Nro.",
                                                       "Filial",
                                                       "Nro.Receita Filial",
                                                       "Conferente",
                                                       "Nome do Conferente",
                                                       "Dt.Conferência",
                                                       "Hr.Conferência"}));
        QCOMPARE(titulos(w->DBGridconferencia),
                 (QStringList{"Código", "Nome do Conferente", "Total R$", "Quantidade"}));
        QCOMPARE(w->btabrir->text(), QStringLiteral("ENTER  - Abrir"));
        QCOMPARE(w->btatualiza->toolTip(), QStringLiteral("Atualizar totalizadores dod movimentos"));
        // Every total is read-only.
        for (QLineEdit *e : w->totalEdits())
            QVERIFY2(!e->isEnabled(), qPrintable(e->objectName()));

        // Later activations change nothing.
        w->edtdti->setText("01/01/2024");
        auto *outra = new QWidget;
        outra->show();
        outra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outra));
        delete outra;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/01/2024"));
        delete w;
    }

    // A window never shown (the batch mode's) reads nothing on its first activation: the batch runs the
    // period it was given right after, and the month would be read for no one.
    void ativacaoSemTela() {
        // The batch builds the window without showing it and calls activate itself; the period is
        // still set to the month, but the receipts query stays closed until applyOrThrow.
        Loja l;
        auto *w = new Tfrmreceitas;
        w->activate();
        QVERIFY(!w->isVisible());
        QVERIFY(!l.dm->qrreceitas().isActive());
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        w->applyOrThrow();
        // After applyOrThrow the list is already in number order, with no sorting in the test.
        QCOMPARE(numeros(w->dbgridcupom), (QStringList{"1", "2", "3", "4", "6"}));
        delete w;
    }

    // Receipts come by number on both engines, whatever part of the shop's days the period covers (on
    // SQLite a short one is read through the date index and sorted): numbers run against the dates here.
    void ordemPorNumero_data() { testdb::addEngineRows(); }
    // Receipts 10 to 15 are dated 20/05 back to 15/05, so a higher number has an earlier date, and
    // receipt 20 is dated in 2022. Listing by date would give 15, 14, …; the expected lists run by
    // number.
    void ordemPorNumero() {
        QFETCH(QString, engine);
        Loja l(false, engine);
        for (int n = 0; n < 6; ++n)
            l.insere(
                {10 + n, QDate(2024, 5, 20).addDays(-n), 1, 7, "CAIXA 01", 1, 10, 0, 0, 0, 10, false, -1, 0});
        l.insere({20, {2022, 1, 1}, 1, 7, "CAIXA 01", 1, 10, 0, 0, 0, 10, false, -1, 0});
        struct Caso {
            const char *dti, *dtf;
            QStringList listados;
        };
        // The first case is a few days (receipt 3 on 20/05 plus 10 to 15); the second covers all
        // the shop's days, including April's receipt 5 and 2022's receipt 20.
        const Caso casos[] = {
            {"15/05/2024", "20/05/2024", {"3", "10", "11", "12", "13", "14", "15"}},
            {"01/01/2022",
             "31/12/2024",
             {"1", "2", "3", "4", "5", "6", "10", "11", "12", "13", "14", "15", "20"}},
        };
        QPointer<Tfrmreceitas> w = abre();
        for (const Caso &c : casos) {
            w->edtdti->setText(c.dti);
            w->edtdtf->setText(c.dtf);
            w->btaplicar->click();
            QCOMPARE(numeros(w->dbgridcupom), c.listados);
        }
        delete w;
    }

    // The filter keys of this window: Enter and Up go on, Down goes back, Esc in a grid goes to the start
    // date and Esc in a filter edit closes the window.
    void keys() {
        // Each pair is the key pressed in the focused widget and the widget that must hold the
        // focus afterwards.
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        w->edtdti->setFocus();
        const std::pair<Qt::Key, QWidget *> passos[] = {
            {Qt::Key_Return, w->edtdtf},  {Qt::Key_Up, w->edtcodigo},       {Qt::Key_Down, w->edtdtf},
            {Qt::Key_Up, w->edtcodigo},   {Qt::Key_Return, w->edtterminal}, {Qt::Key_Down, w->edtvendedor},
            {Qt::Key_Up, w->edtterminal}, {Qt::Key_Up, w->edtfilial},       {Qt::Key_Return, w->btaplicar}};
        for (const auto &[tecla, destino] : passos) {
            QTest::keyClick(foco(), tecla);
            QCOMPARE(foco(), destino);
        }
        w->dbgridcupom->setFocus();
        QTest::keyClick(foco(), Qt::Key_Escape);
        QCOMPARE(foco(), w->edtdti);
        w->edtterminal->setFocus();
        QTest::keyClick(foco(), Qt::Key_Escape);
        // Esc in a filter edit closes the window and it deletes itself, so the QPointer turns
        // null.
        QTRY_VERIFY(w.isNull());
    }

    // Any change of either radio group runs Apply.
    void groupsApplyAgain() {
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        // The keyboard: from "Tudo", Left checks "Canceladas".
        item(w->rgcancelamento, "Tudo")->setFocus();
        // Left on the radio button moves the check to the button before it, which runs Apply with
        // no further key.
        QTest::keyClick(foco(), Qt::Key_Left);
        QCOMPARE(marcado(w->rgcancelamento), QStringLiteral("Canceladas"));
        QStringList listados = numeros(w->dbgridcupom);
        listados.sort();
        // Only receipts 2 and 4 are cancelled, so the active count and value drop to zero.
        QCOMPARE(listados, (QStringList{"2", "4"}));
        QCOMPARE(w->edtativa->text(), QStringLiteral("0"));
        QCOMPARE(w->edtvlativa->text(), blank14("0,00"));

        QTest::mouseClick(item(w->rgconferencia, "Conferido"), Qt::LeftButton);
        // Receipt 4 is cancelled too, but its check failed, so "Conferido" leaves only receipt 2.
        QCOMPARE(numeros(w->dbgridcupom), QStringList{"2"});
        // One checker row: Ana (5) checked receipt 2.
        QCOMPARE(w->DBGridconferencia->model()->rowCount(), 1);
        QCOMPARE(w->edtconferencias->text(), QStringLiteral("1"));

        QTest::mouseClick(item(w->rgcancelamento, "Ativas"), Qt::LeftButton);
        listados = numeros(w->dbgridcupom);
        listados.sort();
        // Active and checked: 1 and 6; receipt 3 has no checking row. 94,50 + 40,00 = 134,50.
        QCOMPARE(listados, (QStringList{"1", "6"}));
        QCOMPARE(w->edtcancelado->text(), QStringLiteral("0"));
        QCOMPARE(w->edtvlconferido->text(), blank14("134,50"));
        delete w;
    }

    // Enter in the client field: a code, "0" and the search (a choice, then Esc), an empty field; Enter in
    // the seller field goes to Apply.
    void clientField() {
        Loja l;
        // Registered so that "0" or the search button opens Tfrmbuscacli.
        registerClientSearch();
        QPointer<Tfrmreceitas> w = abre();
        w->edtcodigo->setFocus();
        QTest::keyClicks(foco(), "2");
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(w->edtnome->text(), QStringLiteral("Cliente Dois"));
        QCOMPARE(foco(), w->edtterminal);

        // "0" opens the search; Enter there chooses the client under the cursor.
        w->edtcodigo->setFocus();
        w->edtcodigo->clear();
        QTest::keyClicks(foco(), "0");
        QString escolhido;
        {
            RespondeModal escolhe("Tfrmbuscacli", [&](QWidget *d) {
                // The client under the search's cursor is read from tblcli before Enter picks it,
                // so the test does not depend on which client is first.
                escolhido = l.dm->shopTable("tblcli")->fieldByName("codigo").asString();
                QTest::keyClick(static_cast<Tfrmbuscacli *>(d)->dbgridforn, Qt::Key_Return);
            });
            QTest::keyClick(foco(), Qt::Key_Return);
            QVERIFY(escolhe.respondeu);
        }
        QVERIFY(!escolhido.isEmpty());
        QCOMPARE(w->edtcodigo->text(), escolhido);
        QVERIFY(!w->edtnome->text().isEmpty());
        QCOMPARE(w->focusWidget(), w->edtterminal); // the window's focus, active again or not
        volta(w);

        // "0" and Esc in the search: not found.
        w->edtcodigo->setFocus();
        w->edtcodigo->setText("0");
        {
            // Esc in the search means no client: one alert (recorded with a "0:" prefix), one
            // beep, both fields cleared, and the focus back in the code.
            RespondeModal cancela("Tfrmbuscacli", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); });
            QTest::keyClick(foco(), Qt::Key_Return);
            QVERIFY(cancela.respondeu);
        }
        QCOMPARE(dialogos.alertas, QStringList{"0:O cliente solicitado não foi encontrado !"});
        QCOMPARE(bipes, 1);
        QVERIFY(w->edtcodigo->text().isEmpty());
        QVERIFY(w->edtnome->text().isEmpty());
        QCOMPARE(w->focusWidget(), w->edtcodigo);
        volta(w);

        QTest::keyClick(foco(), Qt::Key_Return); // empty: straight on
        QCOMPARE(foco(), w->edtterminal);

        w->edtvendedor->setFocus();
        QTest::keyClicks(foco(), "7");
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(w->edtnomevendedor->text(), QStringLiteral("Caio"));
        QCOMPARE(foco(), w->btaplicar);
        QTest::keyClick(foco(), Qt::Key_Return); // the focused button runs Apply
        QTRY_COMPARE(foco(), w->dbgridcupom);
        // Seller 7's May receipts are 1, 3, 4 and 6; receipt 2 belongs to seller 8.
        QCOMPARE(w->edtreceitas->text(), QStringLiteral("4"));
        delete w;
    }

    // A client code that is no number: the client alert, the focus back in the field, and no query at all
    // (a receipt added meanwhile stays unlisted until the code is valid).
    void invalidCodeQueriesNothing() {
        // Receipt 7 is inserted after the first Apply, so it can only appear in the list through a
        // new query.
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        const int antes = l.dm->qrreceitas().recordCount();
        l.insere({7, {2024, 5, 3}, 1, 7, "CAIXA 01", 1, 1, 0, 0, 0, 1, false, -1, 0});
        w->edtcodigo->setFocus();
        QTest::keyClicks(foco(), "abc");
        // Alt+A is sent from the code field; with the code "abc" it must produce the client alert,
        // not a query.
        QTest::keyClick(foco(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(dialogos.alertas, QStringList{"0:O cliente solicitado não foi encontrado !"});
        QCOMPARE(bipes, 1);
        QCOMPARE(foco(), w->edtcodigo);
        // The unchanged record count shows that the query was not run again.
        QCOMPARE(l.dm->qrreceitas().recordCount(), antes);
        QCOMPARE(w->edtreceitas->text(), QString::number(antes));

        w->edtcodigo->clear();
        QTest::keyClick(foco(), Qt::Key_A, Qt::AltModifier);
        // With the code cleared, the same key does query, and receipt 7 appears without a second
        // alert.
        QTRY_COMPARE(l.dm->qrreceitas().recordCount(), antes + 1);
        QCOMPARE(dialogos.alertas.size(), 1);
        delete w;
    }

    // Each row gives the field, the keys typed and the text that must remain.
    void digitsOnly_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado"); // "\b" is Backspace
        QTest::addColumn<QString>("texto");
        QTest::newRow("branch: letters dropped") << "edtfilial"
                                                 << "a1b"
                                                 << "1";
        // The branch field takes two digits at most, so the third is dropped.
        QTest::newRow("branch: two digits at most") << "edtfilial"
                                                    << "123"
                                                    << "12";
        QTest::newRow("branch: Backspace dropped") << "edtfilial"
                                                   << "4\b"
                                                   << "4";
        // Signs, letters, the dot and the space are all dropped, leaving 78.
        QTest::newRow("seller: signs and letters dropped") << "edtvendedor"
                                                           << "-7x.8 "
                                                           << "78";
        QTest::newRow("seller: Backspace dropped") << "edtvendedor"
                                                   << "78\b"
                                                   << "78";
    }
    void digitsOnly() {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        auto *e = w->findChild<QLineEdit *>(campo);
        e->setFocus();
        // Each character is typed as its own key; "\b" becomes a Backspace key press, which these
        // fields ignore.
        for (QChar c : digitado) {
            if (c == u'\b')
                QTest::keyClick(foco(), Qt::Key_Backspace);
            else
                QTest::keyClicks(foco(), QString(c));
        }
        QCOMPARE(e->text(), texto);
        delete w;
    }

    // Checked rows navy on money green, cancelled ones yellow on red; the selected cell white on the
    // active caption colour, but a cancelled row keeps its red when selected.
    void rowColours() {
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        const QColor navy(Qt::darkBlue), red(Qt::red), yellow(Qt::yellow);
        struct Esperado {
            QColor fundo, letra;
        };
        // Receipts 1 and 6 are approved and active; 2 and 4 are cancelled, and cancellation wins
        // over the approval of 2. Receipt 3 has no checking row and no colour; an invalid QColor
        // here means the role must return nothing.
        const QMap<QString, Esperado> cores{{"1", {Tfrmreceitas::moneyGreen, navy}},
                                            {"2", {red, yellow}},
                                            {"3", {}},
                                            {"4", {red, yellow}},
                                            {"6", {Tfrmreceitas::moneyGreen, navy}}};
        const QAbstractItemModel *m = w->dbgridcupom->model();
        QMap<QString, int> linha;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString numero = m->index(r, 0).data().toString();
            linha[numero] = r;
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                const Esperado &e = cores[numero];
                // Checked for every cell, so a row is coloured as a whole or not at all.
                QCOMPARE(i.data(Qt::BackgroundRole).isValid(), e.fundo.isValid());
                QCOMPARE(i.data(Qt::ForegroundRole).isValid(), e.letra.isValid());
                if (e.fundo.isValid()) {
                    QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color(), e.fundo);
                    QCOMPARE(i.data(Qt::ForegroundRole).value<QBrush>().color(), e.letra);
                }
            }
        }
        // What is painted: the empty right end of the client name's cell of the selected row.
        auto pintado = [&](const QString &numero) {
            w->dbgridcupom->selectRow(linha[numero]);
            QCoreApplication::processEvents();
            const QRect celula = w->dbgridcupom->visualRect(m->index(linha[numero], 4));
            return w->dbgridcupom->viewport()->grab().toImage().pixelColor(celula.right() - 6,
                                                                           celula.center().y());
        };
        QCOMPARE(pintado("1"), Tfrmreceitas::activeCaption);
        // Receipt 2 is cancelled, so its selected cell stays red instead of taking the caption
        // colour.
        QCOMPARE(pintado("2"), red);
        QCOMPARE(pintado("3"), Tfrmreceitas::activeCaption);
        delete w;
    }

    // The column layout the user left is saved on close and found again at the next opening.
    void layoutKept() {
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        QHeaderView *h = w->dbgridcupom->horizontalHeader();
        // Logical column 12 ("Valor R$") is moved to the front; columns() then lists it first.
        h->moveSection(h->visualIndex(12), 0); // "Valor R$" first
        // Resizes logical column 4, the client name, so the width is saved too.
        h->resizeSection(4, 321);
        const std::vector<GridColumn> deixadas = w->dbgridcupom->columns();
        QCOMPARE(deixadas.front().title, QStringLiteral("Valor R$"));
        w->edtdti->setFocus();
        // Esc in the start date closes the window, which saves the layout on closing.
        QTest::keyClick(foco(), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        QVERIFY(QFile::exists(l.dir.filePath("gridreceitasrel.cnf")));

        w = abre();
        // The whole column list, with order and widths, comes back equal.
        QCOMPARE(w->dbgridcupom->columns(), deixadas);
        delete w;
        // Without the file, the next window opens with the default order, "Número" first.
        QFile::remove(l.dir.filePath("gridreceitasrel.cnf"));
        w = abre();
        QCOMPARE(w->dbgridcupom->columns().front().title, QStringLiteral("Número"));
        delete w;
    }

    // Enter on a row, and Enter in the checker summary, open the receipt under the list's cursor.
    // A receipt of 27.622.451,98: the totals and the list's money columns show their numbers whole.
    void wholeNumbers() {
        Loja l;
        // Receipt 7 has an amount large enough to need thousand separators.
        l.insere({7, {2024, 5, 12}, 1, 7, "CAIXA 01", 1, 27622451.98, 0, 0, 0, 27622451.98, false, 1, 5});
        QPointer<Tfrmreceitas> w = abre();
        // mostraInteiro must hold for every total edit.
        for (QLineEdit *e : w->totalEdits())
            QVERIFY2(mostraInteiro(e), qPrintable(e->objectName() + ": " + e->text()));
        QVERIFY(w->findChild<QLineEdit *>("edtprodutos")->text().trimmed().startsWith("27.622."));

        const DataGrid *g = w->dbgridcupom;
        const int linha = int(numeros(g).indexOf("7"));
        QVERIFY(linha >= 0);
        // The focus frame's horizontal margin plus one pixel, taken on each side of the text.
        const int margem = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
        int colunas = 0;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QModelIndex i = g->model()->index(linha, c);
            // Only the cells whose text starts with the full amount are checked.
            if (!i.data().toString().trimmed().startsWith("27.622.451,98"))
                continue;
            ++colunas;
            // The text plus both margins must be narrower than the cell, so the amount is not cut
            // off.
            QVERIFY2(g->fontMetrics().horizontalAdvance(i.data().toString().trimmed()) + 2 * margem <
                         g->visualRect(i).width(),
                     qPrintable(g->model()->headerData(c, Qt::Horizontal).toString()));
        }
        QCOMPARE(colunas, 2); // Produtos R$ and Valor R$
        delete w;
    }

    void opensTheReceipt() {
        Loja l;
        QPointer<Tfrmreceitas> w = abre();
        // The click runs Apply, which leaves receipts 1, 2 and 6 listed and puts the focus on the
        // list.
        QTest::mouseClick(item(w->rgconferencia, "Conferido"), Qt::LeftButton);
        QCOMPARE(foco(), w->dbgridcupom);
        QTest::keyClick(foco(), Qt::Key_Down);
        // The expected number is taken from the query's cursor after Down.
        const QString esperado = l.dm->qrreceitas().fieldByName("numero").displayText();
        QCOMPARE(l.dm->qrreceitas().recNo(), 1);
        // Enter in the checker grid also opens the receipt under the list's cursor, not one chosen
        // through the checker row.
        for (DataGrid *g : {w->dbgridcupom, w->DBGridconferencia}) {
            QString mostrado;
            RespondeModal le("Tfrmreceita", [&](QWidget *d) {
                mostrado = d->findChild<FieldEdit *>("edtnumero")->text();
                d->close();
            });
            volta(w);
            g->setFocus();
            QTest::keyClick(g, Qt::Key_Return);
            QVERIFY(le.respondeu);
            QCOMPARE(mostrado, esperado);
        }
        delete w;
    }

    // F5 previews the listing with the window's period; the result stays that of the last Apply.
    void f5Listing() {
        // The shop is built in preview mode, so F5 shows a PreviewWindow to close.
        Loja l(true);
        QPointer<Tfrmreceitas> w = abre();
        int paginas = 0;
        RespondeModal fecha("report::PreviewWindow", [&](QWidget *p) {
            // Counts the preview's child widgets; the test only needs the preview to have built
            // something.
            paginas = static_cast<report::PreviewWindow *>(p)->findChildren<QWidget *>().size();
            p->close();
        });
        QTest::keyClick(foco(), Qt::Key_F5);
        QVERIFY(fecha.respondeu);
        QVERIFY(paginas > 0);
        // Still the five receipts of the first Apply.
        QCOMPARE(w->edtreceitas->text(), QStringLiteral("5"));
        delete w;
    }

    // The small button rewrites the zero totals without a word; the next Apply shows them.
    void updateTotalsButton() {
        Loja l;
        // Receipt 8 is stored with total 0, although its parts give 100 − 10 − 0,5 + 5 = 94,50.
        l.insere({8, {2024, 5, 4}, 1, 7, "CAIXA 01", 1, 100, 10, 0.5, 5, 0, false, -1, 0});
        QPointer<Tfrmreceitas> w = abre();
        QTest::mouseClick(w->btatualiza, Qt::LeftButton);
        QVERIFY(dialogos.alertas.isEmpty());
        QVERIFY(dialogos.erros.isEmpty());
        QCOMPARE(w->edttotal->text(), blank14("234,50")); // not refreshed
        w->btaplicar->click();
        // After the rewrite, Apply adds receipt 8: 234,50 + 94,50 = 329,00.
        QCOMPARE(w->edttotal->text(), blank14("329,00"));
        delete w;
    }

    // A search dialog's filter or cancel never blanks a client's name elsewhere: after "..." and Esc, and
    // after a filtered search that chose one client, every receipt keeps its client's name in the list,
    // the receipt detail and the listing, and Apply shows them all again.
    void clientNamesStay_data() { testdb::addEngineRows(); }
    void clientNamesStay() {
        QFETCH(QString, engine);
        Loja l(false, engine);
        registerClientSearch();
        QPointer<Tfrmreceitas> w = abre();
        // One "number name" entry per row, read after the pending events so the grid shows the
        // current rows.
        auto nomes = [&] {
            QCoreApplication::processEvents();
            QStringList n;
            const QAbstractItemModel *m = w->dbgridcupom->model();
            for (int r = 0; r < m->rowCount(); ++r)
                n << m->index(r, 0).data().toString() + u' ' + m->index(r, 4).data().toString();
            return n;
        };
        const QStringList todos = nomes();
        QVERIFY(todos.contains("2 Cliente Dois") && todos.contains("1 Cliente Um"));

        {
            // Esc cancels the search without choosing a client.
            RespondeModal cancela("Tfrmbuscacli", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); });
            QTest::mouseClick(w->btbuscacli, Qt::LeftButton);
            QVERIFY(cancela.respondeu);
        }
        volta(w);
        QCOMPARE(nomes(), todos);
        // Moves the list's cursor to receipt 2, so Enter opens it.
        QVERIFY(l.dm->qrreceitas().locate("numero", 2));
        QString mostrado;
        {
            RespondeModal le("Tfrmreceita", [&](QWidget *d) {
                mostrado = d->findChild<FieldEdit *>("edtnome_cliente")->text();
                d->close();
            });
            w->dbgridcupom->setFocus();
            QTest::keyClick(w->dbgridcupom, Qt::Key_Return);
            QVERIFY(le.respondeu);
        }
        QCOMPARE(mostrado, QStringLiteral("Cliente Dois"));
        volta(w);
        // The listing is printed straight to a PDF and then read back as text.
        w->printToPdf("Tqrlistareceitas", l.dir.filePath("lista.pdf"));
        const QString texto = textoDoPdf(l.dir.filePath("lista.pdf"));
        QVERIFY2(texto.contains("Cliente Dois") && texto.contains("Cliente Um"), qPrintable(texto.left(600)));

        // A search filtered to client 1 ("UM" in the register's text), then Enter on it.
        {
            // Inside the search, F10 opens the filter dialog, where "um" is typed and applied;
            // Enter then picks the client left under the cursor.
            RespondeModal escolhe("Tfrmbuscacli", [](QWidget *d) {
                auto *busca = static_cast<Tfrmbuscacli *>(d);
                RespondeModal filtra("Tfrmfiltro", [](QWidget *f) {
                    QTest::keyClicks(f->findChild<QLineEdit *>("edtbusca"), "um");
                    QTest::mouseClick(f->findChild<QPushButton *>("btaplica"), Qt::LeftButton);
                });
                QTest::keyClick(busca->dbgridforn, Qt::Key_F10);
                QTest::keyClick(busca->dbgridforn, Qt::Key_Return);
            });
            QTest::mouseClick(w->btbuscacli, Qt::LeftButton);
            QVERIFY(escolhe.respondeu);
        }
        volta(w);
        QCOMPARE(w->edtnome->text(), QStringLiteral("Cliente Um"));
        QCOMPARE(nomes(), todos);
        // With the code cleared, Apply lists every client's receipts again, with the same names.
        w->edtcodigo->clear();
        w->btaplicar->click();
        QCOMPARE(nomes(), todos);
        delete w;
    }

    // `lote A` with every filter: the two grids, every total edit, the listing.
    void batch() {
        Loja l;
        registraRelatorios();
        // May, client 1, seller 7, terminal CAIXA 01, branch 1, checked and active leaves receipts
        // 1 and 6: 3 has no checking row, 4 is cancelled, 2 belongs to client 2 and 5 is in April.
        // The run returns "0".
        QCOMPARE(loteNaLoja(l, {"A", "--de", "01/05/2024", "--ate", "31/05/2024", "--edtcodigo", "1",
                                "--edtvendedor", "7", "--edtterminal", "CAIXA 01", "--edtfilial", "1",
                                "--rgconferencia", "Conferido", "--rgcancelamento", "Ativas", "--pdf"}),
                 QByteArray("0"));
        auto le = [&](const char *nome) { return QString::fromLatin1(lidoDaSaida(l, nome)); };
        auto linha = [](const QStringList &campos) { return campos.join(u';') + QStringLiteral(";\r\n"); };
        // The padded money texts used in the CSVs, named by the structured binding below.
        const QString dinheiro[] = {blank14("0,00"),  blank14("0,50"),  blank14("5,00"),  blank14("10,00"),
                                    blank14("40,00"), blank14("94,50"), blank14("100,00")};
        const auto &[zero, meio, cinco, dez, quarenta, noventa, cem] = dinheiro;
        QCOMPARE(
            le("dbgridcupom.csv"),
            QString::fromUtf8("Número;Data;Hora;Código;Nome do Cliente;Produtos R$;Serviços R$;Encargos R$;"
                              "Despesas R$;Desc.Prod.R$ ;Arredondamento R$;Descontos R$;Valor R$;NFCe Nro.;"
                              "Filial;Nro.Receita Filial;Conferente;Nome do Conferente;Dt.Conferência;"
                              "Hr.Conferência;\r\n") +
                linha({"1",   "02/05/2024", "09:01:00", "1",   "Cliente Um", cem,       zero,
                       cinco, zero,         dez,        meio,  dez,          noventa,   "501",
                       "1",   "11",         "5",        "Ana", "03/05/2024", "10:00:00"}) +
                linha({"6",  "28/05/2024", "09:06:00", "1",   "Cliente Um", quarenta,  zero,
                       zero, zero,         zero,       zero,  zero,         quarenta,  "506",
                       "1",  "16",         "6",        "Bia", "29/05/2024", "10:00:00"}));
        // The checker grid's amounts are not padded: "94,5" and "40".
        QCOMPARE(le("DBGridconferencia.csv"),
                 QString::fromUtf8("Código;Nome do Conferente;Total R$;Quantidade;\r\n") +
                     linha({"5", "Ana", "94,5", "1"}) + linha({"6", "Bia", "40", "1"}));
        // 100 + 40 = 140,00 in products and 94,50 + 40,00 = 134,50 in total; every checked receipt
        // is active, so the checked and active values match.
        QCOMPARE(le("totais.csv"),
                 linha({"edtreceitas", "2"}) + linha({"edtprodutos", blank14("140,00")}) +
                     linha({"edtservicos", zero}) + linha({"edtdescontos", blank14("10,50")}) +
                     linha({"edtencargos", cinco}) + linha({"edtdespesas", zero}) +
                     linha({"edttotal", blank14("134,50")}) + linha({"edtconferencias", "2"}) +
                     linha({"edtvlconferido", blank14("134,50")}) + linha({"edtnaoconferidas", "0"}) +
                     linha({"edtvlnaoconferido", zero}) + linha({"edtcancelado", "0"}) +
                     linha({"edtvlcancelada", zero}) + linha({"edtativa", "2"}) +
                     linha({"edtvlativa", blank14("134,50")}));
        // The batch writes its listing under "saida" in the shop's folder.
        const QString texto = textoDoPdf(l.dir.filePath("saida/Tqrlistareceitas.pdf"));
        QVERIFY2(texto.contains("Relação de Receitas Realizadas"), qPrintable(texto.left(400)));
        QVERIFY(texto.contains("Do período de 01/05/2024 a 31/05/2024"));
        QVERIFY(texto.contains("134,50"));
        QVERIFY(texto.contains("Cliente Um"));
    }
};

QTEST_MAIN(TestFrmReceitas)
#include "test_frmreceitas.moc"
