// The receipt detail window offscreen, with real keys, on a real shop: the header boxes and the three
// grids of the receipt opened, deleted products in red, empty lookups for registers that are gone,
// the item grid's layout saved only through "ESC - Voltar" (Esc released in a grid), the receipt
// re-read on every activation, and the focus colours along the tab order.
#include "lojadb.h"
#include "modal.h"
#include "testdb.h"

#include "reports/sales/ufrmreceita.h"

#include "app/conventions/focuscolours.h"
#include "engine/grid/datagrid.h"
#include "engine/grid/fieldedit.h"
#include "engine/grid/gridlayout.h"
#include "reports/sales/receita.h"
#include "textos.h"

#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A shop on the given engine, installed, with the working directory moved into its folder; the
// window writes Tfrmreceita::arquivoLayout relative to that directory, so the layout test checks
// the file there.
struct Loja : LojaDb {
    explicit Loja(const QString &engine) : LojaDb(engine) {
        instala();
        QDir::setCurrent(dir.path()); // the layout file lands in the working directory
    }
    // Product 10 is deleted (the first bound value, true) and has a price, cost, brand and stock;
    // product 20 is not deleted and has NULL in those columns, which the item grid shows as empty
    // cells.
    void cadastros() {
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'Maria')");
        shop->execute("INSERT INTO funcion (codigo, nome) VALUES (1, 'Ana'), (2, 'Bia')");
        shop->execute(
            "INSERT INTO produtos (codigo, ref, descricao, un, venda, custo, apagado, marca, qtde) VALUES "
            "(10, 'P10', 'Parafuso', 'UN', 12.5, 6, ?, 'Acme', 7), (20, 'P20', 'Arruela', 'PC', NULL, "
            "NULL, ?, NULL, NULL)",
            {true, false});
    }
    // The totals are fixed: 130 + 20 − 5 + 1,5 + 0 = 146,5. showsTheReceipt expects exactly these
    // texts, with the date and time shown as 10/03/2024 and 14:30:00.
    void receita(int numero, int cliente, int vendedor, int atendente) {
        shop->execute(
            "INSERT INTO cupom (numero, data, hora, codigo, produtos, servicos, desconto, encargos, "
            "despesas, total, vendedor, atendente, osnumero, terminal) VALUES (?, ?, ?, ?, 130, 20, 5, "
            "1.5, 0, 146.5, ?, ?, 77, 'CAIXA 01')",
            {numero, QDate(2024, 3, 10), QTime(14, 30), cliente, vendedor, atendente});
    }
    // The discount is a percentage, as the item grid's "Desconto %" title shows: quantity 3 at 10
    // with 10 gives 27,00.
    void item(int numero, int item, int produto, double qtde, double valor, double desconto) {
        // The item's own ref and descricao never show: the product's do.
        shop->execute("INSERT INTO cupom1 (numero, item, codigo, qtde, valor, desconto, ref, descricao) "
                      "VALUES (?, ?, ?, ?, ?, ?, 'R-ITEM', 'guardada no item')",
                      {numero, item, produto, qtde, valor, desconto});
    }
    // Every payment falls due on 10/04/2024 and is paid by "Boleto"; only the document number and
    // the value vary.
    void pagamento(int numero, const QString &dup, double valor) {
        shop->execute("INSERT INTO cupom2 (numero, dup, venc, valor, forma) VALUES (?, ?, ?, ?, 'Boleto')",
                      {numero, dup, QDate(2024, 4, 10), valor});
    }
    // The description and value are fixed; funcion is the employee whose name the services grid
    // looks up as the executor.
    void servico(int numero, int codigo, int funcion) {
        shop->execute(
            "INSERT INTO cupom3 (numero, codigo, descricao, valor, funcion) VALUES (?, ?, 'Montagem', "
            "20, ?)",
            {numero, codigo, funcion});
    }
    // Receipt 5 with all its registers, and receipt 6 beside it.
    void receitaCompleta() {
        // Receipt 6 gets its own item and payment so that the grids must filter by the receipt
        // opened: receipt 5 shows 2 items, 1 payment and 1 service.
        cadastros();
        receita(5, 1, 1, 2);
        item(5, 1, 10, 3, 10, 10);
        item(5, 2, 20, 1, 100, 0);
        // The serial number and altered description exist only for item 1 of receipt 5, so only
        // the Parafuso row fills those two columns.
        shop->execute("INSERT INTO cupom13 (numero, item, serie, descricao_alternativa) VALUES "
                      "(5, 1, 'SN1', 'Parafuso grande')");
        pagamento(5, "5/1", 73.25);
        servico(5, 3, 2);
        receita(6, 1, 1, 1);
        item(6, 3, 20, 1, 1, 0);
        pagamento(6, "6/1", 1);
    }
};

