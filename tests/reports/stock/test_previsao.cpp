// The stock forecast on both engines: the examples of the forecast rules (a one-day seller, ten units
// over ten days, stock lasting fewer and more days than asked, a daily average below 0,005, partial
// returns), sale order whatever the receipt numbers, the lines that never count, the prefixes as data,
// the figures computed on display, and the listing's pages.
#include "reports/stock/listaprevisao.h"
#include "reports/stock/previsao.h"

#include "estoquefixture.h"
#include "pdftext.h"
#include "contagem.h"
#include "testdb.h"

#include "base/ufuncoes.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const QDate dia(int d) {
    return maio.addDays(d - 1);
}

// The shown figures of every product, in the set's order: code, stock, sold, daily, monthly, days the
// stock lasts, to buy, first and last sale, span.
QStringList linhas(Tdms &dms) {
    return linhasDe(dms.tblprevisao(),
                    {"codigo", "estoque", "qtde_vendida", "qtde_venda_diaria", "media_mensal",
                     "qtde_previsao_para_dias", "qtde_para_comprar", "dti", "dtf", "periodo"},
                    u' ');
}

previsao::Filtro maioAte10(const QString &dias = "30") {
    return {"01/05/2024", "10/05/2024", {}, {}, {}, dias};
}

} // namespace

class TestPrevisao : public QObject {
    Q_OBJECT
private slots:
    void forecastRules_data() { testdb::addEngineRows(); }
    void forecastRules() {
        QFETCH(QString, engine);
        LojaEstoque l(engine);
        l.produto(1, "SEM ESTOQUE", 0);
        l.produto(2, "ESTOQUE NEGATIVO", -2);
        l.produto(3, "DEZ EM DEZ DIAS", 5);
        l.produto(4, "ESTOQUE PARA 50 DIAS", 50);
        l.produto(5, "VENDA MIUDA", 10);
        l.produto(6, "DEVOLVIDO EM PARTE", 0, "MARCA", "LINHA", 2, 5);
        l.produto(7, "FORA DE ORDEM", 0);
        // Receipt numbers out of date order: the forecast follows the sale dates.
        l.cupom(10, dia(8));
        l.item(100, 10, 7, 1);
        l.cupom(11, dia(1), QTime(9, 0));
        l.item(101, 11, 3, 4);
        l.item(102, 11, 4, 4);
        l.item(103, 11, 5, 0.04);
        l.cupom(12, dia(2));
        l.item(104, 12, 7, 1);
        l.cupom(13, dia(5));
        l.item(105, 13, 1, 2);
        l.item(106, 13, 1, 1);
        l.item(107, 13, 2, 3);
        l.cupom(14, dia(7));
        l.item(108, 14, 3, 6);
        l.item(109, 14, 4, 6);
        l.cupom(15, dia(3));
        l.item(110, 15, 6, 5, 2.0); // 2 of 5 returned
        // Lines that never count: a cancelled receipt, a seller not registered, a day outside the period.
        l.cupom(16, dia(4), QTime(10, 0), 1, true);
        l.item(111, 16, 1, 50);
        l.cupom(17, dia(4), QTime(10, 0), 99);
        l.item(112, 17, 1, 50);
        l.cupom(18, dia(11));
        l.item(113, 18, 1, 50);

        previsao::preparaObjetos(*l.dms);
        previsao::Previsao p(*l.dm, *l.dms);
        Progresso nada;
        QCOMPARE(p.aplica(maioAte10(), nada).dias, formata2(30));
        dataset::MemTable &t = l.dms->tblprevisao();
        QCOMPARE(t.recNo(), 0); // on the first row
        // Rows in the order the products were first sold; money-like figures as shown.
        QCOMPARE(linhas(*l.dms),
                 QStringList({
                     // stock 5 and 50: 10 units from day 1 to the period's end, 1,00 a day, 30,00 a month
                     "3 5,00 10,00 1,00 30,00 5,00 25,00 01/05/2024 10/05/2024 10",
                     "4 50,00 10,00 1,00 30,00 50,00 -20,00 01/05/2024 10/05/2024 10",
                     // 0,004 a day shows 0,00: the days stay 0,00 and nothing is bought
                     "5 10,00 0,04 0,00 0,12 0,00 0,00 01/05/2024 10/05/2024 10",
                     // without stock the span ends at the last sale
                     "7 0,00 2,00 0,29 8,57 0,00 8,70 02/05/2024 08/05/2024 7",
                     // only the net quantity of a partly returned line
                     "6 0,00 3,00 3,00 90,00 0,00 90,00 03/05/2024 03/05/2024 1",
                     // sold on one day only: that day is the whole span
                     "1 0,00 3,00 3,00 90,00 0,00 90,00 05/05/2024 05/05/2024 1",
                     "2 -2,00 3,00 3,00 90,00 -0,67 92,01 05/05/2024 05/05/2024 1",
                 }));
        QVERIFY(t.locate("codigo", 6));
        QCOMPARE(t.fieldByName("custo").displayText().trimmed(), QStringLiteral("6,00"));  // 3 x 2
        QCOMPARE(t.fieldByName("venda").displayText().trimmed(), QStringLiteral("15,00")); // 3 x 5
        QCOMPARE(t.fieldByName("para_quantos_dias_comprar").displayText().trimmed(), QStringLiteral("30,00"));

        // A new run starts empty; the days as typed are read as a number.
        QCOMPARE(p.aplica({"01/01/2020", "31/01/2020", {}, {}, {}, ""}, nada).dias, formata2(0));
        QVERIFY(t.isEmpty());
    }

