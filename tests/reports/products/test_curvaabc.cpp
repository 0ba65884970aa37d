// The ABC curve on both engines: the classes at and across the thresholds, the shares over the sum of
// the sales values and the running sum of the sales in the curve's order, a sum of 0, the register's
// fields, the window's filters, and the listing of the filtered rows.
#include "reports/products/curvaabc.h"
#include "reports/products/listaabc.h"

#include "abcfixture.h"
#include "testdb.h"

#include "base/filtrorecusado.h"
#include "engine/report/paginate.h"
#include "textos.h"

#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// movabc's rows as shown, in its order: the named fields' display texts, trimmed, joined by "|".
QStringList linhas(Tdm &dm, const QStringList &campos) {
    return linhasDe(dm.tblmovabc(), campos);
}

void constroi(Tdm &dm) {
    Progresso nada;
    abc::curvaabc(dm, nada);
}

} // namespace

class TestCurvaAbc : public QObject {
    Q_OBJECT
    // One shop per engine and table of cases: each row rebuilds the curve it reads.
    std::map<QString, std::unique_ptr<LojaAbc>> lojas_;
    LojaAbc &loja(const QString &nome, const QString &engine,
                  const std::function<void(LojaAbc &)> &prepara = {}) {
        std::unique_ptr<LojaAbc> &l = lojas_[nome];
        if (!l) {
            l = std::make_unique<LojaAbc>(engine);
            if (prepara)
                prepara(*l);
        }
        return *l;
    }

private slots:
    void cleanupTestCase() { lojas_.clear(); }

    // The shares of the Part's examples: a product that carries the sum past 80 % stays "A", past 95 %
    // stays "B"; from below 80 % past 95 % in one step, "B".
    void classes_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QList<double>>("vendas");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("acumulados");
        struct Caso {
            const char *nome;
            QList<double> vendas;
            const char *classes, *acumulados;
        };
        const Caso casos[] = {
            {"50/30/15/5", {50, 30, 15, 5}, "AABC", "50,000 80,000 95,000 100,000"},
            {"70/20/10", {70, 20, 10}, "AAB", "70,000 90,000 100,000"},
            {"79/17/4", {79, 17, 4}, "ABC", "79,000 96,000 100,000"},
            {"from below 80 past 95", {79, 20, 1}, "ABC", "79,000 99,000 100,000"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Caso &c : casos)
                QTest::addRow("%s: %s", engine, c.nome)
                    << QString::fromLatin1(engine) << c.vendas << QString::fromLatin1(c.classes)
                    << QString::fromLatin1(c.acumulados);
    }
    void classes() {
        QFETCH(QString, engine);
        QFETCH(QList<double>, vendas);
        QFETCH(QString, classes);
        QFETCH(QString, acumulados);
        LojaAbc &l = loja(QStringLiteral("classes ") + engine, engine);
        l.dm->esvazia(l.dm->tblresumomovprod());
        // Largest quantity first, sales values twice the shares (their sum is 200): a share is the value
        // over the sum, not the value itself.
        for (int i = 0; i < vendas.size(); ++i)
            l.vendido(i + 1, "MARCA", vendas.size() - i, 0, 2 * vendas[i], vendas[i]);
        constroi(*l.dm);
        const QStringList r = linhas(*l.dm, {"curva", "vendas_percentual_acumulado"});
        QString achadas;
        QStringList somas;
        for (const QString &s : r) {
            achadas += s.section(u'|', 0, 0);
            somas << s.section(u'|', 1);
        }
        QCOMPARE(achadas, classes);
        QCOMPARE(somas.join(u' '), acumulados);
    }

    // The order is the quantity sold (ties by code); a share is the sales value over the sum of the sales
    // values, whatever the discounts (the shares add up to 100); "Venda acumulada R$" runs over the sales
    // values; the register gives bar code, group, cost, price and markup, and a product missing from it
    // or without a group keeps those fields empty.
    void rowsOfTheCurve_data() { testdb::addEngineRows(); }
    void rowsOfTheCurve() {
        QFETCH(QString, engine);
        LojaAbc l(engine);
        l.produto(1, "ACME", 3, 8.0, 10.0);
        l.produto(2, "ACO", QVariant(), 0.0, 5.0);
        l.produto(3, "BETA", 4, QVariant(), 20.0);
        l.vendido(3, "BETA", 1, 7, 12, 12);
        l.vendido(9, "SEM CADASTRO", 2, 10, 18, 18);
        l.vendido(2, "ACO", 5, 0, 30, 20); // discounted: net 20
        l.vendido(1, "ACME", 5, 40, 60, 45);
        constroi(*l.dm);
        QCOMPARE(
            linhas(*l.dm, {"codigo", "fabrica", "vendas_qtde", "vendas_valor", "vendas_custo", "vendas_lucro",
                           "vendas_total_geral", "vendas_percentual_individual",
                           "vendas_percentual_acumulado", "curva", "barra", "similar", "grupo_codigo",
                           "grupo_descricao", "custo", "margem", "venda"}),
            (QStringList{
                "1|ACME|5,000|60,000|40,000|20,000|60,000|50,00000|50,000|A|7891|S1|3|LINHA 3|8,000|25,000|10,000",
                "2|ACO|5,000|30,000|0,000|30,000|90,000|25,00000|75,000|A|7892|S2|||0,000|0,00|5,000",
                "9|SEM CADASTRO|2,000|18,000|10,000|8,000|108,000|15,00000|90,000|A|||||0,00|0,00|0,00",
                "3|BETA|1,000|12,000|7,000|5,000|120,000|10,00000|100,000|B|7893|S3|4|LINHA 4|0,00|0,00|20,000"}));
    }