// Deletes the window, if still there, before the shop it shows goes.
struct Janela {
    // A QPointer turns null when the window deletes itself, so the destructor's delete then does
    // nothing instead of freeing it twice.
    QPointer<Tfrmreceita> w;
    ~Janela() { delete w; }
    Tfrmreceita *operator->() const { return w; }
};

// The window on a receipt, shown and active as abreReceita leaves it, without the modal loop.
bool abre(Janela &j, Tdm &dm, const QString &numero) {
    // The window is built first, then the receipt table is moved to the number, then the window is
    // shown and made active, because the window reads the receipt when it is activated. Callers
    // QVERIFY the result, which is false if the window never becomes active.
    j.w = new Tfrmreceita;
    receitas::posicionaReceita(dm, numero);
    j.w->show();
    return QTest::qWaitForWindowActive(j.w);
}

// Runs the pending deferred deletes so that a window which closed itself with deleteLater is
// really gone; the null pointer is what shows it freed itself before the layout file is checked.
void solta(QPointer<Tfrmreceita> &w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

// What the window shows, read while it is open.
struct Leitura {
    // Keyed by object name, for every FieldEdit in the window, including empty ones.
    QMap<QString, QString> cabecalho;           // object name → text
    // Each row is kept as one string, so a whole grid compares in one QCOMPARE.
    QMap<QString, QStringList> titulos, linhas; // grid → titles, rows ("cell|cell|...", " red" when red)
    // Read from row 0 only; an empty item grid leaves this list empty.
    QStringList aDireita;                       // titles of the item grid's right-aligned cells, first row
    QString foco;
};

// Collects everything in one pass, so a RespondeModal callback can read it before the modal window
// closes.
Leitura le(Tfrmreceita *w) {
    QCoreApplication::processEvents(); // the grids show the rows changed in this turn at the next one
    Leitura r;
    for (FieldEdit *e : w->findChildren<FieldEdit *>())
        r.cabecalho[e->objectName()] = e->text();
    for (DataGrid *g : {w->dbgridcupom, w->DBGrid1, w->DBGrid2}) {
        const QAbstractItemModel *m = g->model();
        for (int c = 0; c < m->columnCount(); ++c)
            r.titulos[g->objectName()] << m->headerData(c, Qt::Horizontal).toString();
        // A row is turned into its cells joined by "|", followed by a colour suffix.
        for (int row = 0; row < m->rowCount(); ++row) {
            QStringList cells;
            int red = 0;
            for (int c = 0; c < m->columnCount(); ++c) {
                cells << m->index(row, c).data().toString();
                // A cell without a foreground brush yields a default brush, which is not red, so
                // only cells painted red are counted.
                red += m->index(row, c).data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red);
            }
            // " red" when every cell is red, " some red" when only part of the row is, nothing
            // otherwise: a deleted product's row with all 13 cells red ends in " red".
            r.linhas[g->objectName()] << cells.join(u'|') + (red == m->columnCount() ? " red"
                                                             : red                   ? " some red"
                                                                                     : "");
        }
        // Sorted so that the expected rows do not depend on the order in which the grid lists
        // them.
        r.linhas[g->objectName()].sort();
    }
    const QAbstractItemModel *itens = w->dbgridcupom->model();
    for (int c = 0; c < itens->columnCount(); ++c)
        if (itens->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight)
            r.aDireita << r.titulos["dbgridcupom"][c];
    // Empty when no widget has the focus.
    r.foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    return r;
}

// The item grid's 13 titles in display order; the layout test also uses the first one to check the
// column reloaded from the file.
const QStringList titulosItens{"Referência",
                               "Descrição do Produto",
                               "UN",
                               "Qtde.",
                               "Valor R$",
                               "Desconto %",
                               "Total R$",
                               "Nro Série do Produto",
                               "Marca / Fábrica",
                               "Estoque",
                               "Preço R$",
                               "Custo R$",
                               "Descrição Alterada"};

} // namespace

class TestFrmReceita : public QObject {
    Q_OBJECT
private slots:
    void showsTheReceipt_data() { testdb::addEngineRows(); }
    // abreReceita runs the modal loop, so the window is read inside the RespondeModal callback and
    // closed there to end the loop.
    void showsTheReceipt() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.receitaCompleta();
        Leitura r;
        RespondeModal fecha("Tfrmreceita", [&](QWidget *w) {
            r = le(static_cast<Tfrmreceita *>(w));
            w->close();
        });
        abreReceita("5", nullptr);
        QVERIFY(fecha.respondeu);

