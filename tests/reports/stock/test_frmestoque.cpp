// The stock forecast (P) and inventory (Q) windows offscreen with real keys, on a real shop: the
// activation steps, the days field, the swallowed quotes, the red rows, the attendant and product
// lookups with the search dialog, a refused code that is alerted once, the layout files, and the files
// of `lote P` and `lote Q`.
#include "reports/stock/ufrminventario.h"
#include "reports/stock/ufrmprevisaoestoque.h"

#include "estoquefixture.h"
#include "janela.h"
#include "modal.h"
#include "pdftext.h"

#include "app/conventions/beep.h"
#include "dialogs/ualerta.h"
#include "base/clock.h"
#include "base/ufuncoes.h"
#include "engine/grid/datagrid.h"
#include "lookup/buscafunc.h"
#include "lookup/outrasbuscas.h"
#include "reports/registro.h"
#include "lotenaloja.h"
#include "dialogos.h"
#include "textos.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

struct Loja : LojaEstoque {
    Loja() : LojaEstoque(QStringLiteral("sqlite")) {
        QDir::setCurrent(dir.path()); // the layout files land in the working directory
        dm->shopTable("tblsistema")->open();
        produto(1, "PARAFUSO 3/8", 4, "VONDER", "FIXACAO");
        produto(2, "PARAFUSO 1/4", 0, "GERDAU", "FIXACAO", 2, 5, true); // deleted from the register
        produto(3, "CAIXA D'AGUA 500L", 1, "FORTLEV", "HIDRAULICA");
        cupom(1, maio.addDays(1));
        item(1, 1, 1, 2);
        item(2, 1, 2, 1);
        registro(1, maio, 1, 1, 10);
        registro(2, maio.addDays(3), 2, 2, 20);
        registro(3, maio.addDays(5), 3, 1, 30);
        registro(4, maio.addDays(-20), 1, 2, 40);
    }
};

// Another window takes the focus and closes: the report window is activated again.
void outraJanela(QWidget *w) {
    QWidget outra;
    outra.show();
    outra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&outra));
    outra.close();
    QVERIFY(volta(w));
}

QString numeros(Tdm &dm) {
    return linhasDe(*dm.shopTable("tblinventario"), {"numero"}).join(u' ');
}

