// The purchase documents (D) and purchased products (E) windows offscreen with real keys: the supplier
// field with its lookup and search, the grid keys, the summary page rebuilt each time it is shown, the
// deleted products in red; and their batch runs with the files and listings they write.
#include "reports/purchases/ufrmcompras.h"
#include "reports/purchases/ufrmprodcompras.h"

#include "comprasfixture.h"
#include "lotenaloja.h"
#include "dialogos.h"
#include "janela.h"
#include "modal.h"
#include "pdftext.h"

#include "app/conventions/beep.h"
#include "base/clock.h"
#include "cli/lote.h"
#include "engine/grid/datagrid.h"
#include "engine/sql/connection.h"
#include "lookup/ufrmbuscacli.h"
#include "reports/registro.h"
#include "grade.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

struct Loja : LojaCompras {
    Loja() : LojaCompras("sqlite") {
        // Makes the shop's temporary folder the working directory, so relative paths that the
        // exports and batch runs write resolve inside it.
        QDir::setCurrent(dir.path());
        // Invoices 1 and 2 are posted ("B") and 3 is not; invoice 2 has a false fiscal flag and is
        // the only one of supplier 8.
        compra(1, maio.addDays(9), "B", 7, true, 100.0, 110.0);
        compra(2, maio.addDays(2), "B", 8, false, 10.006, 20.0, 1);
        compra(3, maio.addDays(4), "A", 7, true, 999.0, 999.0);
        // Invoice 1 buys two units of product 1 at 10 (12,50 real) and one of the deleted product
        // 3 at 5 (6 real); invoice 2 buys three of product 1 at 10 (11 real) from supplier 8.
        item(1, 1, 1, maio.addDays(9), 2, 10, 12.5);
        item(1, 2, 3, maio.addDays(9), 1, 5, 6);
        item(2, 3, 1, maio.addDays(2), 3, 10, 11, 8);
    }
    // Registers the reports before each run and always appends "--pdf", so the listings are
    // written as PDFs beside the CSV files.
    QByteArray lote(const QStringList &args) {
        registraRelatorios();
        return loteNaLoja(*this, args + QStringList{"--pdf"});
    }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

} // namespace

class TestFrmCompras : public QObject {
    Q_OBJECT
    DialogosGravados dialogos;
    // Counts the beeps, through the hook that init installs.
    int bipes = 0;

private slots:
    void init() {
        // With today fixed at 15 May 2024, activation fills the period 01/05/2024 to 31/05/2024.
        appclock::setToday(QDate(2024, 5, 15));
        dialogos.instala();
        bipes = 0;
        conventions::setBeepHook([this] { ++bipes; });
        registerClientSearch();
    }
    void cleanup() {
        // The beep hook captures this, so it is cleared here and no later test counts into a
        // finished object.
        appclock::resetToday();
        DialogosGravados::restaura();
        conventions::setBeepHook({});
    }

    // D: the month on activation; Enter on a supplier code fills the name and applies; "0" and Esc in the
    // search alerts and clears; "..." fills without applying; a code that is no number is refused; Esc in
    // the grid closes.
    void documents() {
        Loja l;
        Janela<TFrmcompras> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Relação de compras"));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QCOMPARE(foco(), w->edtdti);
        // Enter walks the filter fields: start date, end date, supplier code.
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtcodigo);

        // Supplier 7 lists only NF1, because invoice 3 is not posted; the products total is its
        // 100,00 and the progress bar ends full.
        digita("7");
        tecla(Qt::Key_Return);
        QCOMPARE(w->edtnome->text(), QStringLiteral("CIMENTOS SA"));
        QCOMPARE(foco(), w->dbgridcompras);
        QCOMPARE(colunaDaGrade(w->dbgridcompras, 1), QStringList{"NF1"});
        QCOMPARE(w->edtprod->text().trimmed(), QStringLiteral("100,00"));
        QCOMPARE(w->barra->value(), w->barra->maximum());

