// The purchase documents on both engines: only posted invoices, the period, the supplier and the kind
// as a table of cases, the totals of the values as shown, the emission order, a refused supplier code,
// and the Letter listing with its title band on the first page only.
#include "reports/purchases/compras.h"
#include "reports/purchases/listanf.h"

#include "comprasfixture.h"
#include "pdftext.h"
#include "testdb.h"

#include "base/clock.h"
#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "engine/report/fonts.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);
const compras::Filtro doMes{"01/05/2024", "31/05/2024", "", compras::Tipo::Tudo};

// The documents listed, as "documento nome", in the table's order.
QStringList documentos(Tdm &dm) {
    dataset::Table &t = *dm.shopTable("tblcompra");
    QStringList r;
    for (t.first(); !t.eof(); t.next())
        r << t.fieldByName("documento").asString() + u' ' + t.fieldByName("nome").displayText();
    return r;
}

// Posted documents of both kinds and suppliers, written out of emission order, and others that never
// show: not posted, before and after the period.
struct Loja : LojaCompras {
    explicit Loja(const QString &engine) : LojaCompras(engine) {
        compra(1, maio.addDays(9), "B", 7, true, 100.0, 110.0);
        compra(2, maio.addDays(2), "B", 8, false, 10.006, 20.0);
        compra(3, maio.addDays(4), "B", 7, QVariant(), 50.0, 60.0); // no fiscal flag: "Expressa"
        compra(4, maio.addDays(2), "A", 7, true, 999.0, 999.0);     // not posted
        compra(5, maio.addDays(5), "", 8, false, 999.0, 999.0);     // not posted
        compra(6, maio.addDays(-1), "B", 7, true, 999.0, 999.0);    // before the period
        compra(7, maio.addDays(31), "B", 7, true, 999.0, 999.0);    // after it
        compra(8, maio.addDays(30), "B", 8, true, 1.0, 2.0);        // the last day counts
    }
};

} // namespace