    // The progress goes by the days of the period: a pass read to its end fills the bar; one that asks to
    // stop on the second day's sale ends the walk and leaves the forecast empty.
    void progress() {
        LojaEstoque l("sqlite");
        l.produto(1, "CIMENTO", 5);
        l.cupom(1, dia(1));
        l.item(1, 1, 1, 1);
        l.cupom(2, dia(2));
        l.item(2, 2, 1, 1);
        previsao::Previsao p(*l.dm, *l.dms);
        Contagem inteira;
        p.aplica(maioAte10(), inteira);
        QCOMPARE(inteira.passes, QList<int>{10});
        QCOMPARE(inteira.ultima, 10);
        QCOMPARE(linhas(*l.dms).size(), 1);

        Contagem parada;
        parada.paraEm = 2;
        p.aplica(maioAte10(), parada);
        QCOMPARE(parada.passes, QList<int>{10});
        QCOMPARE(parada.ultima, 2);
        QVERIFY(l.dms->tblprevisao().isEmpty());
    }

    // The prefixes are data: they match the beginning only, and a quote, "%" or "_" typed is a character.
    void prefixesAreData_data() { testdb::addEngineRows(); }
    void prefixesAreData() {
        QFETCH(QString, engine);
        LojaEstoque l(engine);
        l.produto(1, "PARAFUSO 3/8", 1, "VONDER", "FIXACAO");
        l.produto(2, "PARAFUSO 1/4", 1, "GERDAU", "FIXACAO");
        l.produto(3, "CAIXA D'AGUA 500L", 1, "FORTLEV", "HIDRAULICA");
        l.produto(4, "%ALCOOL 70", 1, "ITAJA", "LIMPEZA");
        l.cupom(1, dia(2));
        for (int c = 1; c <= 4; ++c)
            l.item(c, 1, c, 1);
        struct Caso {
            const char *descricao, *classe, *linha, *codigos;
        };
        const Caso casos[] = {
            {"PARAF", "", "", "1 2"}, {"SO", "", "", ""},        {"paraf", "", "", ""},
            {"", "GER", "FIX", "2"},  {"CAIXA D'", "", "", "3"}, {"' OR '1'='1", "", "", ""},
            {"%", "", "", "4"},       {"", "", "_", ""},         {"", "", "", "1 2 3 4"},
        };
        previsao::Previsao p(*l.dm, *l.dms);
        Progresso nada;
        for (const Caso &c : casos) {
            p.aplica({"01/05/2024", "10/05/2024", QString::fromUtf8(c.descricao), QString::fromUtf8(c.classe),
                      QString::fromUtf8(c.linha), "0"},
                     nada);
            QStringList achados;
            dataset::MemTable &t = l.dms->tblprevisao();
            for (t.first(); !t.eof(); t.next())
                achados << t.fieldByName("codigo").displayText();
            QVERIFY2(
                achados.join(u' ') == QLatin1String(c.codigos),
                qPrintable(
                    QStringLiteral("%1|%2|%3: %4").arg(c.descricao, c.classe, c.linha, achados.join(u' '))));
        }
    }