QByteArray le(const QString &arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFrmEstoque : public QObject {
    Q_OBJECT
    DialogosGravados dialogos;
    int bipes = 0;
    QString antes;
private slots:
    void init() {
        antes = QDir::currentPath();
        appclock::setToday(QDate(2024, 5, 15));
        bipes = 0;
        dialogos.instala();
        conventions::setBeepHook([this] { ++bipes; });
    }
    void cleanup() {
        QDir::setCurrent(antes);
        appclock::resetToday();
        DialogosGravados::restaura();
        conventions::setBeepHook({});
    }

    void forecastWindow() {
        Loja l;
        Janela<Tfrmprevisaoestoque> w;
        // The first activation: the 180 days before today through today, no days to cover.
        QCOMPARE(w->edtdti->text(), QStringLiteral("17/11/2023"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("15/05/2024"));
        QCOMPARE(w->edtqtde_dias_comprar->text(), formata2(0));

        // The quotes are not typed into the prefixes.
        w->edtdescricao->setFocus();
        digita("CAIXA D'\"");
        QCOMPARE(w->edtdescricao->text(), QStringLiteral("CAIXA D"));
        w->edtdescricao->clear();

        // The days: digits only (Backspace too is dropped); Enter processes and shows them as read.
        w->edtqtde_dias_comprar->setFocus();
        w->edtqtde_dias_comprar->selectAll();
        digita("a3-0,");
        tecla(Qt::Key_Backspace);
        QCOMPARE(w->edtqtde_dias_comprar->text(), QStringLiteral("30"));
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->dbgridprevisao);
        QCOMPARE(w->edtqtde_dias_comprar->text(), formata2(30));
        QAbstractItemModel *m = w->dbgridprevisao->model();
        QTRY_COMPARE(m->rowCount(), 2); // the grid follows at the end of the event turn
        QCOMPARE(m->data(m->index(0, 3)).toString(), QStringLiteral("PARAFUSO 3/8"));
        // 2 sold from 02/05 to 15/05 with 4 in stock: 0,14 a day, 28,57 days, 30 days want 0,20.
        QCOMPARE(m->data(m->index(0, 12)).toString().trimmed(), QStringLiteral("0,20"));
        QCOMPARE(m->data(m->index(0, 15)).toString(), QStringLiteral("14"));
        // The deleted product's row in red.
        QCOMPARE(m->data(m->index(1, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(m->data(m->index(0, 3), Qt::ForegroundRole).value<QColor>() != QColor(Qt::red));

        // The bar ends full, though the last sale is days before the end of the period.
        QCOMPARE(w->barra->value(), w->barra->maximum());

        // Esc in the grid goes to the start date.
        w->dbgridprevisao->setFocus();
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), w->edtdti);

        // Back from another window (a preview, an alert): what the manager typed stays, the forecast too.
        w->edtdti->setText("01/05/2024");
        outraJanela(w.get());
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtqtde_dias_comprar->text(), formata2(30));
        QCOMPARE(m->rowCount(), 2);

        // The listing states the period and days the rows were computed for, not the fields' new texts.
        w->edtqtde_dias_comprar->setText(formata2(0));
        const QString pdf = l.dir.filePath("previsao.pdf");
        w->printToPdf("Tqrprevisao", pdf);
        const QString texto = textoDoPdf(pdf).simplified();
        QVERIFY2(texto.contains("Do período de 17/11/2023 a 15/05/2024") &&
                     texto.contains("Compras para 30,00 dias"),
                 qPrintable(texto));

        // A click into the days (the cursor where the mouse left it) selects them whole: typing replaces.
        QTest::mouseClick(w->edtqtde_dias_comprar, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(foco(), w->edtqtde_dias_comprar);
        digita("45");
        QCOMPARE(w->edtqtde_dias_comprar->text(), QStringLiteral("45"));
        tecla(Qt::Key_Return);
        QTRY_COMPARE(m->rowCount(), 2);
        QCOMPARE(w->edtqtde_dias_comprar->text(), formata2(45));

        // Esc in the days field closes; the layout file is written.
        w->edtqtde_dias_comprar->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
        QVERIFY(QFile::exists(l.dir.filePath(Tfrmprevisaoestoque::arquivoLayout)));
    }

    void inventoryWindow() {
        Loja l;
        registerOtherSearches();
        Janela<Tfrminventario> w;
        // Opened with the current month listed.
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(numeros(*l.dm), QStringLiteral("1 2 3"));
        QCOMPARE(foco(), w->dbgridinventario);

        // The product by its reference fills code, description, brand and line; the texts then do not filter.
        w->edtref->setFocus();
        digita("R1");
        tecla(Qt::Key_Return);
        QCOMPARE(w->edtref->text(), QStringLiteral("1"));
        QCOMPARE(w->edtdescricao->text(), QStringLiteral("PARAFUSO 3/8"));
        QCOMPARE(w->edtclasse->text(), QStringLiteral("VONDER"));
        QCOMPARE(w->edtlinha->text(), QStringLiteral("FIXACAO"));
        QCOMPARE(foco(), w->edtlinha);
        w->edtdescricao->setText("CAIXA");
        w->btaplicar->click();
        QCOMPARE(numeros(*l.dm), QStringLiteral("1"));
        // A reference not registered: the alert, the field emptied.
        w->edtref->setFocus();
        w->edtref->setText("NAOEXISTE");
        tecla(Qt::Key_Return);
        QCOMPARE(dialogos.alertas, QStringList{"0:O cadastro solicitado não foi encontrado !"});
        QVERIFY(w->edtref->text().isEmpty());
        dialogos.alertas.clear();
        w->edtdescricao->clear();
        w->edtclasse->clear();
        w->edtlinha->clear();

        // "0" opens the employee search; back from it, the period typed and the list shown stay as they
        // were, and Apply lists the choice over that period.
        w->edtdti->setText("01/04/2024");
        w->edtatendente->setFocus();
        digita("0");
        {
            RespondeModal escolhe("Tfrmbuscafunc", [](QWidget *d) {
                QTest::keyClick(static_cast<Tfrmbuscafunc *>(d)->dbgridserv, Qt::Key_Return);
            });
            tecla(Qt::Key_Return);
            QVERIFY(escolhe.respondeu);
        }
        QCOMPARE(w->edtatendente->text(), QStringLiteral("2")); // JOSE, first by name
        QCOMPARE(w->edtnomeatendente->text(), QStringLiteral("JOSE"));
        QVERIFY(volta(w.get()));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/04/2024"));
        QCOMPARE(numeros(*l.dm), QStringLiteral("1"));
        w->btaplicar->click();
        QCOMPARE(numeros(*l.dm), QStringLiteral("2 4"));

        // Erasing the code erases the name: the list then covers every attendant.
        w->edtatendente->setFocus();
        w->edtatendente->selectAll();
        tecla(Qt::Key_Delete);
        QVERIFY(w->edtnomeatendente->text().isEmpty());
        w->edtatendente->setText("2");
        w->btaplicar->click();
        QCOMPARE(numeros(*l.dm), QStringLiteral("2 4"));
        QVERIFY(w->edtnomeatendente->text().isEmpty()); // a code typed, not looked up: no name

        // An attendant code that is no number: one alert, the list as it was, and coming back does not
        // run into the same alert again.
        w->edtatendente->setText("abc");
        w->btaplicar->click();
        QCOMPARE(dialogos.alertas, QStringList{"0:O atendente solicitado não foi encontrado !"});
        QCOMPARE(foco(), w->edtatendente);
        QCOMPARE(numeros(*l.dm), QStringLiteral("2 4"));
        outraJanela(w.get());
        QCOMPARE(dialogos.alertas.size(), 1);
        w->edtatendente->clear();
        w->btaplicar->click();
        QCOMPARE(numeros(*l.dm), QStringLiteral("1 2 3 4"));

        w->close();
        QVERIFY(w.liberada());
        QVERIFY(QFile::exists(l.dir.filePath(Tfrminventario::arquivoLayout)));
    }

    // `lote P` and `lote Q`: the grids as Apply left them and the listings.
    void batch() {
        Loja l;
        registraRelatorios();
        QCOMPARE(
            loteNaLoja(l,
                       {"P", "--de", "01/05/2024", "--ate", "10/05/2024", "--edtdescricao", "PARAF",
                        "--edtclasse", "VON", "--edtlinha", "FIX", "--edtqtde_dias_comprar", "30", "--pdf"},
                       "p"),
            QByteArray("0"));
        const QByteArray p = le(l.dir.filePath("p/dbgridprevisao.csv"));
        QCOMPARE(p.count("\r\n"), 2);
        QVERIFY2(p.contains(
                     "1;R1;7891;PARAFUSO 3/8;UN;VONDER;FIXACAO;          4,00;          2,00;          0,22;"
                     "          6,67;         18,18;          2,60;02/05/2024;10/05/2024;9;"),
                 p.constData());
        QVERIFY(le(l.dir.filePath("p/Tqrprevisao.pdf")).startsWith("%PDF-"));
        // A quote is refused by the field that drops it: nothing runs on an altered value.
        QCOMPARE(loteNaLoja(l, {"P", "--edtdescricao", "D'AGUA"}, "p2"), QByteArray("2"));
        QVERIFY(!QDir(l.dir.filePath("p2")).exists());

        QCOMPARE(loteNaLoja(l,
                            {"Q", "--de", "01/05/2024", "--ate", "31/05/2024", "--edtatendente", "1",
                             "--edtdescricao", "PARAF", "--pdf"},
                            "q"),
                 QByteArray("0"));
        const QByteArray q = le(l.dir.filePath("q/dbgridinventario.csv"));
        QCOMPARE(q.count("\r\n"), 2);
        QVERIFY2(q.startsWith("1;01/05/2024;09:30:00;1;R1;PARAFUSO 3/8;UN;VONDER;FIXACAO;") ||
                     q.contains("\r\n1;01/05/2024;09:30:00;1;R1;PARAFUSO 3/8;UN;VONDER;FIXACAO;"),
                 q.constData());
        QVERIFY(le(l.dir.filePath("q/Tqrinventario.pdf")).startsWith("%PDF-"));
        QCOMPARE(loteNaLoja(l, {"Q", "--edtref", "R1"}, "q2"), QByteArray("2")); // a code, not a reference
    }
};

QTEST_MAIN(TestFrmEstoque)
#include "test_frmestoque.moc"
