// The sales commission window (F) offscreen with real keys, its batch run and its listings as PDF text.
#include "reports/sales/ufrmcomissao.h"

#include "comissaofixture.h"
#include "lotenaloja.h"
#include "janela.h"
#include "pdftext.h"

#include "app/kit/registry.h"
#include "base/clock.h"
#include "cli/lote.h"
#include "engine/grid/datagrid.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// Ana sells cement (a deleted product) and sand, one sand returned; Bia sells sand; one of Ana's sand
// items is credited to Bia.
struct Loja : LojaComissao {
    Loja() : LojaComissao("sqlite") {
        vendedor(1, "ANA", 2.0);
        vendedor(2, "BIA", 4.0);
        produto(10, "CIMENTO", 5.0, true);
        produto(20, "AREIA", 0.0);
        venda(1, 1);
        item(1, 1, 10, 2, 50);
        item(1, 2, 20, 1, 30);
        devolucao(1, 2, 1);
        item(1, 3, 20, 1, 20);
        creditado(1, 3, 2);
        venda(2, 2, QDate(2024, 5, 20));
        item(2, 4, 20, 1, 10);
    }
    QByteArray lote(const QStringList &args) {
        registerReport(u'F', [](QWidget *parent) { return new Tfrmcomissao(parent); });
        return loteNaLoja(*this, args);
    }
    QString saida(const char *name) { return arquivoDaSaida(*this, name); }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

// The working directory of a window test (the grids' layout files go there), restored at the end.
struct NaPasta {
    explicit NaPasta(const QString &pasta) : antes(QDir::currentPath()) { QDir::setCurrent(pasta); }
    ~NaPasta() { QDir::setCurrent(antes); }
    QString antes;
};

int linhasDa(DataGrid *g) {
    return g->model()->rowCount();
}

} // namespace

