// The inventories on both engines: the period, the attendant, the product chosen by code (the text
// prefixes then ignored), the prefixes on the register's values matching the beginning only and typed
// quotes as data, the codes that are no number refused before anything changes, and the listing's pages
// with the count of their records.
#include "reports/stock/inventario.h"
#include "reports/stock/listainventario.h"

#include "estoquefixture.h"
#include "pagina.h"
#include "pdftext.h"
#include "testdb.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

// The records shown, by their sequence number, in the table's order.
QString numeros(Tdm &dm) {
    return linhasDe(*dm.shopTable("tblinventario"), {"numero"}).join(u' ');
}

void estoqueDeMaio(LojaEstoque &l) {
    l.produto(1, "PARAFUSO 3/8", 1, "VONDER", "FIXACAO");
    l.produto(2, "PARAFUSO 1/4", 1, "GERDAU", "FIXACAO");
    l.produto(3, "CAIXA D'AGUA 500L", 1, "FORTLEV", "HIDRAULICA");
    l.produto(4, "O PARAFUSO", 1, "VONDER", "FIXACAO");
    // Written out of number order; read in the table's key order.
    l.registro(7, maio.addDays(30), 4, 2, 4);
    l.registro(1, maio, 1, 1, 10);
    l.registro(2, maio.addDays(3), 2, 2, 20);
    l.registro(3, maio.addDays(5), 3, 1, 30);
    l.registro(4, maio.addDays(-1), 1, 1, 0); // before the period
    l.registro(5, maio.addDays(31), 1, 1, 0); // after it
    l.registro(6, maio.addDays(9), 1, QVariant(), 5);
}

} // namespace

class TestInventario : public QObject {
    Q_OBJECT
private slots:
    void filters_data() { testdb::addEngineRows(); }
    void filters() {
        QFETCH(QString, engine);
        LojaEstoque l(engine);
        estoqueDeMaio(l);
        struct Caso {
            const char *atendente, *produto, *descricao, *classe, *linha, *numeros;
        };
        const Caso casos[] = {
            {"", "", "", "", "", "1 2 3 6 7"},
            {"2", "", "", "", "", "2 7"},
            // The product by its code: the texts its lookup filled in do not filter.
            {"", "1", "CAIXA", "GERDAU", "HIDRAULICA", "1 6"},
            {"1", " 1", "", "", "", "1"},
            {"", "", "PARAF", "", "", "1 2 6"},
            {"", "", "", "VON", "FIX", "1 6 7"},
            {"", "", "paraf", "", "", ""},
            {"", "", "CAIXA D'", "", "", "3"},
            {"", "", "' OR '1'='1", "", "", ""},
            {"", "", "%", "", "", ""},
            {"", "", "", "", "_IX", ""},
        };
        inventario::Inventario inv(*l.dm);
        for (const Caso &c : casos) {
            inv.aplica({"01/05/2024", "31/05/2024", c.atendente, c.produto, QString::fromUtf8(c.descricao),
                        c.classe, c.linha});
            QVERIFY2(
                numeros(*l.dm) == QLatin1String(c.numeros),
                qPrintable(QStringLiteral("%1|%2|%3|%4|%5: %6")
                               .arg(c.atendente, c.produto, c.descricao, c.classe, c.linha, numeros(*l.dm))));
        }
        // The shown fields: the record's own, and those looked up in the register and the employees.
        inv.aplica({"01/05/2024", "31/05/2024", "", "2", "", "", ""});
        dataset::Table &t = *l.dm->shopTable("tblinventario");
        QStringList campos;
        for (const char *f : {"numero", "data", "hora", "codigo", "ref", "descricao", "un", "marca", "linha",
                              "estoque", "contagem", "custo", "atendente", "nome_atendente"})
            campos << t.fieldByName(f).displayText().trimmed();
        QCOMPARE(campos.join(u'|'),
                 QStringLiteral("2|04/05/2024|09:30:00|2|R2|PARAFUSO 1/4|UN|GERDAU|FIXACAO|1,5|"
                                "20,00|2,00|2|JOSE"));
    }

    // A code that is no number is refused before anything runs: the list stays as it was.
    void codesThatAreNoNumber_data() {
        QTest::addColumn<QString>("atendente");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("attendant") << "1 or 1=1"
                                   << ""
                                   << "edtatendente" << mensagens::atendente;
        QTest::newRow("product") << ""
                                 << "R1"
                                 << "edtref" << mensagens::cadastro;
        QTest::newRow("both: the attendant first") << "x"
                                                   << "y"
                                                   << "edtatendente" << mensagens::atendente;
    }
    void codesThatAreNoNumber() {
        QFETCH(QString, atendente);
        QFETCH(QString, produto);
        QFETCH(QString, controle);
        QFETCH(QString, mensagem);
        LojaEstoque l("sqlite");
        estoqueDeMaio(l);
        inventario::Inventario inv(*l.dm);
        inv.aplica({"01/05/2024", "31/05/2024", "", "", "", "", ""});
        try {
            inv.aplica({"01/01/2020", "31/01/2020", atendente, produto, "", "", ""});
            QFAIL("not refused");
        } catch (const FiltroRecusado &e) {
            QCOMPARE(e.controle, controle);
            QCOMPARE(e.mensagem(), mensagem);
        }
        QCOMPARE(numeros(*l.dm), QStringLiteral("1 2 3 6 7"));
    }

    void listing() {
        LojaEstoque l("sqlite");
        estoqueDeMaio(l);
        l.dm->shopTable("tblsistema")->open();
        inventario::Inventario inv(*l.dm);
        const inventario::Filtro f{"01/05/2024", "31/05/2024", "", "", "PARAF", "", ""};
        inv.aplica(f);
        report::Layout layout = inventario::listagem(*l.dm, f);
        QCOMPARE(layout.name, QStringLiteral("Tqrinventario"));
        QCOMPARE(layout.page.orientation, report::Orientation::Landscape);
        const report::Document doc = report::paginate(layout, QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 1);
        for (const char *text : {"Relação de Inventário", "Do periodo de 01/05/2024 a 31/05/2024", "Estoque",
                                 "Contagem", "Operador", "PARAFUSO 1/4", "04/05/2024", "09:30:00", "JOSE"})
            QVERIFY2(doc.findText(0, QString::fromUtf8(text)), text);
        QVERIFY(!doc.findText(0, "CAIXA D'AGUA 500L"));
        // The summary counts the records listed: the three screws of the period, "O PARAFUSO" not.
        QCOMPARE(numeros(*l.dm), QStringLiteral("1 2 6"));
        const report::Item *total = doc.findText(0, "Total de registros:");
        QVERIFY(total && total->font.bold);
        QCOMPARE(aDireitaDe(doc, 0, *total)->text, QStringLiteral("3"));
        QVERIFY(total->rect.top() > doc.findText(0, "PARAFUSO 1/4")->rect.bottom());

        const QString pdf = l.dir.filePath("inventario.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString texto = textoDoPdf(pdf);
        for (const char *t : {"Relação de Inventário", "Do periodo de 01/05/2024 a 31/05/2024", "Anterior",
                              "PARAFUSO 3/8", "MARIA", "20,00"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY2(texto.contains(QRegularExpression("Total de registros:\\s+3\\n")), qPrintable(texto));
    }
};

QTEST_MAIN(TestInventario)
#include "test_inventario.moc"
