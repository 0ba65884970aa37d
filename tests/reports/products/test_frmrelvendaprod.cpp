// The analytic product sales window (B) offscreen with real keys, and its batch run with the listing.
#include "reports/products/ufrmrelvendaprod.h"

#include "lotenaloja.h"
#include "janela.h"
#include "pdftext.h"
#include "vendaprodfixture.h"

#include "base/clock.h"
#include "base/ufuncoes.h"
#include "cli/lote.h"
#include "engine/grid/datagrid.h"
#include "reports/registro.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

struct Loja : LojaVendas {
    Loja() : LojaVendas(QStringLiteral("sqlite")) {
        produto(1, "CIMENTO", 6);
        produto(2, "AREIA APAGADA", 2, true);
        cupom({1, maio.addDays(2), 40, 0.40});
        item(1, 10, 1, 2, 10);
        item(1, 11, 2, 1, 4);
        devolucao(1, 11, 1);
    }
    QByteArray lote(const QStringList &args) {
        registraRelatorios();
        return loteNaLoja(*this, args);
    }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

QColor corDoTexto(DataGrid *g, int linha) {
    return g->model()->data(g->model()->index(linha, 4), Qt::ForegroundRole).value<QColor>();
}

} // namespace

class TestFrmRelVendaProd : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    // Empty at the start; leaving the start date fills the month; Enter in the end date runs Apply.
    void enterInTheEndDateApplies() {
        Loja l;
        Janela<Tfrmrelvendaprod> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Relatório Analítico de Venda de Produtos"));
        QVERIFY(!datavalida(w->edtdti->text()));
        QVERIFY(w->totais.edttotal->text().isEmpty());
        w->edtdti->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QCOMPARE(w->DBGridvendas->model()->rowCount(), 0);
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->DBGridvendas);
        QTRY_COMPARE(w->DBGridvendas->model()->rowCount(), 2);
        QCOMPARE(w->totais.edttotal->text(), formata2(24));
        QCOMPARE(w->totais.edtdesconto->text(), formata2(0.24));
        QCOMPARE(w->totais.edttotal_dev->text(), formata2(4));
        QCOMPARE(w->totais.edtlucro_liq->text(), formata2(7.8));
        // The deleted product's row in red, the other in the grid's own colour.
        QCOMPARE(corDoTexto(w->DBGridvendas, 1), QColor(Qt::red));
        QVERIFY(corDoTexto(w->DBGridvendas, 0) != QColor(Qt::red));
        // Esc in a date goes to the grid; Esc there closes the window.
        w->edtdtf->setFocus();
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), w->DBGridvendas);
        QVERIFY(!w.liberada());
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // The grid as exported, the fifteen totals, and the listing with its summary band.
    void batch() {
        Loja l;
        QCOMPARE(l.lote({"B", "--de", "01/05/2024", "--ate", "31/05/2024", "--pdf"}), QByteArray("0"));
        const QList<QByteArray> grade = l.read("DBGridvendas.csv").split('\n');
        QCOMPARE(grade.size(), 4); // title, two items, the end of the last line
        QVERIFY(grade[0].startsWith("Nr.Venda;Data;Hora;Refer\xeancia;Descri\xe7\xe3o;UN;Qtde.;"));
        QVERIFY(grade[1].startsWith("1;03/05/2024;10:00:00;R1;CIMENTO;UN;          2,00;          9,90;"));
        QCOMPARE(
            l.read("totais.csv"),
            QByteArray(
                "edttotal;         24,00;\r\nedtdesconto;          0,24;\r\nedtliquido;         23,76;\r\n"
                "edtcusto;         14,00;\r\nedtlucro;          9,76;\r\n"
                "edttotal_dev;          4,00;\r\nedtdesconto_dev;          0,04;\r\n"
                "edtliquido_dev;          3,96;\r\nedtcusto_dev;          2,00;\r\n"
                "edtlucro_dev;          1,96;\r\n"
                "edttotal_liq;         20,00;\r\nedtdesconto_liq;          0,20;\r\n"
                "edtliquido_liq;         19,80;\r\nedtcusto_liq;         12,00;\r\n"
                "edtlucro_liq;          7,80;\r\n"));
        const QString pdf = textoDoPdf(l.dir.filePath(QStringLiteral("saida/Tqrlistaprodvenda.pdf")));
        for (const char *texto :
             {"Relação de produtos vendidos - Analítico", "Do periodo de 01/05/2024 a 31/05/2024",
              "AREIA APAGADA", "VENDA NOMINAL", "DEVOLUÇÕES", "LÍQUIDO"})
            QVERIFY2(pdf.contains(QString::fromUtf8(texto)), texto);
        // A row's values under their titles, and the summary's nominal line.
        QVERIFY(pdf.contains(
            QRegularExpression(QStringLiteral("CIMENTO .* 2,00 +10,00 +0,20 +19,80 +12,00 +7,80"))));
        QVERIFY(pdf.contains(QRegularExpression(QStringLiteral(
            "VENDA NOMINAL +Bruto R\\$ +24,00 +Descontos R\\$ +0,24 +Líquido R\\$ +23,76 +Custo R\\$ "
            "+14,00 +Lucro R\\$ +9,76"))));
    }
};

QTEST_MAIN(TestFrmRelVendaProd)
#include "test_frmrelvendaprod.moc"
