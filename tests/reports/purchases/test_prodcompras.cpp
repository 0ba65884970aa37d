// The purchased products on both engines: the kinds of purchase and the supplier as a table of cases, the
// four totals from the values as shown (the percentage over the unrounded purchase total, 0,00 without a
// purchase), lines without an invoice under "Tudo", the summary by product, and both listings.
#include "reports/purchases/listaprodc.h"
#include "reports/purchases/prodcompras.h"

#include "comprasfixture.h"
#include "pdftext.h"
#include "testdb.h"

#include "base/clock.h"
#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const prodcompras::Filtro doMes{"01/05/2024", "31/05/2024", "", prodcompras::Tipo::Tudo};

// The lines of invoice 1 ("Normal"), of invoice 2 ("Expressa", one from another supplier, one of a deleted
// product), of invoice 9 that has no invoice record, and one after the period. The cement is bought three
// times in the period.
struct Loja : LojaCompras {
    explicit Loja(const QString &engine) : LojaCompras(engine) {
        compra(1, maio, "B", 7, true, 0, 0, 0);
        compra(2, maio, "B", 7, false, 0, 0, 1);
        item(2, 3, 1, maio.addDays(5), 3, 10, 11);
        item(1, 1, 1, maio.addDays(2), 2, 10, 12.5);
        item(1, 2, 2, maio.addDays(3), 1, 100, 100);
        item(2, 4, 3, maio.addDays(5), 1, 5, 6, 8);
        item(9, 5, 1, maio.addDays(7), 5, 10.006, 10.006);
        item(1, 6, 2, maio.addDays(31), 1, 999, 999);
    }
};

// The lines listed as "data ref qtde custoreal adicional", in the query's order.
QStringList linhas(Tdm &dm) {
    return linhasDe(dm.qrprodcompras(), {"data_compra", "ref", "qtde", "custoreal", "adicional"}, u' ');
}

QStringList resumo(Tdm &dm) {
    return linhasDe(dm.tblrc(), {"codigo", "ref", "qtde", "valor", "custoreal", "venda", "apagado"}, u' ');
}

QStringList totais(const prodcompras::Totais &t) {
    return {t.compra.trimmed(), t.custos.trimmed(), t.custosp.trimmed(), t.custoreal.trimmed()};
}

} // namespace

