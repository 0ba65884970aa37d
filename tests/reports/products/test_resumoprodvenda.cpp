// The synthetic product sales on both engines: the items summed per product in rmovprod, returned
// items, profit and margin, the ten orders with ties by product code, the panel's totals and the
// progress of Apply.
#include "reports/products/resumoprodvenda.h"

#include "contagem.h"
#include "testdb.h"
#include "vendaprodfixture.h"

#include "data/udm.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

// rmovprod's rows in the table's current order, each "codigo|field|field..." as the grid shows them.
QStringList linhas(Tdm &dm, std::initializer_list<const char *> campos) {
    dataset::Table &t = dm.tblresumomovprod();
    QStringList rows;
    for (t.first(); !t.eof(); t.next()) {
        QStringList r{t.fieldByName(QStringLiteral("codigo")).displayText()};
        for (const char *f : campos)
            r << t.fieldByName(QString::fromLatin1(f)).displayText().trimmed();
        rows << r.join(u'|');
    }
    return rows;
}

QString texto(const vendaprod::Linha &l) {
    return QStringList{l.bruto, l.descontos, l.liquido, l.custo, l.lucro}.join(u' ').simplified();
}

resumoprodvenda::Filtro deMaio(const char *ordem = "qtdemenos") {
    return {QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QString::fromLatin1(ordem)};
}

} // namespace

