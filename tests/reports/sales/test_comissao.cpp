// The sales commission on both engines: the three percentage rules, returns, items credited to another
// seller, one row per seller and product, running totals read back as shown, and the totals.
#include "reports/sales/comissao.h"
#include "reports/sales/percentuaiscomissao.h"

#include "comissaofixture.h"
#include "testdb.h"
#include "textos.h"

#include <QTest>

namespace {

using comissao::Regra;

const comissao::Filtro maio{QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), Regra::Resultado};

comissao::Filtro sob(Regra regra) {
    comissao::Filtro f = maio;
    f.regra = regra;
    return f;
}

QStringList vendedores(Tdm &dm) {
    return linhasDe(dm.tblcomissao(), {"codigo", "nome", "vendas", "comissao"}, u' ');
}

} // namespace

class TestComissao : public QObject {
    Q_OBJECT
private slots:
    // "Resultado": the seller's own percentage first, then the product's when it is above the seller's.
    void resultadoRule_data() {
        QTest::addColumn<double>("especifico");
        QTest::addColumn<double>("produto");
        QTest::addColumn<double>("vendedor");
        QTest::addColumn<double>("percentual");
        QTest::newRow("own one wins") << 3.0 << 5.0 << 2.0 << 3.0;
        QTest::newRow("own one below both") << 1.0 << 5.0 << 2.0 << 1.0;
        QTest::newRow("product above seller") << 0.0 << 5.0 << 2.0 << 5.0;
        QTest::newRow("product below seller") << 0.0 << 1.5 << 2.0 << 2.0;
        QTest::newRow("product at zero") << 0.0 << 0.0 << 2.0 << 2.0;
        QTest::newRow("negative own one ignored") << -4.0 << 5.0 << 2.0 << 5.0;
        QTest::newRow("seller without one") << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void resultadoRule() {
        QFETCH(double, especifico);
        QFETCH(double, produto);
        QFETCH(double, vendedor);
        QFETCH(double, percentual);
        QCOMPARE(comissao::percentualResultado(especifico, produto, vendedor), percentual);
    }

    // Each seller sells one product for 1000,00; the commission under each rule. Seller 4's product has
    // 2,555 %: "Resultado" takes it with all its digits, "Produto" as the sold items show it (2,56).
    void threeRules_data() { testdb::addEngineRows(); }
    void threeRules() {
        QFETCH(QString, engine);
        LojaComissao l(engine);
        l.vendedor(1, "ANA", 2.0);
        l.vendedor(2, "BIA", 2.0);
        l.vendedor(3, "CAIO", 2.0);
        l.vendedor(4, "DORA", 1.0);
        l.vendedor(5, "EDU", QVariant()); // no percentage: 0
        l.produto(10, "CIMENTO", 5.0);
        l.produto(20, "AREIA", 5.0);
        l.produto(30, "CAL", 0.0);
        l.produto(40, "BRITA", 2.555);
        l.produto(50, "TIJOLO", 1.5);
        l.especifico(1, 10, 3.0);
        l.especifico(2, 10, 9.0); // another product's: no effect on seller 2's sale
        for (int v = 1; v <= 5; ++v) {
            l.venda(v, v);
            l.item(v, v, v * 10, 1, 1000);
        }
        l.venda(9, 1, QDate(2024, 5, 12), 0, 0, true); // cancelled: left out
        l.item(9, 9, 10, 1, 500);
        l.venda(8, 1, QDate(2024, 4, 30)); // the days around the period
        l.item(8, 8, 10, 1, 800);
        l.venda(7, 1, QDate(2024, 6, 1));
        l.item(7, 7, 10, 1, 700);
        l.venda(6, 9); // a seller no employee has: left out
        l.item(6, 6, 10, 1, 600);

        comissao::Comissao c(*l.dm);
        const std::pair<Regra, QStringList> casos[] = {
            {Regra::Resultado,
             {"1 ANA 1.000,00 30,00", "2 BIA 1.000,00 50,00", "3 CAIO 1.000,00 20,00",
              "4 DORA 1.000,00 25,55", "5 EDU 1.000,00 15,00"}},
            {Regra::Vendedor,
             {"1 ANA 1.000,00 20,00", "2 BIA 1.000,00 20,00", "3 CAIO 1.000,00 20,00",
              "4 DORA 1.000,00 10,00", "5 EDU 1.000,00 0,00"}},
            {Regra::Produto,
             {"1 ANA 1.000,00 50,00", "2 BIA 1.000,00 50,00", "3 CAIO 1.000,00 0,00", "4 DORA 1.000,00 25,60",
              "5 EDU 1.000,00 15,00"}},
        };
        for (const auto &[regra, esperado] : casos) {
            const comissao::Totais t = c.aplica(sob(regra));
            QCOMPARE(vendedores(*l.dm), esperado);
            QCOMPARE(t.venda.trimmed(), QStringLiteral("5.000,00"));
            QCOMPARE(t.venda.size(), 14);
        }
        QCOMPARE(c.aplica(sob(Regra::Vendedor)).comissao.trimmed(), QStringLiteral("70,00"));

        // A range without sales: empty tables and totals of 0,00.
        const comissao::Totais vazio = c.aplica({"01/01/2020", "31/01/2020", Regra::Resultado});
        QVERIFY(l.dm->tblcomissao().isEmpty());
        QVERIFY(l.dm->tblmovcomiss().isEmpty());
        for (const QString &total : {vazio.venda, vazio.devolucao, vazio.comissao})
            QCOMPARE(total, QStringLiteral("          0,00"));
    }

    // A returned item earns commission on its whole net value; the return shows in its own columns. A
    // seller whose sales show 0,00 shows 0,00 % returned (no division by zero).
    void returnStillEarnsCommission_data() { testdb::addEngineRows(); }
    void returnStillEarnsCommission() {
        QFETCH(QString, engine);
        LojaComissao l(engine);
        l.vendedor(1, "ANA", 10.0);
        l.vendedor(2, "BIA", 10.0);
        l.produto(10, "CIMENTO", 0.0);
        l.venda(1, 1, QDate(2024, 5, 10), 100);
        l.item(1, 1, 10, 2, 50);
        l.devolucao(1, 1, 1);
        l.venda(2, 2, QDate(2024, 5, 11));
        l.item(2, 2, 10, 1, 0); // a gift
        l.devolucao(2, 2, 1);

        comissao::preparaObjetos(*l.dm);
        comissao::Comissao c(*l.dm);
        const comissao::Totais t = c.aplica(sob(Regra::Vendedor));
        QCOMPARE(linhasDe(l.dm->tblcomissao(),
                          {"codigo", "vendas", "comissao", "devolucoes", "percentual_devolucao", "vl_bruto"},
                          u' '),
                 QStringList({"1 100,00 10,00 50,00 50,00 50,00", "2 0,00 0,00 0,00 0,00 0,00"}));
        QCOMPARE(t.devolucao.trimmed(), QStringLiteral("50,00"));
        QCOMPARE(t.comissao.trimmed(), QStringLiteral("10,00"));
        QCOMPARE(linhasDe(l.dm->tblmovcomiss(),
                          {"codigo_vendedor", "qtde_venda", "valor_venda", "qtde_devolucao",
                           "valor_devolucao", "valor_comissao_venda"},
                          u' '),
                 QStringList({"1 1,00 100,00 1,00 50,00 10,00", "2 0,00 0,00 1,00 0,00 0,00"}));
    }

    // The returned percentage reads the stored values, not their two-decimal texts: 1,665 of 3,33 is
    // 50,00 %, where 1,66 of 3,33 would be 49,85 %.
    void returnPercentageOfStoredValues_data() { testdb::addEngineRows(); }
    void returnPercentageOfStoredValues() {
        QFETCH(QString, engine);
        LojaComissao l(engine);
        l.vendedor(1, "ANA", 10.0);
        l.produto(10, "CIMENTO", 0.0);
        l.venda(1, 1, QDate(2024, 5, 10), 3.33);
        l.item(1, 1, 10, 1, 3.33);
        l.devolucao(1, 1, 0.5);

        comissao::preparaObjetos(*l.dm);
        comissao::Comissao(*l.dm).aplica(sob(Regra::Vendedor));
        QCOMPARE(linhasDe(l.dm->tblcomissao(), {"vendas", "devolucoes", "percentual_devolucao"}, u' '),
                 QStringList({"3,33 1,66 50,00"}));
    }

    // An item credited through cupom15 counts under that seller, at the percentage of the sale's seller.
    void creditedThroughCupom15_data() { testdb::addEngineRows(); }
    void creditedThroughCupom15() {
        QFETCH(QString, engine);
        LojaComissao l(engine);
        l.vendedor(1, "ANA", 2.0);
        l.vendedor(2, "BIA", 7.0);
        l.produto(10, "CIMENTO", 0.0);
        l.produto(20, "AREIA", 0.0);
        l.venda(1, 1);
        l.item(1, 1, 10, 1, 100);
        l.item(1, 2, 20, 1, 300);
        l.creditado(1, 2, 2);
        l.item(1, 3, 20, 1, 50);
        l.creditado(1, 3, 0); // credited to no one: a row of its own, without a name

        comissao::Comissao c(*l.dm);
        c.aplica(sob(Regra::Resultado));
        QCOMPARE(vendedores(*l.dm), QStringList({"0  50,00 1,00", "1 ANA 100,00 2,00", "2 BIA 300,00 6,00"}));
        QCOMPARE(linhasDe(l.dm->tblmovcomiss(),
                          {"codigo_vendedor", "codigo_produto", "descricao", "valor_venda"}, u' '),
                 QStringList({"0 20 AREIA 50,00", "1 10 CIMENTO 100,00", "2 20 AREIA 300,00"}));
    }

    // Two items of one product and seller make one row, also when another seller's products were shown
    // before the Apply; the running totals are read back as shown: three commissions of 0,005 add up to
    // 0,00, not 0,02.
    void oneRowPerProduct_data() { testdb::addEngineRows(); }
    void oneRowPerProduct() {
        QFETCH(QString, engine);
        LojaComissao l(engine);
        l.vendedor(1, "ANA", 0.5);
        l.vendedor(2, "BIA", 1.0);
        l.produto(10, "CIMENTO", 0.0, true);
        l.produto(20, "AREIA", 0.0);
        l.venda(1, 1);
        l.item(1, 1, 10, 1, 1);
        l.item(1, 2, 10, 2, 0.5);
        l.item(1, 3, 20, 1, 1);
        l.venda(2, 1, QDate(2024, 5, 12));
        l.item(2, 4, 10, 1, 1);
        l.venda(3, 2, QDate(2024, 5, 13));
        l.item(3, 5, 20, 4, 2.5);

        comissao::Comissao c(*l.dm);
        c.aplica(sob(Regra::Vendedor));
        l.dm->tblcomissao().locate("codigo", 2);
        c.produtosDoVendedor();
        QCOMPARE(linhasDe(l.dm->tblmovcomiss(), {"codigo_produto", "qtde_venda"}, u' '),
                 QStringList({"20 4,00"}));
        c.aplica(sob(Regra::Vendedor));
        l.dm->tblcomissao().first();
        c.produtosDoVendedor();
        QCOMPARE(linhasDe(l.dm->tblmovcomiss(),
                          {"codigo_vendedor", "descricao", "qtde_venda", "valor_venda",
                           "valor_comissao_venda", "apagado"},
                          u' '),
                 QStringList({"1 AREIA 1,00 1,00 0,00 False", "1 CIMENTO 4,00 3,00 0,00 True"}));
        QCOMPARE(vendedores(*l.dm), QStringList({"1 ANA 4,00 0,00", "2 BIA 10,00 0,10"}));
    }
};

QTEST_MAIN(TestComissao)
#include "test_comissao.moc"