class TestProdCompras : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    void kinds_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("somas");
        for (const QString engine : {"sqlite", "postgres"}) {
            auto linha = [&](const char *nome) {
                QTestData &d = QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(nome)));
                d << engine;
                return &d;
            };
            // 9 of additional costs over 205,05: 4,39 %.
            *linha("tudo") << int(prodcompras::Tipo::Tudo) << ""
                           << QStringList{"03/05/2024 CIM50 2,00 12,50 2,50",
                                          "04/05/2024 TIN18 1,00 100,00 0,00",
                                          "06/05/2024 CIM50 3,00 11,00 1,00",
                                          "06/05/2024 ARG20 1,00 6,00 1,00",
                                          "08/05/2024 CIM50 5,00 10,01 0,00"}
                           << QStringList{"205,05", "9,00", "4,39", "214,05"};
            *linha("normal") << int(prodcompras::Tipo::Normal) << ""
                             << QStringList{"03/05/2024 CIM50 2,00 12,50 2,50",
                                            "04/05/2024 TIN18 1,00 100,00 0,00"}
                             << QStringList{"120,00", "5,00", "4,17", "125,00"};
            *linha("expressa") << int(prodcompras::Tipo::Expressa) << ""
                               << QStringList{"06/05/2024 CIM50 3,00 11,00 1,00",
                                              "06/05/2024 ARG20 1,00 6,00 1,00"}
                               << QStringList{"35,00", "4,00", "11,43", "39,00"};
            *linha("fornecedor") << int(prodcompras::Tipo::Tudo) << "8"
                                 << QStringList{"06/05/2024 ARG20 1,00 6,00 1,00"}
                                 << QStringList{"5,00", "1,00", "20,00", "6,00"};
            *linha("nada") << int(prodcompras::Tipo::Normal) << "8" << QStringList{}
                           << QStringList{"0,00", "0,00", "0,00", "0,00"};
        }
    }
    // "Tudo" reads no invoice (invoice 9 has none); the kinds read compra.tipo; the totals add the values
    // as shown (10,006 counts as 10,01).
    void kinds() {
        QFETCH(QString, engine);
        QFETCH(int, tipo);
        QFETCH(QString, codigo);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, somas);
        Loja l(engine);
        prodcompras::preparaObjetos(*l.dm);
        prodcompras::ProdCompras p(*l.dm);
        const prodcompras::Totais t = p.aplica({"01/05/2024", "31/05/2024", codigo, prodcompras::Tipo(tipo)});
        QCOMPARE(linhas(*l.dm), esperadas);
        QCOMPARE(totais(t), somas);
        QCOMPARE(t.compra.size(), 14);
    }

    // The percentage: the additional costs as shown (0,0125 shows 0,01) over the unrounded purchase total
    // (0,125, not the 0,12 shown): 8,00; with no purchase value it is 0,00.
    void percentage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<double>("qtde");
        QTest::addColumn<double>("custo");
        QTest::addColumn<double>("custoreal");
        QTest::addColumn<QStringList>("somas");
        for (const QString engine : {"sqlite", "postgres"}) {
            QTest::newRow(qPrintable(engine + " arredondada"))
                << engine << 0.25 << 0.5 << 0.55 << QStringList{"0,12", "0,01", "8,00", "0,14"};
            QTest::newRow(qPrintable(engine + " sem compra"))
                << engine << 2.0 << 0.0 << 5.0 << QStringList{"0,00", "10,00", "0,00", "10,00"};
        }
    }
    void percentage() {
        QFETCH(QString, engine);
        QFETCH(double, qtde);
        QFETCH(double, custo);
        QFETCH(double, custoreal);
        QFETCH(QStringList, somas);
        LojaCompras l(engine);
        l.item(1, 1, 1, maio, qtde, custo, custoreal);
        prodcompras::ProdCompras p(*l.dm);
        QCOMPARE(totais(p.aplica(doMes)), somas);
    }

    // One row per product, its quantity and costs summed over its lines (the cement's three), in
    // description order, the deleted product flagged; built again from scratch each time, empty before
    // any Apply.
    void summaryByProduct_data() { testdb::addEngineRows(); }
    void summaryByProduct() {
        QFETCH(QString, engine);
        Loja l(engine);
        prodcompras::preparaObjetos(*l.dm);
        prodcompras::ProdCompras p(*l.dm);
        p.resumo();
        QVERIFY(l.dm->tblrc().isEmpty());
        p.aplica(doMes);
        const QStringList esperado{"3 ARG20 1,00 5,00 6,00 1,00 True",
                                   "1 CIM50 10,00 100,05 108,05 8,00 False",
                                   "2 TIN18 1,00 100,00 100,00 0,00 False"};
        p.resumo();
        QCOMPARE(resumo(*l.dm), esperado);
        p.resumo();
        QCOMPARE(l.dm->tblrc().recNo(), 0);
        QCOMPARE(resumo(*l.dm), esperado);
        p.aplica({"01/05/2024", "31/05/2024", "8", prodcompras::Tipo::Tudo});
        p.resumo();
        QCOMPARE(resumo(*l.dm), QStringList{"3 ARG20 1,00 5,00 6,00 1,00 True"});
    }

    void refusedSupplier() {
        Loja l("sqlite");
        prodcompras::ProdCompras p(*l.dm);
        p.aplica(doMes);
        QVERIFY_THROWS_EXCEPTION(FiltroRecusado,
                                 p.aplica({"01/05/2024", "31/05/2024", "7 or 1=1", prodcompras::Tipo::Tudo}));
        QCOMPARE(l.dm->qrprodcompras().recordCount(), 5);
    }

    // Both listings on A4 with their titles, period texts, columns, rows and totals; the PDF's text.
    void listings() {
        Loja l("sqlite");
        prodcompras::preparaObjetos(*l.dm);
        prodcompras::ProdCompras p(*l.dm);
        const prodcompras::Totais t = p.aplica(doMes);
        p.resumo();
        l.dm->shopTable("tblsistema")->open();
        const QDateTime quando(QDate(2024, 6, 3), QTime(9, 0));
        const report::Document analitico = report::paginate(prodcompras::listagem(*l.dm, doMes, t), quando);
        const report::Document sintetico =
            report::paginate(prodcompras::listagemResumo(*l.dm, doMes, t), quando);
        QCOMPARE(analitico.page.pageSize(), QSizeF(210, 297));
        QVERIFY(analitico.findText(0, "Relação de produtos comprados"));
        QVERIFY(analitico.findText(0, "Do periodo de 01/05/2024 a 31/05/2024"));
        QVERIFY(analitico.findText(0, "Adicionais R$"));
        QVERIFY(analitico.findText(0, "TINTA BRANCA 18L"));
        QVERIFY(analitico.findText(0, formata2(2.5)));
        QVERIFY(analitico.findText(0, t.custosp));
        QVERIFY(sintetico.findText(0, "Resumo de produtos comprados"));
        QVERIFY(sintetico.findText(0, "Do periodp de 01/05/2024 a 31/05/2024"));
        QVERIFY(sintetico.findText(0, "Custo Nom.R$"));
        QVERIFY(sintetico.findText(0, formata2(108.05)));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("Tqrprodcr.pdf");
        QVERIFY(report::writePdf(sintetico, pdf));
        const QString text = textoDoPdf(pdf);
        QVERIFY2(text.contains("Custo final dos produtos R$"), qPrintable(text.left(600)));
        QVERIFY(text.contains("ARGAMASSA 20KG"));
        QVERIFY(text.contains("214,05"));
        QCOMPARE(text.count("CIMENTO 50KG"), 1);
    }
};

QTEST_MAIN(TestProdCompras)
#include "test_prodcompras.moc"
