// The drill-down offscreen with real keys: Enter or a double click on a product of the synthetic sales
// (C) or of the ABC curve opens the analytic sales (B) of the same period limited to that product, its
// line naming the product with the row's figures; and `lote B --produto N`, refused for a code that is no
// number or no product's.
#include "reports/products/curvaabc.h"
#include "reports/products/resumoprodvenda.h"
#include "reports/products/ufrmabc.h"
#include "reports/products/ufrmrelvendaprod.h"
#include "reports/products/ufrmresumoprodvenda.h"

#include "grade.h"
#include "janela.h"
#include "lotenaloja.h"
#include "modal.h"
#include "pdftext.h"
#include "vendaprodfixture.h"

#include "base/clock.h"
#include "base/ufuncoes.h"
#include "engine/grid/datagrid.h"
#include "reports/registro.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const QString dti = QStringLiteral("01/05/2024"), dtf = QStringLiteral("31/05/2024");

// Two products in two receipts: the cement partly returned, three-decimal quantities.
struct Loja : LojaVendas {
    Loja() : LojaVendas(QStringLiteral("sqlite")) {
        produto(1, "CIMENTO", 6);
        produto(2, "AREIA", 1.5);
        cupom({1, maio.addDays(2), 40, 0.40});
        item(1, 10, 1, 2.125, 10);
        item(1, 11, 2, 5, 2);
        cupom({2, maio.addDays(9)});
        item(2, 20, 1, 3, 10, 10);
        devolucao(2, 20, 1.5);
        cupom({3, maio.addMonths(1)}); // another month
        item(3, 30, 1, 7, 10);
    }
    QByteArray lote(const QStringList &args) {
        registraRelatorios();
        return loteNaLoja(*this, args);
    }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

// What the drilled window showed.
struct Aberta {
    bool abriu = false;
    QString periodo, produto, figuras;
    bool linhaVisivel = false;
    QStringList codigos;
    QString dica; // the panel's tooltip
};

// Answers the next analytic sales window: reads it, then closes it.
RespondeModal lendo(Aberta &a) {
    return RespondeModal("Tfrmrelvendaprod", [&a](QWidget *janela) {
        auto *w = static_cast<Tfrmrelvendaprod *>(janela);
        a.abriu = true;
        a.periodo = w->edtdti->text() + QLatin1Char(' ') + w->edtdtf->text();
        a.produto = w->lbproduto->text();
        a.linhaVisivel = w->pnproduto->isVisible();
        a.dica = w->totais.painel->toolTip();
        QStringList f;
        for (QLineEdit *e :
             {w->edtqtde_produto, w->edtvenda_produto, w->edtcusto_produto, w->edtlucro_produto})
            f << e->text().trimmed();
        a.figuras = f.join(u' ');
        a.codigos = colunaDaGrade(w->DBGridvendas, 18);
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            w->grab().save(dir + "/frmrelvendaprod_produto.png");
        w->close();
    });
}

// The texts of a grid row's cells, trimmed, in the columns given.
QString celulas(DataGrid *g, int linha, std::initializer_list<int> colunas) {
    QStringList t;
    for (int c : colunas)
        t << g->model()->index(linha, c).data().toString().trimmed();
    return t.join(u' ');
}

} // namespace

class TestFrmVendasDoProduto : public QObject {
    Q_OBJECT
private slots:
    void init() {
        appclock::setToday(QDate(2024, 5, 15));
        QDir::setCurrent(QDir::tempPath()); // the grid layout files
    }
    void cleanup() { appclock::resetToday(); }

    // Before Apply nothing opens; after it, Enter on a product and a double click on another open their
    // sales for the period applied (not the dates typed since), with the row's quantity, sale, cost and
    // profit.
    void fromTheSyntheticSales() {
        Loja l;
        Janela<Tfrmresumoprodvenda> c;
        c->dbgridprodr->setFocus();
        {
            Aberta a;
            RespondeModal r = lendo(a);
            tecla(Qt::Key_Return);
            QTest::qWait(50);
            QVERIFY(!a.abriu);
        }
        c->edtdti->setText(dti);
        c->edtdtf->setText(dtf);
        c->btaplicar->click();
        c->edtdtf->setText(QStringLiteral("10/05/2024")); // typed, not applied
        QCOMPARE(foco(), c->dbgridprodr);
        // Most sold first: AREIA (5), then CIMENTO (2,12 + 1,50: 2,125 rounds half to even).
        QCOMPARE(colunaDaGrade(c->dbgridprodr, 1), (QStringList{"AREIA", "CIMENTO"}));
        // Columns: Qtde 4, Custo R$ 5, Venda R$ 6, Lucro R$ 7.
        const QString areia = celulas(c->dbgridprodr, 0, {4, 6, 5, 7});
        const QString cimento = celulas(c->dbgridprodr, 1, {4, 6, 5, 7});
        Aberta a;
        {
            RespondeModal r = lendo(a);
            tecla(Qt::Key_Return);
            QTRY_VERIFY(a.abriu);
        }
        QCOMPARE(a.periodo, dti + QLatin1Char(' ') + dtf);
        QCOMPARE(a.produto, QStringLiteral("Produto 2 – AREIA"));
        QVERIFY(a.linhaVisivel);
        QCOMPARE(a.figuras, areia);
        QCOMPARE(a.codigos, QStringList{"2"});
        // The panel says which of its figures part from the product line, and why.
        QVERIFY(a.dica.contains(QStringLiteral("Líquido e Lucro (Totais): descontam a parte devolvida")));

        QVERIFY(volta(c.get()));
        Aberta b;
        {
            RespondeModal r = lendo(b);
            const QRect celula = c->dbgridprodr->visualRect(c->dbgridprodr->model()->index(1, 1));
            QTest::mouseDClick(c->dbgridprodr->viewport(), Qt::LeftButton, {}, celula.center());
            QTRY_VERIFY(b.abriu);
        }
        QCOMPARE(b.produto, QStringLiteral("Produto 1 – CIMENTO"));
        QCOMPARE(b.figuras, cimento);
        QCOMPARE(b.codigos, (QStringList{"1", "1"}));
    }

