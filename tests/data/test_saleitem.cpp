// The sale item values of the detail window and of the sold-items query, from the row's values:
// the worked examples, nulls as 0 and receipts without products; an item read from a cursor on both
// engines, and the panel's sums over items.
#include "data/saleitem.h"
#include "engine/sql/connection.h"
#include "testdb.h"

#include <QTest>

using namespace saleitem;

// Tests the free functions of saleitem against worked values. Expected texts are right-aligned in
// 14 characters with a decimal comma.
class TestSaleItem : public QObject {
    Q_OBJECT
private slots:
    // The detail price is valor less desconto per cent: 10 less 10 % is 9, and 3 units make 27. A
    // negative discount raises the price, so 10 becomes 10,50. A zero quantity still shows the
    // unit price but a total of 0.
    void detail_data() {
        QTest::addColumn<double>("qtde");
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("desconto");
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("total");
        QTest::newRow("10 % off 10, three units") << 3.0 << 10.0 << 10.0 << "          9,00"
                                                  << "         27,00";
        QTest::newRow("negative discount raises") << 1.0 << 10.0 << -5.0 << "         10,50"
                                                  << "         10,50";
        QTest::newRow("all null") << 0.0 << 0.0 << 0.0 << "          0,00"
                                  << "          0,00";
        QTest::newRow("zero quantity") << 0.0 << 7.0 << 0.0 << "          7,00"
                                       << "          0,00";
    }
    void detail() {
        QFETCH(double, qtde);
        QFETCH(double, valor);
        QFETCH(double, desconto);
        QFETCH(QString, unitario);
        QFETCH(QString, total);
        QCOMPARE(valorLiquidoUnitarioDetalhe(valor, desconto), unitario);
        QCOMPARE(totalliquido(qtde, valor, desconto), total);
    }

    // Cases for the item's rounding share and the receipt's overall discount percentage.
    void detailRounding_data() {
        QTest::addColumn<double>("produtos");
        QTest::addColumn<QVariant>("desconto"); // null: the receipt has no discount at all
        QTest::addColumn<double>("arredondamento");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("percentual");
        // Base 100 − 20 = 80, rounding 0,8 is 1 %: 1 % of a net unit price of 50.
        QTest::newRow("base less discount")
            << 100.0 << QVariant(20.0) << 0.8 << 79.2 << 50.0 << "          0,50"
            << "         20,80";
        // No discount: the base is the total, 0,8 of 80 is 1 % again.
        QTest::newRow("null discount: total")
            << 100.0 << QVariant() << 0.8 << 80.0 << 50.0 << "          0,50"
            << "         20,00";
        // With no products, or a negative products total, the share is 0,00 and the percentage is
        // blank.
        QTest::newRow("no products") << 0.0 << QVariant(0.0) << 0.5 << 0.0 << 50.0 << "          0,00"
                                     << "";
        QTest::newRow("negative products") << -5.0 << QVariant() << 0.5 << -5.0 << 50.0 << "          0,00"
                                           << "";
    }
    void detailRounding() {
        QFETCH(double, produtos);
        QFETCH(QVariant, desconto);
        QFETCH(double, arredondamento);
        QFETCH(double, total);
        QFETCH(double, valor);
        QFETCH(QString, parte);
        QFETCH(QString, percentual);
        const Cupom c{produtos, desconto.toDouble(), desconto.isNull(), arredondamento, total};
        QCOMPARE(vlArredondamento(valor, 0, c), parte);
        QCOMPARE(percentualDescontoGeral(c), percentual);
    }