class TestResumoProdVenda : public QObject {
    Q_OBJECT
private slots:
    void sumsPerProduct_data() { testdb::addEngineRows(); }
    void sumsPerProduct() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "CIMENTO", 6);
        l.produto(2, "AREIA", 2.4, true);
        l.produto(3, "BRITA", 1);
        l.produto(4, "BRINDE", 1);
        l.produto(5, "FRETE", 0);
        // One product in two receipts: the rounding share of the first (0,20) and the item discount of
        // the second (10 %) both count as discount.
        l.cupom({1, maio, 20, 0.2});
        l.item(1, 10, 1, 2, 10);
        l.cupom({2, maio, 50, 0});
        l.item(2, 20, 1, 3, 10, 10);
        // Partly returned: the quantity kept for quantity, cost and sale; the whole line for the net.
        l.item(2, 21, 2, 4, 5);
        l.devolucao(2, 21, 1);
        // Returned whole: counts nowhere, not even in the returns.
        l.item(2, 22, 3, 2, 3);
        l.devolucao(2, 22, 2);
        // A net value of 0: no margin. A cost of 0: markup 0.
        l.item(2, 23, 4, 1, 0);
        l.item(2, 24, 5, 1, 10);
        // A receipt of a seller the register does not have: not read.
        l.cupom({3, maio, 10, 0, false, 99});
        l.item(3, 30, 1, 1, 10);

        resumoprodvenda::ResumoProdVenda r(*l.dm);
        Contagem progresso;
        const resumoprodvenda::Totais t = r.aplica(deMaio(""), progresso);
        // The progress goes by the days of the period, and a pass read to its end fills it.
        QCOMPARE(progresso.passes, QList<int>{31});
        QCOMPARE(progresso.ultima, 31);
        QCOMPARE(linhas(*l.dm, {"descricao", "qtde", "custo", "venda", "desconto", "liquido", "lucro",
                                "margeml", "margem", "apagado"}),
                 (QStringList{"1|CIMENTO|5,00|30,00|50,00|3,20|46,80|16,80|35,90|56,00|False",
                              "2|AREIA|3,00|7,20|15,00|0,00|20,00|12,80|64,00|177,78|True",
                              "4|BRINDE|1,00|1,00|0,00|0,00|0,00|-1,00|0,00||False",
                              "5|FRETE|1,00|0,00|10,00|0,00|10,00|10,00|100,00|0,00|False"}));
        QCOMPARE(texto(t.nominal), QStringLiteral("80,00 3,20 76,80 40,60 36,20"));
        QCOMPARE(texto(t.devolucoes), QStringLiteral("5,00 0,00 5,00 2,40 2,60"));
        QCOMPARE(texto(t.saldo), QStringLiteral("75,00 3,20 71,80 38,20 33,60"));
    }

    // Running totals carried at two decimals; quantities entering rounded as shown.
    void roundedAsShown_data() { testdb::addEngineRows(); }
    void roundedAsShown() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "CIMENTO", 1.006);
        l.cupom({1, maio, 0, 0});
        l.item(1, 10, 1, 1.004, 1.006);
        l.item(1, 11, 1, 1.004, 1.006);
        resumoprodvenda::ResumoProdVenda r(*l.dm);
        Progresso nada;
        const resumoprodvenda::Totais t = r.aplica(deMaio(), nada);
        // Each item keeps 1,00 at the price 1,01; the cost enters whole (1.006) and is carried as 1,01.
        QCOMPARE(linhas(*l.dm, {"qtde", "custo", "venda"}), QStringList{"1|2,00|2,02|2,02"});
        QCOMPARE(texto(t.nominal).section(u' ', 0, 0), QStringLiteral("2,02"));
    }

    // Each order with its ties broken by the product code, ascending.
    void orders_data() {
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("codigos");
        QTest::newRow("A mais vendidos") << "qtdemenos"
                                         << "4 2 3 1";
        QTest::newRow("B maior venda") << "venda"
                                       << "1 2 4 3";
        QTest::newRow("C maior lucro") << "lucro"
                                       << "2 4 1 3";
        QTest::newRow("D maior lucratividade") << "margem"
                                               << "2 4 1 3";
        QTest::newRow("E menos vendidos") << "qtde"
                                          << "1 2 3 4";
        QTest::newRow("F menor venda") << "menosvenda"
                                       << "3 1 2 4";
        QTest::newRow("G menor lucro") << "menoslucro"
                                       << "3 1 2 4";
        QTest::newRow("H menor lucratividade") << "menosmargem"
                                               << "1 3 2 4";
        QTest::newRow("I referencia") << "ref"
                                      << "3 1 2 4";
        QTest::newRow("J descricao") << "descricao"
                                     << "2 4 1 3";
    }
    void orders() {
        QFETCH(QString, indice);
        QFETCH(QString, codigos);
        LojaVendas l("sqlite");
        // Written in the reverse order of their codes, so that only the tie rule puts them in order.
        l.produto(4, "A", 0);
        l.produto(3, "B", 2.5);
        l.produto(2, "A", 0);
        l.produto(1, "B", 10);
        l.shop->execute("UPDATE produtos SET ref = CASE codigo WHEN 3 THEN 'A' ELSE 'X' END");
        l.cupom({1, maio, 0, 0});
        l.item(1, 10, 4, 4, 5);  // qtde 4, sale 20, profit 20, margin 100
        l.item(1, 11, 3, 2, 5);  // qtde 2, sale 10, profit 5, margin 50
        l.item(1, 12, 2, 2, 10); // qtde 2, sale 20, profit 20, margin 100
        l.item(1, 13, 1, 1, 20); // qtde 1, sale 20, profit 10, margin 50
        resumoprodvenda::ResumoProdVenda r(*l.dm);
        Progresso nada;
        r.aplica(deMaio(indice.toLatin1().constData()), nada);
        QCOMPARE(linhas(*l.dm, {}).join(u' '), codigos);
        // The same order chosen after Apply.
        r.ordena(QStringLiteral("ref"));
        r.ordena(indice);
        QCOMPARE(linhas(*l.dm, {}).join(u' '), codigos);
    }

    // A product without a positive net value shows "Lucro %" 0,00 and sorts as 0,00 in the lucratividade
    // orders: after the losses in "Menor", before them in "Maior".
    void emptyMarginSortsAsZero_data() { testdb::addEngineRows(); }
    void emptyMarginSortsAsZero() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "PERDA", 10);
        l.produto(2, "BRINDE", 1);
        l.produto(3, "LUCRO", 5);
        l.cupom({1, maio, 0, 0});
        l.item(1, 10, 1, 1, 5);  // a loss: -100 %
        l.item(1, 11, 2, 1, 0);  // net 0: no margin, shown 0,00
        l.item(1, 12, 3, 1, 10); // 50 %
        resumoprodvenda::ResumoProdVenda r(*l.dm);
        Progresso nada;
        r.aplica(deMaio("margem"), nada);
        QCOMPARE(linhas(*l.dm, {"margeml"}).join(u' '), QStringLiteral("3|50,00 2|0,00 1|-100,00"));
        r.ordena(QStringLiteral("menosmargem"));
        QCOMPARE(linhas(*l.dm, {"margeml"}).join(u' '), QStringLiteral("1|-100,00 2|0,00 3|50,00"));
    }

    // The progress moves by the items' days: one that asks to stop on the second day ends the walk and
    // leaves rmovprod empty; a period without items still fills its bar.
    void progress() {
        LojaVendas l("sqlite");
        l.produto(1, "CIMENTO", 6);
        l.cupom({1, maio, 0, 0});
        l.item(1, 10, 1, 1, 10);
        l.cupom({2, maio.addDays(1), 0, 0});
        l.item(2, 11, 1, 1, 10);
        resumoprodvenda::ResumoProdVenda r(*l.dm);
        Contagem parar;
        parar.paraEm = 2;
        r.aplica(deMaio(), parar);
        QCOMPARE(parar.passes, QList<int>{31});
        QCOMPARE(parar.ultima, 2);
        QVERIFY(linhas(*l.dm, {}).isEmpty());

        Contagem vazio;
        const resumoprodvenda::Totais t =
            r.aplica({QStringLiteral("01/06/2024"), QStringLiteral("30/06/2024")}, vazio);
        QCOMPARE(vazio.passes, QList<int>{30});
        QCOMPARE(vazio.ultima, 30);
        QCOMPARE(texto(t.saldo), QStringLiteral("0,00 0,00 0,00 0,00 0,00"));
    }
};

QTEST_GUILESS_MAIN(TestResumoProdVenda)
#include "test_resumoprodvenda.moc"