        w->edtcodigo->setFocus();
        // Code "0" opens the search, and Esc cancels it; the result is one alert, one beep, both
        // fields cleared and focus back on the code.
        w->edtcodigo->setText("0");
        {
            RespondeModal cancela("Tfrmbuscacli", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); });
            tecla(Qt::Key_Return);
            QVERIFY(cancela.respondeu);
        }
        QCOMPARE(dialogos.alertas, QStringList{"0:O cliente solicitado não foi encontrado !"});
        QCOMPARE(bipes, 1);
        QVERIFY(w->edtcodigo->text().isEmpty());
        QVERIFY(w->edtnome->text().isEmpty());
        QCOMPARE(w->focusWidget(), w->edtcodigo);
        volta(w.get());

        {
            // Return in the search grid picks a supplier and fills the name, but the grid keeps
            // NF1 because nothing is applied.
            RespondeModal escolhe("Tfrmbuscacli", [](QWidget *d) {
                QTest::keyClick(static_cast<Tfrmbuscacli *>(d)->dbgridforn, Qt::Key_Return);
            });
            QTest::mouseClick(w->btbuscacli, Qt::LeftButton);
            QVERIFY(escolhe.respondeu);
        }
        volta(w.get());
        QVERIFY(!w->edtnome->text().isEmpty());
        QCOMPARE(colunaDaGrade(w->dbgridcompras, 1), QStringList{"NF1"}); // not applied

        // A code that is no number gives a second alert and returns focus, and the earlier rows
        // stay.
        w->edtcodigo->setText("abc");
        w->btaplicar->click();
        QCOMPARE(dialogos.alertas.size(), 2);
        QCOMPARE(foco(), w->edtcodigo);
        QCOMPARE(colunaDaGrade(w->dbgridcompras, 1), QStringList{"NF1"});

        // With no supplier, both posted invoices are listed in emission order: NF2 (03/05) before
        // NF1 (10/05). The 10,006 shows as 10,01, and the total is 100 + 10,006 = 110,01.
        w->edtcodigo->clear();
        w->btaplicar->click();
        QCOMPARE(colunaDaGrade(w->dbgridcompras, 1), (QStringList{"NF2", "NF1"}));
        QCOMPARE(colunaDaGrade(w->dbgridcompras, 4).first().trimmed(), QStringLiteral("10,01"));
        QCOMPARE(w->edtprod->text().trimmed(), QStringLiteral("110,01"));
        // Esc in the grid closes the window and frees it.
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // E: the summary page is empty before any Apply and follows each Apply when shown; Esc there goes back
    // to the first page and Esc in its grid closes; lines of deleted products are red.
    void products() {
        Loja l;
        Janela<Tfrmprodcompras> w;
        QCOMPARE(w->pgccompra->currentWidget(), w->TabSheet4);
        QCOMPARE(foco(), w->edtdti);
        w->pgccompra->setCurrentWidget(w->TabSheet6);
        // The summary page has no rows until the first Apply.
        QCOMPARE(w->DBGridrprod->model()->rowCount(), 0);
        w->pgccompra->setCurrentWidget(w->TabSheet4);

        w->btaplicar->click();
        QCOMPARE(foco(), w->dbgridprod);
        // The third line is product 3, which is deleted, so it alone is red; a normal row has no
        // foreground role at all.
        QCOMPARE(colunaDaGrade(w->dbgridprod, 1), (QStringList{"CIM50", "CIM50", "ARG20"}));
        QCOMPARE(w->dbgridprod->model()->index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(Qt::red));
        QVERIFY(!w->dbgridprod->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
        // Nominal 20 + 5 + 30 = 55 against real 25 + 6 + 33 = 64, so the extra cost is 9 and 9 ÷
        // 55 is 16,36 %.
        QCOMPARE(w->edtcustosp->text().trimmed(), QStringLiteral("16,36")); // 9,00 over 55,00

        w->pgccompra->setCurrentWidget(w->TabSheet6);
        // The summary groups by reference, so CIM50 adds 2 + 3 units into 5,00 in column 4.
        QCOMPARE(colunaDaGrade(w->DBGridrprod, 0), (QStringList{"ARG20", "CIM50"}));
        QCOMPARE(colunaDaGrade(w->DBGridrprod, 4).last().trimmed(), QStringLiteral("5,00"));
        QCOMPARE(w->edtcustospr->text(), w->edtcustosp->text());
        QCOMPARE(w->DBGridrprod->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(Qt::red));
        // F6 in each grid exports that grid.
        setSaveAnswer([&](const QString &) { return l.dir.filePath("resumo"); });
        w->DBGridrprod->setFocus();
        tecla(Qt::Key_F6);
        QFile resumo(l.dir.filePath("resumo.csv"));
        QVERIFY(resumo.open(QIODevice::ReadOnly));
        QCOMPARE(resumo.readAll().count("\r\n"), 3);
        QCOMPARE(dialogos.alertas.last(),
                 "0:Os dados foram exportados para " + l.dir.filePath("resumo") + ".csv");
        w->DBGridrprod->setFocus();
        // Esc in the summary grid returns to the first page instead of closing.
        tecla(Qt::Key_Escape);
        QCOMPARE(w->pgccompra->currentWidget(), w->TabSheet4);

        // After an Apply with supplier 8, showing the summary page rebuilds it: only invoice 2's
        // three units of CIM50.
        w->edtcodigo->setText("8");
        w->btaplicar->click();
        w->pgccompra->setCurrentWidget(w->TabSheet6);
        QCOMPARE(colunaDaGrade(w->DBGridrprod, 0), QStringList{"CIM50"});
        QCOMPARE(colunaDaGrade(w->DBGridrprod, 4).first().trimmed(), QStringLiteral("3,00"));
        w->pgccompra->setCurrentWidget(w->TabSheet4);
        setSaveAnswer([&](const QString &) { return l.dir.filePath("linhas"); });
        w->dbgridprod->setFocus();
        tecla(Qt::Key_F6);
        QFile linhas(l.dir.filePath("linhas.csv"));
        QVERIFY(linhas.open(QIODevice::ReadOnly));
        QVERIFY(linhas.readAll().startsWith("Data;Refer\xeancia;"));
        w->dbgridprod->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    void batchD() {
        Loja l;
        // "Expressa" keeps only NF2, the invoice with the false fiscal flag; its fixed 1 to 5 of
        // ICMS-ST, IPI, freight, insurance and discount appear in totais.csv.
        QCOMPARE(l.lote({"D", "--de", "01/05/2024", "--ate", "31/05/2024", "--rgtributado", "Expressa"}),
                 QByteArray("0"));
        QCOMPARE(l.read("dbgridcompras.csv"),
                 QByteArray("Dt. Emiss\xe3o;Nf.Nr.;C\xf3"
                            "digo;Fornecedor / Emitente;Produtos R$;Total R$;\r\n"
                            "03/05/2024;NF2;8;TINTAS LTDA;         10,01;         20,00;\r\n"));
        QCOMPARE(
            l.read("totais.csv"),
            QByteArray(
                "edtprod;         10,01;\r\nedticmsst;          1,00;\r\nedtipi;          2,00;\r\n"
                "edtfrete;          3,00;\r\nedtseguro;          4,00;\r\nedtdesconto;          5,00;\r\n"
                "edttotal;         20,00;\r\n"));
        const QString pdf = textoDoPdf(l.dir.filePath("saida/Tqrlistanf.pdf"));
        // The PDF carries the period and only the supplier that was kept.
        QVERIFY2(pdf.contains("De 01/05/2024 à 31/05/2024"), qPrintable(pdf.left(400)));
        QVERIFY(pdf.contains("TINTAS LTDA"));
        QVERIFY(!pdf.contains("CIMENTOS SA"));
    }

    void batchE() {
        Loja l;
        // Supplier 7 keeps invoice 1's two lines. Totals: nominal 20 + 5 = 25 and real 25 + 6 =
        // 31, so the extra is 6, which is 24 % of 25, repeated for the summary page's fields.
        QCOMPARE(l.lote({"E", "--de", "01/05/2024", "--ate", "31/05/2024", "--edtcodigo", "7"}),
                 QByteArray("0"));
        QCOMPARE(l.read("dbgridprod.csv"),
                 QByteArray("Data;Refer\xeancia;Cod.Barras;Descri\xe7\xe3o;UN;Qtde;Custo R$;Estoque;\r\n"
                            "10/05/2024;CIM50;7890000000011;CIMENTO 50KG;SC;          2,00;         12,50;"
                            "         40,00;\r\n"
                            "10/05/2024;ARG20;7890000000035;ARGAMASSA 20KG;SC;          1,00;          6,00;"
                            "          0,00;\r\n"));
        QCOMPARE(
            l.read("DBGridrprod.csv"),
            QByteArray(
                "Refer\xeancia;C\xf3"
                "d.Barras;Descri\xe7\xe3o;UN;Qtde;Custo nominal R$;Custo Final R$;\r\n"
                "ARG20;7890000000035;ARGAMASSA 20KG;SC;          1,00;          5,00;          6,00;\r\n"
                "CIM50;7890000000011;CIMENTO 50KG;SC;          2,00;         20,00;         25,00;\r\n"));
        QCOMPARE(
            l.read("totais.csv"),
            QByteArray(
                "edtcompra;         25,00;\r\nedtcustos;          6,00;\r\nedtcustosp;         24,00;\r\n"
                "edtcustoreal;         31,00;\r\nedtcomprar;         25,00;\r\nedtcustosr;          6,00;\r\n"
                "edtcustospr;         24,00;\r\nedtcustorealr;         31,00;\r\n"));
        // Both the product listing and the summary listing are written as PDFs.
        QVERIFY(textoDoPdf(l.dir.filePath("saida/Tqrprodc.pdf")).contains("Relação de produtos comprados"));
        const QString resumo = textoDoPdf(l.dir.filePath("saida/Tqrprodcr.pdf"));
        QVERIFY2(resumo.contains("Resumo de produtos comprados"), qPrintable(resumo.left(400)));
        QVERIFY(resumo.contains("ARGAMASSA 20KG"));
    }
};

QTEST_MAIN(TestFrmCompras)
#include "test_frmcompras.moc"