    // Cases for the sold-items values. Unlike the detail price, a negative item discount is
    // ignored here: 1 × 10 stays 10,00.
    void analytic_data() {
        QTest::addColumn<double>("qtde");
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("desconto");
        QTest::addColumn<double>("produtos");
        QTest::addColumn<double>("arredondamento");
        QTest::addColumn<double>("custo");
        QTest::addColumn<double>("devolvida");
        // vl_desconto_geral, valor_liquido_total, valor_liquido_unitario, saldo_venda, total_custo, lucro
        QTest::addColumn<QStringList>("textos");
        // H = 2 × 10 ÷ 40 × 0,4 = 0,2 and U = 0,1.
        QTest::newRow("rounding spread") << 2.0 << 10.0 << 0.0 << 40.0 << 0.4 << 6.0 << 0.0
                                         << QStringList{"0,20", "19,80", "9,90", "2,00", "12,00", "7,80"};
        // The net total stays 10,00 where the detail window would show 10,50.
        QTest::newRow("negative discount ignored")
            << 1.0 << 10.0 << -5.0 << 10.0 << 0.0 << 0.0 << 0.0
            << QStringList{"0,00", "10,00", "10,00", "1,00", "0,00", "10,00"};
        // 10 % of 3 × 10 gives a discount of 3,00, a net total of 27, a unit price of 9, a cost of
        // 3 × 5 = 15 and a profit of 12.
        QTest::newRow("item discount") << 3.0 << 10.0 << 10.0 << 30.0 << 0.0 << 5.0 << 0.0
                                       << QStringList{"3,00", "27,00", "9,00", "3,00", "15,00", "12,00"};
        QTest::newRow("all returned") << 2.0 << 10.0 << 0.0 << 40.0 << 0.4 << 6.0 << 2.0
                                      << QStringList{"0,20", "19,80", "9,90", "0,00", "0,00", "0,00"};
        // With products 0 the rounding is not shared, so the line keeps its full 20,00 and profit
        // 20 − 12 = 8,00.
        QTest::newRow("no products: no share")
            << 2.0 << 10.0 << 0.0 << 0.0 << 0.4 << 6.0 << 0.0
            << QStringList{"0,00", "20,00", "10,00", "2,00", "12,00", "8,00"};
        QTest::newRow("all null") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                  << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    }
    void analytic() {
        QFETCH(double, qtde);
        QFETCH(double, valor);
        QFETCH(double, desconto);
        QFETCH(double, produtos);
        QFETCH(double, arredondamento);
        QFETCH(double, custo);
        QFETCH(double, devolvida);
        QFETCH(QStringList, textos);
        const Linha l{qtde, valor, desconto, produtos, arredondamento, custo, devolvida};
        const QStringList got{vlDescontoGeral(l), valorLiquidoTotal(l), valorLiquidoUnitario(l),
                              saldoVenda(l),      totalCusto(l),        lucro(l)};
        QStringList expected;
        // Pads each expected text on the left to 14 characters, as the functions return it.
        for (const QString &t : textos)
            expected << QString(14 - t.size(), u' ') + t; // formata2: right-aligned in 14
        QCOMPARE(got, expected);
    }

    // The unit share equals the line share here because the quantity is 1.
    void partsRoundedToFourPlaces() {
        // 1 × 10 ÷ 30 × 1 = 0,33333...: the share is kept with four decimals, not more.
        const Partes p = partes({1, 10, 0, 30, 1, 0, 0});
        QCOMPARE(p.arredondamentoLinha, 0.3333);
        QCOMPARE(p.arredondamentoUnitario, 0.3333);
        QCOMPARE(p.liquidoUnitario, 10.0);
    }

    // The item's columns wherever the query puts them; a null reads 0; the cost only when asked for.
    void leDoCursor_data() { testdb::addEngineRows(); }
    // Columns are read at whatever index Colunas gives, in an order unlike the table's. The third
    // argument of le becomes the returned quantity, which defaults to 0.
    void leDoCursor() {
        auto db = testdb::fromRow();
        auto c = db->open();
        c->executeScript(
            "CREATE TABLE itens (id INTEGER, qtde DOUBLE PRECISION, valor DOUBLE PRECISION, "
            "desconto DOUBLE PRECISION, produtos DOUBLE PRECISION, arredondamento DOUBLE PRECISION, "
            "custo DOUBLE PRECISION)");
        c->execute("INSERT INTO itens VALUES (1, 2.5, 10.25, 5, 40, 0.4, 6.125)");
        c->execute("INSERT INTO itens VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL)");
        auto cursor = c->query(
            "SELECT custo, id, arredondamento, produtos, desconto, valor, qtde FROM itens ORDER BY id");
        // The indexes match the SELECT order above, where custo is column 0 and qtde is column 6.
        const Colunas colunas{
            .qtde = 6, .valor = 5, .desconto = 4, .produtos = 3, .arredondamento = 2, .custo = 0};
        QVERIFY(cursor->next());
        const Linha cheia = le(*cursor, colunas, 1.5);
        QCOMPARE(cheia.qtde, 2.5);
        QCOMPARE(cheia.valor, 10.25);
        QCOMPARE(cheia.desconto, 5.0);
        QCOMPARE(cheia.produtos, 40.0);
        QCOMPARE(cheia.arredondamento, 0.4);
        QCOMPARE(cheia.custo, 6.125);
        QCOMPARE(cheia.qtdeDevolvida, 1.5);
        Colunas semCusto = colunas;
        // A cost index of -1 means the cost is not read, and it comes back as 0.
        semCusto.custo = -1;
        // le reads the current row again without advancing the cursor.
        QCOMPARE(le(*cursor, semCusto).custo, 0.0);
        QCOMPARE(le(*cursor, semCusto).qtdeDevolvida, 0.0);
        QVERIFY(cursor->next());
        // The second row is all nulls, and each value reads as 0.
        const Linha nula = le(*cursor, colunas);
        for (const double v :
             {nula.qtde, nula.valor, nula.desconto, nula.produtos, nula.arredondamento, nula.custo})
            QCOMPARE(v, 0.0);
    }