    void figuresOnDisplay_data() {
        QTest::addColumn<QDate>("dti");
        QTest::addColumn<QDate>("dtf");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("mensal");
        QTest::newRow("one day") << dia(3) << dia(3) << "1"
                                 << "90,00";
        QTest::newRow("ten days") << dia(1) << dia(10) << "10"
                                  << "9,00";
        QTest::newRow("end the day before") << dia(3) << dia(2) << "0"
                                            << "0,00";
        QTest::newRow("end before") << dia(3) << dia(1) << "-1"
                                    << "0,00";
        QTest::newRow("no dates") << QDate() << QDate() << ""
                                  << "0,00";
    }
    void figuresOnDisplay() {
        QFETCH(QDate, dti);
        QFETCH(QDate, dtf);
        QFETCH(QString, periodo);
        QFETCH(QString, mensal);
        QCOMPARE(previsao::periodo(dti, dtf), periodo);
        QCOMPARE(previsao::mediaMensal(3, dti, dtf), formata2(valortexto(mensal)));
    }

    // The listing: landscape, its period line, two-line titles, one line per product, and the PDF's text.
    void listing() {
        LojaEstoque l("sqlite");
        l.produto(1, "PARAFUSO 3/8", 4, "VONDER", "FIXACAO");
        l.cupom(1, dia(2));
        l.item(1, 1, 1, 2);
        l.dm->shopTable("tblsistema")->open();
        previsao::preparaObjetos(*l.dms);
        previsao::Previsao p(*l.dm, *l.dms);
        Progresso nada;
        const previsao::Filtro f = maioAte10(formata2(15));
        p.aplica(f, nada);
        report::Layout layout = previsao::listagem(*l.dm, *l.dms, f);
        QCOMPARE(layout.name, QStringLiteral("Tqrprevisao"));
        QCOMPARE(layout.page.orientation, report::Orientation::Landscape);
        QVERIFY(!layout.summary);
        const report::Document doc = report::paginate(layout, QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 1);
        const QString periodo = "Do período de 01/05/2024 a 10/05/2024   Período de 9 dias.  Compras para " +
                                formata2(15) + " dias";
        for (const QString &text :
             {QStringLiteral("Previsão de estoque / Compras"), periodo, QStringLiteral("Previsão"),
              QStringLiteral("em dias"), QStringLiteral("PARAFUSO 3/8"), QStringLiteral("02/05/2024"),
              QStringLiteral("10/05/2024")})
            QVERIFY2(doc.findText(0, text), qPrintable(text));
        // Stock 4 sold 2 from day 2 to day 10: 0,22 a day lasts 18,18 days, 15 days want -0,70.
        for (const char *text : {"4,00", "2,00", "0,22", "6,67", "18,18", "-0,70"})
            QVERIFY2(doc.findText(0, formata2(valortexto(text))), text);

        const QString pdf = l.dir.filePath("previsao.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString texto = textoDoPdf(pdf);
        for (const char *t : {"Previsão de estoque / Compras", "Compras para", "Qtde.", "A comprar",
                              "Ult.Venda", "PARAFUSO 3/8", "18,18", "-0,70"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    }
};

QTEST_MAIN(TestPrevisao)
#include "test_previsao.moc"