    // Sales that sum to 0 give shares of 0 (no division by zero): every product stays below 80 %.
    void salesSummingToZero_data() { testdb::addEngineRows(); }
    void salesSummingToZero() {
        QFETCH(QString, engine);
        LojaAbc l(engine);
        l.vendido(1, "ACME", 2, 1, 0, 0);
        l.vendido(2, "ACME", 1, 1, 0, 0);
        constroi(*l.dm);
        QCOMPARE(
            linhas(*l.dm, {"codigo", "vendas_percentual_individual", "vendas_percentual_acumulado", "curva"}),
            (QStringList{"1|0,00000|0,000|A", "2|0,00000|0,000|A"}));
        // A second build starts again from an empty movabc.
        l.dm->esvazia(l.dm->tblresumomovprod());
        constroi(*l.dm);
        QVERIFY(linhas(*l.dm, {"codigo"}).isEmpty());
    }

    // The class, brand prefix and group filters, alone and together; a group code that is no number is
    // refused.
    void filters_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("curva");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("codigos");
        struct Caso {
            const char *nome;
            abc::Curva curva;
            const char *marca, *grupo, *codigos;
        };
        using abc::Curva;
        const Caso casos[] = {
            {"T - Tudo", Curva::Tudo, "", "", "1 2 3 4 5"},
            {"B with brand AC", Curva::B, "AC", "", "4"},
            {"B", Curva::B, "", "", "3 4"},
            {"brand AC", Curva::Tudo, "AC", "", "1 2 4 5"},
            {"brand in other case", Curva::Tudo, "ac", "", ""},
            {"group 3", Curva::Tudo, "", "3", "1 3 5"},
            {"group 3 and C", Curva::C, "", "3", "5"},
            {"group 4, brand ACM", Curva::Tudo, "ACM", "4", "4"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Caso &c : casos)
                QTest::addRow("%s: %s", engine, c.nome)
                    << QString::fromLatin1(engine) << int(c.curva) << QString::fromLatin1(c.marca)
                    << QString::fromLatin1(c.grupo) << QString::fromLatin1(c.codigos);
    }
    void filters() {
        QFETCH(QString, engine);
        QFETCH(int, curva);
        QFETCH(QString, marca);
        QFETCH(QString, grupo);
        QFETCH(QString, codigos);
        LojaAbc &l = loja(QStringLiteral("filters ") + engine, engine, [](LojaAbc &nova) {
            // Classes A A B B C.
            const struct {
                int codigo;
                const char *marca;
                int grupo;
                double venda;
            } produtos[] = {{1, "ACME", 3, 60},
                            {2, "ACO", 4, 25},
                            {3, "BETA", 3, 6},
                            {4, "ACME", 4, 5},
                            {5, "ACE", 3, 4}};
            for (const auto &p : produtos) {
                nova.produto(p.codigo, p.marca, p.grupo, 1.0, 2.0);
                nova.vendido(p.codigo, p.marca, 10 - p.codigo, 0, p.venda, p.venda);
            }
        });
        constroi(*l.dm);
        QCOMPARE(linhas(*l.dm, {"curva"}).join(QString()), QStringLiteral("AABBC"));
        abc::aplicaFiltro(*l.dm, {marca, grupo, abc::Curva(curva)});
        QCOMPARE(linhas(*l.dm, {"codigo"}).join(u' '), codigos);
        // Every product again, in the curve's order.
        abc::mostraTudo(*l.dm);
        QCOMPARE(linhas(*l.dm, {"codigo"}).join(u' '), QStringLiteral("1 2 3 4 5"));
    }

    void refusesAGroupThatIsNoNumber() {
        try {
            abc::filtroCurva({QString(), QStringLiteral("*"), abc::Curva::Tudo});
            QFAIL("a group code that is no number was taken");
        } catch (const FiltroRecusado &e) {
            QCOMPARE(e.controle, QStringLiteral("edtcodigo_grupo"));
            QVERIFY(e.mensagem().endsWith(QStringLiteral(" !")));
        }
    }

    // The listing prints the rows under the filter, with the synthetic sales' period.
    void listingOfTheFilteredRows() {
        LojaAbc l("sqlite");
        l.vendido(1, "ACME", 3, 0, 90, 90);
        l.vendido(2, "BETA", 2, 0, 6, 6);
        l.vendido(3, "ACME", 1, 0, 4, 4);
        constroi(*l.dm);
        abc::aplicaFiltro(*l.dm, {QStringLiteral("ACME"), QString(), abc::Curva::Tudo});
        const report::Document d = report::paginate(abc::listagem(*l.dm, "01/05/2024", "31/05/2024"),
                                                    QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        QCOMPARE(d.pageCount(), 1);
        QStringList t;
        for (const QString &s : d.texts(0))
            t << s.trimmed();
        QVERIFY(t.contains("Relatório ABC para estoque por quantidade de vendas"));
        QVERIFY(t.contains("Do período de 01/05/2024 a 31/05/2024"));
        QCOMPARE(int(t.count("ACME")), 2);
        QVERIFY(!t.contains("BETA"));
        QVERIFY(t.contains("90,00000") && t.contains("4,00000"));
    }
};

QTEST_MAIN(TestCurvaAbc)
#include "test_curvaabc.moc"