    // Each item adds its values as its row shows them (two decimals), the cost with all its digits; the
    // line's discount is spread over the units sold and charged for those returned.
    void somas() {
        // An item, the values its row shows (quantity, price, returned units, general discount),
        // and the sums it leaves from empty sums.
        struct Caso {
            const char *nome;
            Linha item;
            Exibido exibido;
            Somas depois; // after the item, from empty sums
        };
        // First case: gross 2 × 10 = 20 and cost 2 × 6,125 = 12,25. The one returned unit carries
        // gross 10, cost 6,125 and half of the 0,20 discount. Third case: the quantity 0,004 shows
        // as 0, so its gross is 0. Its discount of 50 % of 0,4 is 0,20, and the returned unit
        // carries 100 gross, 2 of cost and no discount.
        const Caso casos[] = {
            // H = 2 × 10 ÷ 40 × 0,4 = 0,2: the discount 0,20, half of it charged for the unit returned.
            {"rounding share, one returned",
             {2, 10, 0, 40, 0.4, 6.125, 1},
             {2, 10, 1, 0.2},
             {20, 0.2, 12.25, 10, 0.1, 6.125}},
            // 10 % of 9,99 × 3 = 2,997, shown 3,00.
            {"item discount", {3, 9.99, 10, 0, 0, 1, 0}, {3, 9.99, 0, 3}, {29.97, 3, 3, 0, 0, 0}},
            // A quantity that shows 0 has no units to spread its discount over: its returns take none.
            {"quantity shown as 0", {0.004, 100, 50, 0, 0, 2, 1}, {0, 100, 1, 0.2}, {0, 0.2, 0, 100, 0, 2}},
        };
        for (const Caso &c : casos) {
            Somas s;
            const Exibido e = s.soma(c.item);
            QVERIFY2(e.qtde == c.exibido.qtde && e.valor == c.exibido.valor &&
                         e.devolvida == c.exibido.devolvida && e.descontoGeral == c.exibido.descontoGeral,
                     c.nome);
            const double got[] = {s.bruto,          s.descontos,           s.custo,
                                  s.brutoDevolvido, s.descontosDevolvidos, s.custoDevolvido};
            const Somas &d = c.depois;
            const double want[] = {d.bruto,          d.descontos,           d.custo,
                                   d.brutoDevolvido, d.descontosDevolvidos, d.custoDevolvido};
            // Adding 1 to both sides lets qFuzzyCompare handle the expected zeros.
            for (size_t k = 0; k < std::size(got); ++k)
                QVERIFY2(qFuzzyCompare(1 + got[k], 1 + want[k]),
                         qPrintable(QStringLiteral("%1: sum %2 is %3, expected %4")
                                        .arg(QLatin1String(c.nome))
                                        .arg(k)
                                        .arg(got[k])
                                        .arg(want[k])));
        }
        // The sums go on from where they stand.
        Somas s;
        s.soma(casos[0].item);
        s.soma(casos[1].item);
        // The sums continue: gross 20 + 29,97 = 49,97 and cost 12,25 + 3 = 15,25.
        QVERIFY(qFuzzyCompare(s.bruto, 49.97));
        QVERIFY(qFuzzyCompare(s.custo, 15.25));
    }
};

QTEST_GUILESS_MAIN(TestSaleItem)
#include "test_saleitem.moc"
