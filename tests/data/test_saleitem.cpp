// The sale item values of the detail window and of the sold-items query, from the row's values:
// the worked examples, nulls as 0 and receipts without products.
#include "data/saleitem.h"

#include <QTest>

using namespace saleitem;

class TestSaleItem : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("negative discount ignored")
            << 1.0 << 10.0 << -5.0 << 10.0 << 0.0 << 0.0 << 0.0
            << QStringList{"0,00", "10,00", "10,00", "1,00", "0,00", "10,00"};
        QTest::newRow("item discount") << 3.0 << 10.0 << 10.0 << 30.0 << 0.0 << 5.0 << 0.0
                                       << QStringList{"3,00", "27,00", "9,00", "3,00", "15,00", "12,00"};
        QTest::newRow("all returned") << 2.0 << 10.0 << 0.0 << 40.0 << 0.4 << 6.0 << 2.0
                                      << QStringList{"0,20", "19,80", "9,90", "0,00", "0,00", "0,00"};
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
        for (const QString &t : textos)
            expected << QString(14 - t.size(), u' ') + t; // formata2: right-aligned in 14
        QCOMPARE(got, expected);
    }

    void partsRoundedToFourPlaces() {
        // 1 × 10 ÷ 30 × 1 = 0,33333...: the share is kept with four decimals, not more.
        const Partes p = partes({1, 10, 0, 30, 1, 0, 0});
        QCOMPARE(p.arredondamentoLinha, 0.3333);
        QCOMPARE(p.arredondamentoUnitario, 0.3333);
        QCOMPARE(p.liquidoUnitario, 10.0);
    }
};

QTEST_GUILESS_MAIN(TestSaleItem)
#include "test_saleitem.moc"