class TestFrmComissao : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    // Before the first Apply the results are hidden and Esc in the end date does nothing; Enter there runs
    // the report, shows the sellers, and the keys move between the two tabs.
    void resultsAndTabs() {
        Loja l;
        const NaPasta pasta(l.dir.path());
        Janela<Tfrmcomissao> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Comissão de Vendas"));
        QCOMPARE(foco(), w->edtdti);
        QVERIFY(w->edtdti->text().trimmed().remove(u'/').isEmpty());
        QVERIFY(!w->pgccomissao->isVisible());
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), w->edtdtf);
        QVERIFY(!w.liberada());
        QVERIFY(!w->pgccomissao->isVisible());

        w->edtdti->setText("01/05/2024");
        w->edtdtf->setText("31/05/2024");
        w->rgcomissao->findChildren<QRadioButton *>().at(1)->setChecked(true); // "Vendedor"
        tecla(Qt::Key_Return);
        QVERIFY(w->pgccomissao->isVisible());
        QCOMPARE(w->pgccomissao->currentWidget(), w->TabSheet1);
        QTRY_COMPARE(foco(), w->dbgridvendedor);
        QTRY_COMPARE(linhasDa(w->dbgridvendedor), 2);
        QCOMPARE(w->edtvenda->text().trimmed(), QStringLiteral("160,00"));
        QCOMPARE(w->edtdevolucao->text().trimmed(), QStringLiteral("30,00"));
        QCOMPARE(w->edtcomissao->text().trimmed(), QStringLiteral("3,40"));

        // Enter: the first seller's products, the deleted one in red.
        tecla(Qt::Key_Return);
        QCOMPARE(w->pgccomissao->currentWidget(), w->TabSheet2);
        QTRY_COMPARE(foco(), w->dbgridsintetico);
        QTRY_COMPARE(linhasDa(w->dbgridsintetico), 2);
        QAbstractItemModel *m = w->dbgridsintetico->model();
        QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("AREIA"));
        QVERIFY(!m->data(m->index(0, 1), Qt::ForegroundRole).isValid());
        QCOMPARE(m->data(m->index(1, 1)).toString(), QStringLiteral("CIMENTO"));
        QCOMPARE(m->data(m->index(1, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // Esc: back to the sellers; the second seller's products.
        tecla(Qt::Key_Escape);
        QCOMPARE(w->pgccomissao->currentWidget(), w->TabSheet1);
        QCOMPARE(foco(), w->dbgridvendedor);
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
        QTRY_COMPARE(linhasDa(w->dbgridsintetico), 1);
        QCOMPARE(m->data(m->index(0, 3)).toString().trimmed(), QStringLiteral("2,00"));
        tecla(Qt::Key_Escape);
        // Esc in the end date now goes to the seller grid; Esc in the grid closes the window.
        w->edtdtf->setFocus();
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), w->dbgridvendedor);
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
        // Closing kept both grids' layouts.
        QVERIFY(QFile::exists(l.dir.filePath(Tfrmcomissao::arquivoVendedores)));
        QVERIFY(QFile::exists(l.dir.filePath(Tfrmcomissao::arquivoProdutos)));
    }

    void escInTheStartDateCloses() {
        Loja l;
        const NaPasta pasta(l.dir.path());
        Janela<Tfrmcomissao> w;
        QCOMPARE(foco(), w->edtdti);
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // The batch run: both grids (the products of the first seller), the totals and both listings, whose
    // product list prints the commission the grid shows.
    void batch() {
        Loja l;
        QCOMPARE(
            l.lote({"F", "--de", "01/05/2024", "--ate", "31/05/2024", "--rgcomissao", "Produto", "--pdf"}),
            QByteArray("0"));
        QCOMPARE(
            l.read("dbgridvendedor.csv"),
            QByteArray("C\xf3"
                       "digo;Nome do Vendedor;Bruto R$;Descontos R$;Devolu\xe7\xf5"
                       "es R$;Devoluc\xf5"
                       "es %;Vendas R$;Comiss\xe3o R$;\r\n"
                       "1;ANA;        100,00;          0,00;         30,00;         23,08;        130,00;"
                       "          5,00;\r\n"
                       "2;BIA;         30,00;          0,00;          0,00;          0,00;         30,00;"
                       "          0,00;\r\n"));
        QCOMPARE(
            l.read("dbgridsintetico.csv"),
            QByteArray(
                "Refer\xeancia;Descri\xe7\xe3o;UN;Qtd.Venda;Valor R$;Qt.Devolu\xe7\xe3o;Devolu\xe7\xf5"
                "es R$;Comiss\xe3o R$;Marca / F\xe1"
                "brica;Linha / Grupo;Cod Prod.;\r\n"
                "R20;AREIA;UN;          0,00;         30,00;          1,00;         30,00;          0,00;"
                "MARCA;LINHA;20;\r\n"
                "R10;CIMENTO;UN;          2,00;        100,00;          0,00;          0,00;          "
                "5,00;MARCA;LINHA;10;\r\n"));
        QCOMPARE(l.read("totais.csv"),
                 QByteArray("edtvenda;        160,00;\r\nedtdevolucao;         30,00;\r\n"
                            "edtcomissao;          5,00;\r\n"));

        const QString vendedores = textoDoPdf(l.saida("Tqrresumocomissaovendedor.pdf"));
        QVERIFY2(vendedores.contains(QStringLiteral("Resumo de comissão por vendedor")),
                 qPrintable(vendedores));
        QVERIFY(vendedores.contains(QStringLiteral("Do período de 01/05/2024 a 31/05/2024")));
        QVERIFY(vendedores.contains(
            QRegularExpression(QStringLiteral("ANA +100,00 +0,00 +30,00 +23,08 +130,00 +5,00"))));
        QVERIFY(vendedores.contains(QRegularExpression(QStringLiteral("Vendas R\\$ +160,00"))));
        const QString produtos = textoDoPdf(l.saida("Tqrresumocomissao.pdf"));
        QVERIFY2(produtos.contains(QStringLiteral("Resumo de vendas por vendedor")), qPrintable(produtos));
        QVERIFY(produtos.contains(QRegularExpression(QStringLiteral("Vendedor: +1 +ANA"))));
        QVERIFY(produtos.contains(
            QRegularExpression(QStringLiteral("CIMENTO +UN +MARCA +2,00 +0,00 +100,00 +5,00"))));
        QVERIFY(produtos.contains(QRegularExpression(QStringLiteral("Comissão R\\$ +5,00"))));
    }
};

QTEST_MAIN(TestFrmComissao)
#include "test_frmcomissao.moc"
