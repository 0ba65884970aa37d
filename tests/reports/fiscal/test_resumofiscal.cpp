// The fiscal sales summary on both engines: consumer invoices and invoices per CFOP and code in rfiscal,
// the purchases row, and the totals as shown.
#include "reports/fiscal/resumofiscal.h"

#include "fiscalfixture.h"
#include "testdb.h"

#include "data/udm.h"
#include "textos.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const resumofiscal::Filtro periodo{"01/05/2024", "31/05/2024"};

// rfiscal's rows as "cfop cst modelo nfce entrada saida compras operação uf", values as shown, trimmed.
QStringList linhas(Tdm &dm) {
    return linhasDe(dm.tblrfiscal(), {"cfop", "cst_csosn", "modelo", "nfce_venda", "nfe_valor_entrada",
                                      "nfe_valor_saida", "valor_compras", "descricao", "uf"});
}

QStringList totais(const resumofiscal::Totais &t) {
    return {t.compras.trimmed(), t.vendas.trimmed(), t.diferenca.trimmed(), t.vendas_nfe.trimmed(),
            t.vendas_nfce.trimmed()};
}

} // namespace

class TestResumoFiscal : public QObject {
    Q_OBJECT
private slots:
    void emptyRangeLeavesThePurchasesRow_data() { testdb::addEngineRows(); }
    void emptyRangeLeavesThePurchasesRow() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        l.nfce(1, maio.addDays(-1), {{1, "102", "102", 1, 10}}); // outside
        resumofiscal::ResumoFiscal r(*l.dm);
        const auto t = r.aplica(periodo);
        QCOMPARE(linhas(*l.dm), QStringList{"x102|zzz|XX|0,00|0,00|0,00|0,00|COMPRAS|"});
        QCOMPARE(totais(t), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
        // A second Apply empties what the first wrote.
        r.aplica(periodo);
        QCOMPARE(linhas(*l.dm).size(), 1);
    }

    void documentsOfThePeriod_data() { testdb::addEngineRows(); }
    void documentsOfThePeriod() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        // Consumer invoices: two of one CFOP and code make one row; empty CFOP or code left out;
        // cancelled or untransmitted count nowhere.
        l.nfce(1, maio, {{1, "102", "102", 2, 10.0}, {2, "405", "500", 1, 7.5}});
        l.nfce(2, maio.addDays(30), {{3, "102", "102", 1, 5.004}});
        l.nfce(3, maio, {{1, "", "102", 1, 1000}, {1, "102", "", 1, 1000}});
        l.nfce(4, maio, {{1, "102", "102", 1, 1000}}, false);
        l.nfce(5, maio, {{1, "102", "102", 1, 1000}}, true, true);
        // Invoices: CFOP 102 to SP is 5102, to RJ 6102, also within one CFOP and code; an entry reduces the
        // sales and adds into the sale's row; empty st left out; unsent or cancelled count nowhere.
        l.nfe(10, 1, maio, 0, {{1, "102", "102", 1, 100.0}});
        l.nfe(11, 2, maio, 0, {{1, "102", "102", 2, 50.0}});
        l.nfe(12, 1, maio, 1, {{1, "102", "102", 1, 30.0}});
        l.nfe(13, 2, maio, 1, {{1, "202", "500", 1, 20.0}});
        l.nfe(14, 1, maio, 0, {{1, "102", "", 1, 1000}});
        l.nfe(15, 1, maio, 0, {{1, "102", "102", 1, 1000}}, false);
        l.nfe(16, 1, maio, 0, {{1, "102", "102", 1, 1000}}, true, true);
        // Purchases: only the fiscal ones of the period.
        l.compra(20, maio.addDays(2), true, 10, 12.5);
        l.compra(21, maio.addDays(2), false, 10, 1000);
        l.compra(22, maio.addDays(-2), true, 10, 1000);

        resumofiscal::ResumoFiscal r(*l.dm);
        const auto t = r.aplica(periodo);
        QStringList rows = linhas(*l.dm);
        QCOMPARE(rows.takeLast(), QStringLiteral("x102|zzz|XX|0,00|0,00|0,00|125,00|COMPRAS|"));
        rows.sort();
        QCOMPARE(rows, (QStringList{"102|102|65|25,00|0,00|0,00|0,00|Venda a Consumo NFCe|",
                                    "405|500|65|7,50|0,00|0,00|0,00|Venda a Consumo NFCe|",
                                    "5102|102|55|0,00|30,00|100,00|0,00|Vendas por NFe|SP",
                                    "6102|102|55|0,00|0,00|100,00|0,00|Vendas por NFe|RJ",
                                    "6202|500|55|0,00|20,00|0,00|0,00|NFe de entrada|RJ"}));
        // NFe: 100 + 100 − 30 − 20; NFCe: 25 + 7,50; the difference is purchases minus sales.
        QCOMPARE(totais(t), (QStringList{"125,00", "182,50", "-57,50", "150,00", "32,50"}));
    }

    // Two groups of one row (clients of RJ and MG both give 6102): the stored 10,004 enters the second
    // sum as shown, 10,00, so the row holds 20,004 and shows 20,00 (not the 20,01 of 20,008).
    void storedValuesAddAsShown_data() { testdb::addEngineRows(); }
    void storedValuesAddAsShown() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        l.nfe(10, 2, maio, 0, {{1, "102", "102", 1, 10.004}});
        l.nfe(11, 3, maio, 0, {{1, "102", "102", 1, 10.004}});
        resumofiscal::ResumoFiscal r(*l.dm);
        const auto t = r.aplica(periodo);
        QCOMPARE(linhas(*l.dm).first(), QStringLiteral("6102|102|55|0,00|0,00|20,00|0,00|Vendas por NFe|MG"));
        l.dm->tblrfiscal().first();
        QCOMPARE(l.dm->tblrfiscal().fieldByName("nfe_valor_saida").asFloat(), 20.004);
        QCOMPARE(t.vendas_nfe.trimmed(), QStringLiteral("20,00"));
    }

    void invalidDateThrows() {
        LojaFiscal l("sqlite");
        resumofiscal::ResumoFiscal r(*l.dm);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, r.aplica({"31/02/2024", "31/05/2024"}));
    }
};

QTEST_MAIN(TestResumoFiscal)
#include "test_resumofiscal.moc"