    // Enter on a row of the ABC curve: the period the curve came from, the row's quantity, sales value
    // and cost (its profit is the sales value less the cost, without the discounts).
    void fromTheAbcCurve() {
        Loja l;
        Progresso nada;
        resumoprodvenda::ResumoProdVenda(*l.dm).aplica({dti, dtf}, nada);
        abc::curvaabc(*l.dm, nada);
        Janela<Tfrmabc> w(dti, dtf);
        QCOMPARE(foco(), w->dbgridabc);
        QTest::keyClick(w->dbgridabc, Qt::Key_Down);
        // Columns: Código 0, Qtd. Vendida 12, Vl. Vendas 13, Custo da Venda 14.
        QCOMPARE(celulas(w->dbgridabc, 1, {0}), QStringLiteral("1"));
        const QStringList linha = celulas(w->dbgridabc, 1, {12, 13, 14}).split(u' ');
        Aberta a;
        {
            RespondeModal r = lendo(a);
            tecla(Qt::Key_Return);
            QTRY_VERIFY(a.abriu);
        }
        QCOMPARE(a.periodo, dti + QLatin1Char(' ') + dtf);
        QCOMPARE(a.produto, QStringLiteral("Produto 1 – CIMENTO"));
        const QStringList f = a.figuras.split(u' ');
        QCOMPARE(valortexto(f[0]), valortexto(linha[0]));
        QCOMPARE(valortexto(f[1]), valortexto(linha[1]));
        QCOMPARE(valortexto(f[2]), valortexto(linha[2]));
    }

    // Opened from the menu, the analytic sales have no limit: no product line, no tooltip on the panel,
    // the fifteen totals alone.
    void plainWindowHasNoLimit() {
        Loja l;
        Janela<Tfrmrelvendaprod> w;
        w->edtdti->setText(dti);
        w->edtdtf->setText(dtf);
        w->btaplicar->click();
        QCOMPARE(w->DBGridvendas->model()->rowCount(), 3);
        QVERIFY(!w->pnproduto->isVisible());
        QVERIFY(w->totais.painel->toolTip().isEmpty());
        QCOMPARE(w->totalEdits().size(), 15);
    }

    // The batch mode gives the drilled window's files: the product's rows, the fifteen totals and the
    // product line's five after them, and the listing's period line naming the product.
    void batchLimitedToAProduct() {
        Loja l;
        QCOMPARE(l.lote({"B", "--de", dti, "--ate", dtf, "--produto", "1", "--pdf"}), QByteArray("0"));
        const QList<QByteArray> grade = l.read("DBGridvendas.csv").split('\n');
        QCOMPARE(grade.size(), 4); // title, the cement's two items, the end of the last line
        QVERIFY(grade[1].contains(";CIMENTO;") && grade[2].contains(";CIMENTO;"));
        const QList<QByteArray> totais = l.read("totais.csv").split('\n');
        QCOMPARE(totais.size(), 21);
        QVERIFY(totais[0].startsWith("edttotal;"));
        QCOMPARE(totais[15], QByteArray("edtqtde_produto;          3,62;\r"));
        QVERIFY(totais[19].startsWith("edtlucro_produto;"));
        const QString pdf = textoDoPdf(arquivoDaSaida(l, "Tqrlistaprodvenda.pdf"));
        QVERIFY(pdf.contains(QStringLiteral("Do periodo de 01/05/2024 a 31/05/2024 – Produto 1 – CIMENTO")));
    }

    // A code that is no number, or no product's: status 2 and nothing written.
    void batchRefusesTheCode_data() {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("letters") << "1a";
        QTest::newRow("unknown") << "999";
        QTest::newRow("sign") << "-1";
    }
    void batchRefusesTheCode() {
        QFETCH(QString, codigo);
        Loja l;
        QCOMPARE(l.lote({"B", "--de", dti, "--ate", dtf, "--produto", codigo}), QByteArray("2"));
        QVERIFY(!QDir(l.dir.filePath(QStringLiteral("saida"))).exists());
    }
};

QTEST_MAIN(TestFrmVendasDoProduto)
#include "test_frmvendasdoproduto.moc"
