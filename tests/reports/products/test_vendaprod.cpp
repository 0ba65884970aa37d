// Analytic product sales on both engines: which items are listed and in what order, their values as the
// grid shows them, and the panel's fifteen totals from those values.
#include "reports/products/vendaprod.h"

#include "vendaprodfixture.h"
#include "testdb.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const vendaprod::Filtro deMaio{QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024")};

// The rows of qrlistavenda in order, each as "item: text|text..." of the fields named.
QStringList linhas(Tdm &dm, std::initializer_list<const char *> campos) {
    dataset::Query &q = dm.qrlistavenda();
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList r;
        for (const char *f : campos)
            r << q.fieldByName(QString::fromLatin1(f)).displayText().trimmed();
        rows << q.fieldByName(QStringLiteral("item")).displayText() + QStringLiteral(": ") + r.join(u'|');
    }
    return rows;
}

// The fifteen texts by row, blanks trimmed: "bruto descontos liquido custo lucro".
QString linha(const vendaprod::Linha &l) {
    return QStringList{l.bruto, l.descontos, l.liquido, l.custo, l.lucro}.join(u' ').simplified();
}

// Receipts that list nothing: cancelled, of an unknown seller or client, an unknown product, another month.
void naoListados(LojaVendas &l) {
    l.cupom({50, maio, 0, 0, true});
    l.item(50, 500, 1, 1, 10);
    l.cupom({51, maio, 0, 0, false, 99});
    l.item(51, 510, 1, 1, 10);
    l.cupom({52, maio, 0, 0, false, 1, 99});
    l.item(52, 520, 1, 1, 10);
    l.cupom({53, maio});
    l.item(53, 530, 999, 1, 10);
    l.cupom({54, maio.addMonths(1)});
    l.item(54, 540, 1, 1, 10);
}

} // namespace

class TestVendaProd : public QObject {
    Q_OBJECT
private slots:
    void itemsAndTotals_data() { testdb::addEngineRows(); }
    void itemsAndTotals() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "CIMENTO", 6);
        l.produto(2, "AREIA", 2.4, true);
        // Receipt 1: 2 × 10 with 0.40 of rounding over 40 of products: 0.20 of it falls on the line.
        l.cupom({1, maio.addDays(4), 40, 0.40});
        l.item(1, 10, 1, 2, 10);
        // Receipt 2: 10 % off 2 × 10, one unit returned; 1.234 units that enter as 1,23.
        l.cupom({2, maio.addDays(4)});
        l.item(2, 20, 1, 2, 10, 10);
        l.devolucao(2, 20, 1);
        l.item(2, 21, 2, 1.234, 3);
        // Receipt 3, earlier: an item fully returned; a quantity that reads 0,00 with a return.
        l.cupom({3, maio.addDays(1)});
        l.item(3, 31, 2, 1, 5);
        l.devolucao(3, 31, 1);
        l.item(3, 30, 1, 0.004, 10, 10);
        l.devolucao(3, 30, 1);
        naoListados(l);

        vendaprod::VendaProd v(*l.dm);
        const vendaprod::Totais t = v.aplica(deMaio);
        QCOMPARE(linhas(*l.dm, {"numero", "descricao", "qtde", "vl_desconto_geral", "valor_liquido_total",
                                "qtde_devolvida", "saldo_venda", "total_custo", "lucro"}),
                 (QStringList{"30: 3|CIMENTO|0,00|0,00|0,04|1,00|-1,00|-5,98|-2,99",
                              "31: 3|AREIA|1,00|0,00|5,00|1,00|0,00|0,00|0,00",
                              "10: 1|CIMENTO|2,00|0,20|19,80|0,00|2,00|12,00|7,80",
                              "20: 2|CIMENTO|2,00|2,00|18,00|1,00|1,00|6,00|3,00",
                              "21: 2|AREIA|1,23|0,00|3,70|0,00|1,23|2,96|0,74"}));
        // Gross 20 + 20 + 3×1,23 + 5; cost 12 + 12 + 2,4×1,23 + 2,4. Returned: 10 + 5 + 10 (the zero
        // quantity's return takes no discount), discount 2,00 ÷ 2 × 1, cost 6 + 2,4 + 6.
        QCOMPARE(linha(t.nominal), QStringLiteral("48,69 2,20 46,49 29,35 17,14"));
        QCOMPARE(linha(t.devolucoes), QStringLiteral("25,00 1,00 24,00 14,40 9,60"));
        QCOMPARE(linha(t.saldo), QStringLiteral("23,69 1,20 22,49 14,95 7,54"));
    }

    void emptyPeriod_data() { testdb::addEngineRows(); }
    void emptyPeriod() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "CIMENTO", 6);
        naoListados(l);
        vendaprod::VendaProd v(*l.dm);
        const vendaprod::Totais t = v.aplica(deMaio);
        QCOMPARE(l.dm->qrlistavenda().recordCount(), 0);
        for (const vendaprod::Linha *r : {&t.nominal, &t.devolucoes, &t.saldo})
            for (const QString *texto : {&r->bruto, &r->descontos, &r->liquido, &r->custo, &r->lucro})
                QCOMPARE(*texto, formata2(0));
    }

    // A return registered after an Apply shows at the next one, rows and totals alike.
    void returnsReadAtEachApply() {
        LojaVendas l(QStringLiteral("sqlite"));
        l.produto(1, "CIMENTO", 6);
        l.cupom({1, maio});
        l.item(1, 10, 1, 2, 10);
        vendaprod::VendaProd v(*l.dm);
        QCOMPARE(v.aplica(deMaio).devolucoes.bruto.trimmed(), QStringLiteral("0,00"));
        l.devolucao(1, 10, 2);
        QCOMPARE(v.aplica(deMaio).devolucoes.bruto.trimmed(), QStringLiteral("20,00"));
        QCOMPARE(linhas(*l.dm, {"saldo_venda"}), QStringList{"10: 0,00"});
    }

    // A date that is no date stops Apply before the query runs: the last rows stay.
    void dateThatIsNoDate() {
        LojaVendas l(QStringLiteral("sqlite"));
        l.produto(1, "CIMENTO", 6);
        l.cupom({1, maio});
        l.item(1, 10, 1, 2, 10);
        vendaprod::VendaProd v(*l.dm);
        v.aplica(deMaio);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, v.aplica({deMaio.dti, QStringLiteral("31/02/2024")}));
        QCOMPARE(l.dm->qrlistavenda().recordCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVendaProd)
#include "test_vendaprod.moc"