        // The amounts show without padding and with a decimal comma ("1,5", "146,5"); edtnf is
        // empty because the receipt was inserted without a fiscal note number.
        const QMap<QString, QString> cabecalho{
            {"edtnumero", "5"},        {"edtnf", ""},
            {"edtdata", "10/03/2024"}, {"edthora", "14:30:00"},
            {"edtcodigo", "1"},        {"edtnome_cliente", "Maria"},
            {"edtprodutos", "130"},    {"edtservicos", "20"},
            {"edtdesconto", "5"},      {"edtencargos", "1,5"},
            {"edtdespesas", "0"},      {"edttotal", "146,5"},
            {"edtosnumero", "77"},     {"edtterminal", "CAIXA 01"},
            {"edtvendedor", "1"},      {"edtnomevendedor", "Ana"},
            {"edtatendente", "2"},     {"edtnomeatendente", "Bia"},
        };
        // Comparing whole maps also fails if the window has an extra FieldEdit or is missing one.
        QCOMPARE(r.cabecalho, cabecalho);
        QCOMPARE(r.titulos["dbgridcupom"], titulosItens);
        QCOMPARE(r.titulos["DBGrid1"],
                 (QStringList{"Doc. Nro.", "Vencimento", "Valor R$", "Forma de Pgto."}));
        QCOMPARE(r.titulos["DBGrid2"], (QStringList{"Código", "Descrição", "Valor R$", "Executor",
                                                    "Nome do Funcionário executor"}));
        // Price 10, discount 10 %, quantity 3: 27,00. The deleted product's row in red, every cell.
        QCOMPARE(r.linhas["dbgridcupom"],
                 (QStringList{"P10|Parafuso|UN|3|10|10|" + blank14("27,00") +
                                  "|SN1|Acme|7|12,5|6|Parafuso grande red",
                              "P20|Arruela|PC|1|100|0|" + blank14("100,00") + "||||||"}));
        QCOMPARE(r.linhas["DBGrid1"], QStringList{"5/1|10/04/2024|73,25|Boleto"});
        QCOMPARE(r.linhas["DBGrid2"], QStringList{"3|Montagem|20|2|Bia"});
        // Numbers to the right, the net total's padded text included.
        QCOMPARE(r.aDireita, (QStringList{"Qtde.", "Valor R$", "Desconto %", "Total R$", "Estoque",
                                          "Preço R$", "Custo R$"}));
        // The item grid holds the focus when the window opens.
        QCOMPARE(r.foco, QStringLiteral("dbgridcupom"));
        // The receipt table stays on the receipt shown.
        QCOMPARE(l.dm->shopTable("tblcupom")->fieldByName("numero").asInteger(), 5);
    }

    void missingRegistersLeaveTheNameEmpty_data() { testdb::addEngineRows(); }
    // Receipt 7 refers to a client, two employees and a product that are not registered: the codes
    // still show, but every looked-up name is empty.
    void missingRegistersLeaveTheNameEmpty() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.receita(7, 9, 8, 9);     // no client 9, no employees 8 and 9
        l.item(7, 1, 99, 2, 5, 0); // no product 99
        l.servico(7, 4, 9);
        Janela j;
        QVERIFY(abre(j, *l.dm, "7"));
        const Leitura r = le(j.w);
        for (const char *nome : {"edtnome_cliente", "edtnomevendedor", "edtnomeatendente"})
            QCOMPARE(r.cabecalho[nome], QString());
        QCOMPARE(r.cabecalho["edtcodigo"], QStringLiteral("9"));
        QCOMPARE(r.cabecalho["edtvendedor"], QStringLiteral("8"));
        // The reference and description come from the product, not from the item's own copies, so
        // they stay empty; the total is 2 × 5 = 10,00.
        QCOMPARE(r.linhas["dbgridcupom"], QStringList{"|||2|5|0|" + blank14("10,00") + "||||||"});
        // The service row keeps its executor code 9 with an empty name.
        QCOMPARE(r.linhas["DBGrid2"], QStringList{"4|Montagem|20|9|"});
    }

    // Each row is one way of leaving the window. Only the direct close(), which stands for the
    // title bar's button, writes no layout file.
    void layoutSavedOnlyByBack_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("salva");
        QTest::newRow("Esc solto nos pagamentos") << "DBGrid1" << true;
        QTest::newRow("Esc solto nos produtos") << "dbgridcupom" << true;
        QTest::newRow("Esc solto nos serviços") << "DBGrid2" << true;
        QTest::newRow("botão ESC - Voltar") << "btvolta" << true;
        QTest::newRow("Esc com o foco no botão") << "Esc no botão" << true;
        QTest::newRow("botão de fechar do sistema") << "sistema" << false;
    }
    void layoutSavedOnlyByBack() {
        QFETCH(QString, como);
        QFETCH(bool, salva);
        Loja l("sqlite");
        l.receitaCompleta();
        Janela j;
        QVERIFY(abre(j, *l.dm, "5"));
        // An unusual width, so the reloaded layout can be recognised as the one saved here.
        j->dbgridcupom->horizontalHeader()->resizeSection(0, 33); // the user narrows "Referência"
        if (como == "btvolta") {
            QTest::keyClick(j->btvolta, Qt::Key_Space);
        } else if (como == "Esc no botão") {
            j->btvolta->setFocus();
            QTest::keyClick(j->btvolta, Qt::Key_Escape);
        } else if (como == "sistema") {
            j->close();
        } else {
            auto *grade = j->findChild<DataGrid *>(como);
            grade->setFocus();
            QTest::keyPress(grade, Qt::Key_Escape);
            QVERIFY(j->isVisible()); // Esc acts on its release
            // The window must be gone only after the release, as the check before it shows.
            QTest::keyRelease(grade, Qt::Key_Escape);
        }
        solta(j.w);
        // The file is looked up relative to the working directory that Loja set.
        QCOMPARE(QFile::exists(Tfrmreceita::arquivoLayout), salva);
        if (!salva)
            return;
        // The next window loads it.
        Janela outra;
        // The check runs right after construction, without show, so the layout is loaded when the
        // window is built.
        outra.w = new Tfrmreceita;
        QCOMPARE(outra->dbgridcupom->columns().front().width, 33);
        QCOMPARE(outra->dbgridcupom->columns().front().title, titulosItens.front());
    }

    // The window re-reads the receipt each time it is activated, and gives the focus back to the
    // item grid.
    void activatingAgainRereadsTheReceipt() {
        Loja l("sqlite");
        l.receitaCompleta();
        Janela j;
        QVERIFY(abre(j, *l.dm, "5"));
        auto contagens = [&] {
            QCoreApplication::processEvents();
            return QList<int>{j->dbgridcupom->model()->rowCount(), j->DBGrid1->model()->rowCount(),
                              j->DBGrid2->model()->rowCount()};
        };
        // 2 items, 1 payment and 1 service, as receitaCompleta inserts for receipt 5.
        QCOMPARE(contagens(), (QList<int>{2, 1, 1}));
        j->DBGrid1->setFocus();
        // Another program adds to the receipt while another window is in front.
        QWidget frente;
        // Another window takes the activation, so that activating j again goes through the
        // window's activation handling.
        frente.show();
        frente.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frente));
        // One more row in each grid of receipt 5, written while the window is inactive.
        l.item(5, 4, 10, 1, 7, 0);
        l.pagamento(5, "5/2", 10);
        l.servico(5, 8, 1);
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.w));
        QCOMPARE(contagens(), (QList<int>{3, 2, 2}));
        // The new item is product 10, which is deleted, so its row is red; item 4 has no
        // serial-number row, hence the empty cells after its total.
        QVERIFY(le(j.w).linhas["dbgridcupom"].contains("P10|Parafuso|UN|1|7|0|" + blank14("7,00") +
                                                       "||Acme|7|12,5|6| red"));
        // The focus was on DBGrid1 before; activation moves it back to the item grid.
        QCOMPARE(QApplication::focusWidget(), j->dbgridcupom);
        QCOMPARE(l.dm->shopTable("tblcupom")->fieldByName("numero").asInteger(), 5);
    }

    // Tab walks item grid, payments, services, the back button and then wraps to the item grid.
    // Only the focused grid has windowColour as its base; the other grids, and all three while the
    // button is focused, have inactiveBorderColour.
    void focusFollowsTheTabOrderWithItsColours() {
        Loja l("sqlite");
        l.receitaCompleta();
        Janela j;
        QVERIFY(abre(j, *l.dm, "5"));
        QWidget *const ordem[] = {j->dbgridcupom, j->DBGrid1, j->DBGrid2, j->btvolta, j->dbgridcupom};
        for (QWidget *esperado : ordem) {
            QCOMPARE(QApplication::focusWidget(), esperado);
            for (DataGrid *g : {j->dbgridcupom, j->DBGrid1, j->DBGrid2})
                QCOMPARE(g->palette().color(QPalette::Base),
                         g == esperado ? conventions::windowColour() : conventions::inactiveBorderColour());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
};

QTEST_MAIN(TestFrmReceita)
#include "test_frmreceita.moc"
