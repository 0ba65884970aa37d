// Sales by CFOP on both engines: consumer invoice and invoice items per product, CFOP and code in
// movfiscalnf, in description order, the total of their values, and the date repair at the start of Apply.
#include "reports/fiscal/vendacfop.h"

#include "reports/fiscal/resumofiscal.h"

#include "fiscalfixture.h"
#include "contagem.h"
#include "testdb.h"

#include "base/clock.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "textos.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

// movfiscalnf's rows in the table's order: "descricao codigo cfop cst qtde valor".
QStringList linhas(Tdm &dm) {
    return linhasDe(dm.tblmovfiscalnf(), {"descricao", "codigo", "cfop", "cst_csosn", "qtde", "valor"});
}

} // namespace

class TestVendaCfop : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    void itemsOfThePeriod_data() { testdb::addEngineRows(); }
    void itemsOfThePeriod() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        // Consumer invoices within the state: 102 is 5102; an item without a product code is code 0.
        l.nfce(1, maio, {{7, "102", "102", 2, 10.0, "CIMENTO"}, {QVariant(), "102", "102", 1, 3.0, "AREIA"}});
        l.nfce(2, maio, {{7, "102", "102", 1.5, 10.0, "CIMENTO"}}, false);    // untransmitted
        l.nfce(3, maio, {{7, "102", "102", 1, 10.0, "CIMENTO"}}, true, true); // cancelled
        // Invoices by the client's state; the same product, CFOP and code as a consumer item joins its row;
        // an item without a product code is left out.
        l.nfe(10, 1, maio, 0, {{7, "102", "102", 3, 10.0, "CIMENTO"}, {QVariant(), "102", "102", 9, 9, "X"}});
        l.nfe(11, 2, maio.addDays(30), 0, {{7, "102", "102", 1, 12.0, "CIMENTO"}});
        l.nfe(12, 2, maio, 0, {{5, "102", "500", 1, 4.0, "BRITA"}}, false);      // not sent
        l.nfe(13, 2, maio.addDays(31), 0, {{5, "102", "500", 1, 4.0, "BRITA"}}); // after the period
        vendacfop::VendaCfop v(*l.dm);
        Contagem progresso;
        v.aplica({"01/05/2024", "31/05/2024"}, progresso);
        QCOMPARE(linhas(*l.dm), (QStringList{"AREIA|0|5102|102|1,00|3,00", "CIMENTO|7|5102|102|5,00|50,00",
                                             "CIMENTO|7|6102|102|1,00|12,00"}));
        // A pass per kind, each over the period's days, the last one ended full.
        QCOMPARE(progresso.passes, (QList<int>{31, 31}));
        QCOMPARE(progresso.ultima, 31);
    }

    // Rows of one description follow the product code, then the CFOP.
    void descriptionOrderTies_data() { testdb::addEngineRows(); }
    void descriptionOrderTies() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        l.nfe(10, 2, maio, 0, {{9, "102", "102", 1, 1.0, "TIJOLO"}, {8, "102", "102", 1, 1.0, "TIJOLO"}});
        l.nfce(1, maio, {{9, "102", "102", 1, 1.0, "TIJOLO"}, {1, "102", "102", 1, 1.0, "ARGAMASSA"}});
        vendacfop::VendaCfop v(*l.dm);
        Progresso nada;
        v.aplica({"01/05/2024", "31/05/2024"}, nada);
        QCOMPARE(linhas(*l.dm), (QStringList{"ARGAMASSA|1|5102|102|1,00|1,00", "TIJOLO|8|6102|102|1,00|1,00",
                                             "TIJOLO|9|5102|102|1,00|1,00", "TIJOLO|9|6102|102|1,00|1,00"}));
    }

    // The total is the sum of the values as the rows show them, to the cent: each row's value is rounded as
    // it is shown (0,33 for 0,334; 10,00 for 9,9995; 0,12 for an exact half, 0,125), and the total adds
    // those (13,11, where the values' own sum would show 13,13).
    void totalOfTheShownValues_data() { testdb::addEngineRows(); }
    void totalOfTheShownValues() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        l.nfce(1, maio, {{7, "102", "102", 1.5, 3.333, "CIMENTO"}, {8, "102", "102", 0.333, 3.0, "AREIA"}});
        l.nfce(2, maio, {{7, "102", "102", 1.5, 3.333, "CIMENTO"}});
        l.nfe(10, 2, maio, 0, {{9, "102", "102", 3, 0.1, "PREGO"}, {10, "102", "102", 7, 0.1, "ARRUELA"}});
        l.nfe(11, 3, maio, 0,
              {{11, "102", "102", 1, 0.334, "BUCHA"},
               {12, "102", "102", 1, 0.334, "PARAFUSO"},
               {13, "102", "102", 1, 0.334, "ROSCA"},
               {14, "102", "102", 1, 0.125, "GRAMPO"}});
        vendacfop::VendaCfop v(*l.dm);
        Progresso nada;
        const vendacfop::Totais t = v.aplica({"01/05/2024", "31/05/2024"}, nada);
        QCOMPARE(linhasDe(l.dm->tblmovfiscalnf(), {"descricao", "valor"}),
                 (QStringList{"AREIA|1,00", "ARRUELA|0,70", "BUCHA|0,33", "CIMENTO|10,00", "GRAMPO|0,12",
                              "PARAFUSO|0,33", "PREGO|0,30", "ROSCA|0,33"}));
        QCOMPARE(t.total, blank14("13,11"));
        double linhas = 0;
        for (const QString &linha : linhasDe(l.dm->tblmovfiscalnf(), {"valor"}))
            linhas += valortexto(linha);
        QCOMPARE(t.total, formata2(linhas));
    }

    // Over the same documents (consumer invoices and invoices of sale, every item with a CFOP, a tax code
    // and a product code), the total is the fiscal summary's sales.
    void totalIsTheFiscalSummarysSales_data() { testdb::addEngineRows(); }
    void totalIsTheFiscalSummarysSales() {
        QFETCH(QString, engine);
        LojaFiscal l(engine);
        l.nfce(1, maio, {{7, "102", "102", 2, 10.0, "CIMENTO"}, {8, "405", "500", 3, 1.99, "AREIA"}});
        l.nfce(2, maio.addDays(3), {{7, "102", "102", 1, 10.0, "CIMENTO"}});
        l.nfe(10, 1, maio, 0, {{7, "102", "102", 3, 10.0, "CIMENTO"}});
        l.nfe(11, 2, maio.addDays(9), 0, {{9, "102", "500", 1, 12.55, "TIJOLO"}});
        vendacfop::VendaCfop v(*l.dm);
        Progresso nada;
        const vendacfop::Totais t = v.aplica({"01/05/2024", "31/05/2024"}, nada);
        const resumofiscal::Totais s = resumofiscal::ResumoFiscal(*l.dm).aplica({"01/05/2024", "31/05/2024"});
        QCOMPARE(t.total, blank14("78,52"));
        QCOMPARE(t.total, s.vendas);
    }

    // Dates that are no dates are repaired first: empty edits cover the current month.
    void repairsTheDatesFirst() {
        LojaFiscal l("sqlite");
        l.nfce(1, maio.addDays(20), {{7, "102", "102", 1, 10.0, "CIMENTO"}});
        vendacfop::VendaCfop v(*l.dm);
        Progresso nada;
        const vendacfop::Totais p = v.aplica({"  /  /    ", "31/02/2024"}, nada);
        QCOMPARE(p.dti, QStringLiteral("01/05/2024"));
        QCOMPARE(p.dtf, QStringLiteral("31/05/2024"));
        QCOMPARE(linhas(*l.dm).size(), 1);
    }

    // A progress that asks to stop (on the second day) ends the walk; nothing is written.
    void stopsWhenAsked() {
        LojaFiscal l("sqlite");
        l.nfce(1, maio, {{7, "102", "102", 1, 10.0, "CIMENTO"}});
        l.nfce(2, maio.addDays(1), {{8, "102", "102", 1, 10.0, "AREIA"}});
        vendacfop::VendaCfop v(*l.dm);
        Contagem progresso;
        progresso.paraEm = 2;
        const vendacfop::Totais t = v.aplica({"01/05/2024", "31/05/2024"}, progresso);
        QCOMPARE(progresso.passes, QList<int>{31});
        QCOMPARE(progresso.ultima, 2);
        QVERIFY(linhas(*l.dm).isEmpty());
        QCOMPARE(t.total, blank14("0,00"));
    }
};

QTEST_MAIN(TestVendaCfop)
#include "test_vendacfop.moc"