class TestCompras : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    void filters_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QString>("produtos");
        for (const QString engine : {"sqlite", "postgres"}) {
            auto linha = [&](const char *nome) {
                QTestData &d = QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(nome)));
                d << engine;
                return &d;
            };
            *linha("tudo") << "" << int(compras::Tipo::Tudo)
                           << QStringList{"NF2 TINTAS LTDA", "NF3 CIMENTOS SA", "NF1 CIMENTOS SA",
                                          "NF8 TINTAS LTDA"}
                           << "161,01";
            *linha("normal") << "" << int(compras::Tipo::Normal)
                             << QStringList{"NF1 CIMENTOS SA", "NF8 TINTAS LTDA"} << "101,00";
            *linha("expressa") << "" << int(compras::Tipo::Expressa)
                               << QStringList{"NF2 TINTAS LTDA", "NF3 CIMENTOS SA"} << "60,01";
            *linha("fornecedor") << " 7 " << int(compras::Tipo::Tudo)
                                 << QStringList{"NF3 CIMENTOS SA", "NF1 CIMENTOS SA"} << "150,00";
            *linha("fornecedor expressa")
                << "8" << int(compras::Tipo::Expressa) << QStringList{"NF2 TINTAS LTDA"} << "10,01";
            *linha("sem fornecedor") << "9" << int(compras::Tipo::Tudo) << QStringList{} << "0,00";
        }
    }
    // Posted documents of the period only, in emission order, whatever the other filters; the products
    // total adds 10,006 as the 10,01 shown.
    void filters() {
        QFETCH(QString, engine);
        QFETCH(QString, codigo);
        QFETCH(int, tipo);
        QFETCH(QStringList, esperados);
        QFETCH(QString, produtos);
        Loja l(engine);
        compras::Compras c(*l.dm);
        Progresso p;
        const compras::Totais t = c.aplica({"01/05/2024", "31/05/2024", codigo, compras::Tipo(tipo)}, p);
        QCOMPARE(documentos(*l.dm), esperados);
        QCOMPARE(t.produtos, blank14(produtos));
        const double n = esperados.size();
        QCOMPARE(t.icmsst, formata2(n * 1));
        QCOMPARE(t.descontos, formata2(n * 5));
    }

    // The figures as shown, and each total a sum of them; an empty period has seven zero totals; invalid
    // dates become the current month.
    void totalsAsShown_data() { testdb::addEngineRows(); }
    void totalsAsShown() {
        QFETCH(QString, engine);
        Loja l(engine);
        compras::Compras c(*l.dm);
        Progresso p;
        compras::Totais t = c.aplica({"31/02/2024", "", "", compras::Tipo::Tudo}, p);
        QCOMPARE(t.dti, QStringLiteral("01/05/2024"));
        QCOMPARE(t.dtf, QStringLiteral("31/05/2024"));
        dataset::Table &compra = *l.dm->shopTable("tblcompra");
        QCOMPARE(compra.recNo(), 0);
        QCOMPARE(compra.fieldByName("ICMS_VlProd").displayText(), blank14("10,01"));
        QCOMPARE(compra.fieldByName("emissao").displayText(), QStringLiteral("03/05/2024"));
        QCOMPARE(t.produtos, blank14("161,01"));
        QCOMPARE(t.icmsst, blank14("4,00"));
        QCOMPARE(t.ipi, blank14("8,00"));
        QCOMPARE(t.frete, blank14("12,00"));
        QCOMPARE(t.seguro, blank14("16,00"));
        QCOMPARE(t.descontos, blank14("20,00"));
        QCOMPARE(t.total, blank14("192,00"));

        t = c.aplica({"01/01/2020", "31/01/2020", "", compras::Tipo::Tudo}, p);
        QVERIFY(compra.isEmpty());
        for (const QString &s : {t.produtos, t.icmsst, t.ipi, t.frete, t.seguro, t.descontos, t.total})
            QCOMPARE(s, blank14("0,00"));
    }

    // A supplier code that is no number is refused before anything changes; a quote is just text.
    void refusedSupplier_data() { testdb::addEngineRows(); }
    void refusedSupplier() {
        QFETCH(QString, engine);
        Loja l(engine);
        compras::Compras c(*l.dm);
        Progresso p;
        c.aplica(doMes, p);
        for (const char *codigo : {"7' or '1'='1", "abc"}) {
            try {
                c.aplica({"01/05/2024", "31/05/2024", codigo, compras::Tipo::Tudo}, p);
                QFAIL("not refused");
            } catch (const FiltroRecusado &e) {
                QCOMPARE(e.controle, QStringLiteral("edtcodigo"));
                QCOMPARE(e.mensagem(), QStringLiteral("O cliente solicitado não foi encontrado !"));
            }
            QCOMPARE(documentos(*l.dm).size(), 4);
        }
    }

    // No documents: one page with the title band and the zero totals.
    void emptyListing() {
        Loja l("sqlite");
        compras::Compras c(*l.dm);
        Progresso p;
        const compras::Filtro vazio{"01/01/2020", "31/01/2020", "", compras::Tipo::Tudo};
        const compras::Totais t = c.aplica(vazio, p);
        l.dm->shopTable("tblsistema")->open();
        const report::Document doc =
            report::paginate(compras::listagem(*l.dm, vazio, t), QDateTime::currentDateTime());
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.findText(0, "Listagem de compras"));
        QVERIFY(doc.findText(0, "Total R$"));
        QVERIFY(!doc.findText(0, "Nro."));
        QVERIFY(doc.findText(0, blank14("0,00")));
    }

    // Letter paper; the company and title band on the first page only, five lines per document, the
    // totals once at the end; the PDF's text holds them.
    void listing() {
        Loja l("sqlite");
        for (int i = 0; i < 30; ++i)
            l.compra(100 + i, maio.addDays(20), "B", 8, true, 1.0, 1.0);
        compras::Compras c(*l.dm);
        Progresso p;
        const compras::Totais t = c.aplica(doMes, p);
        l.dm->shopTable("tblsistema")->open();
        report::Layout layout = compras::listagem(*l.dm, doMes, t);
        const report::Document doc = report::paginate(layout, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QCOMPARE(doc.page.pageSize(), QSizeF(215.9, 279.4));
        QVERIFY(doc.pageCount() >= 2);
        for (int page = 0; page < doc.pageCount(); ++page) {
            QCOMPARE(doc.findText(page, "Listagem de compras") != nullptr, page == 0);
            QCOMPARE(doc.findText(page, "CASA DO CONSTRUTOR") != nullptr, page == 0);
            QCOMPARE(doc.findText(page, "Total R$") != nullptr, page == doc.pageCount() - 1);
        }
        QVERIFY(doc.findText(0, "De 01/05/2024 à 31/05/2024    Emitido em:"));
        QVERIFY(doc.findText(0, "03/06/2024"));
        QVERIFY(doc.findText(0, "NF2"));
        QVERIFY(doc.findText(0, "11.222.333/0001-44"));
        QVERIFY(doc.findText(0, "CIMENTAO"));
        QVERIFY(doc.findText(doc.pageCount() - 1, t.total));
        for (const report::Page &page : doc.pages)
            for (const report::Item &item : page.items)
                QVERIFY(item.rect.bottom() <= 279.4 - 10 + 1e-6);
        // The company's captions keep clear of their values.
        const std::pair<const char *, const char *> pares[] = {{"Endereço", "Rua A, 10"},
                                                               {"Bairro", "Centro"},
                                                               {"Cidade", "Campinas"},
                                                               {"Fone(s)", "(19) 3232-0000"}};
        for (const auto &[legenda, valor] : pares) {
            const report::Item *c = doc.findText(0, legenda), *v = doc.findText(0, valor);
            QVERIFY2(c && v, legenda);
            QFont fonte = report::toQFont(c->font);
            fonte.setPixelSize(1000);
            const double fim = c->rect.left() + QFontMetricsF(fonte).horizontalAdvance(c->text) *
                                                    c->font.points * 25.4 / 72 / 1000;
            QVERIFY2(v->rect.left() - fim >= 1.5, legenda);
        }

        QTemporaryDir dir;
        const QString pdf = dir.filePath("Tqrlistanf.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString text = textoDoPdf(pdf);
        QCOMPARE(text.count("Listagem de compras"), 1);
        QVERIFY2(text.contains("Valor da NF R$"), qPrintable(text.left(600)));
        QVERIFY(text.contains("Emitente / Fornecedor"));
        QVERIFY(text.contains(t.total.trimmed()));
    }
};

QTEST_MAIN(TestCompras)
#include "test_compras.moc"
