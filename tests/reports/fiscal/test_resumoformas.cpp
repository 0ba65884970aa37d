// The payment-forms summary on both engines: the grouping over the period, the balances and the total
// of the displayed balances, the movements of the form under the cursor, and its listing's pages.
#include "reports/fiscal/resumoformas.h"
#include "reports/fiscal/listaformas.h"

#include "lojadb.h"
#include "pdftext.h"
#include "testdb.h"

#include "base/ufuncoes.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QTest>

namespace {

struct Loja : LojaDb {
    explicit Loja(const QString &engine) : LojaDb(engine) { instala(); }
    void movimento(int numero, const QVariant &forma, const QDate &data, const QVariant &entrada,
                   const QVariant &saida, const QVariant &status = 1) {
        shop->execute("INSERT INTO pdv1 (numero, forma, data, hora, entrada, saida, status, cupom) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {numero, forma, data, QTime(10, 0), entrada, saida, status, numero + 1000});
    }
};

// The summary's rows as "forma entrada saida saldo" display texts, trimmed, in forma order.
QStringList resumo(Tdm &dm) {
    QStringList rows = linhasDe(dm.qrresumoformas(), {"forma", "entrada", "saida", "saldo"}, u' ');
    rows.sort();
    return rows;
}

QStringList detalhe(Tdm &dm) {
    dataset::Table &t = *dm.shopTable("tblpdv1");
    QStringList rows;
    for (t.first(); !t.eof(); t.next())
        rows << t.fieldByName("cupom").displayText() + u' ' + t.fieldByName("descricao").displayText();
    return rows;
}

const QDate maio(2024, 5, 1);

} // namespace

class TestResumoFormas : public QObject {
    Q_OBJECT
private slots:
    void statusNames_data() {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("1") << QVariant(1) << "Vendas";
        QTest::newRow("2") << QVariant(2) << "Recebimento de conta";
        QTest::newRow("7") << QVariant(7) << "Recebimento de Convenio";
        QTest::newRow("8") << QVariant(8) << "INDEFINIDO";
        QTest::newRow("9") << QVariant(9) << "Antecipações de OS";
        QTest::newRow("21") << QVariant(21) << "SANGRIA";
        QTest::newRow("30") << QVariant(30) << "Venda a prazo";
        QTest::newRow("0") << QVariant(0) << "INDEFINIDO";
        QTest::newRow("null") << QVariant() << "INDEFINIDO";
    }
    void statusNames() {
        QFETCH(QVariant, status);
        QFETCH(QString, descricao);
        QCOMPARE(formas::descricaoStatus(status), descricao);
    }

    void summaryOfThePeriod_data() { testdb::addEngineRows(); }
    void summaryOfThePeriod() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.movimento(1, "DINHEIRO", maio, 100.0, 20.0);
        l.movimento(2, "DINHEIRO", maio.addDays(30), 50.5, QVariant()); // the last day counts
        l.movimento(3, "DINHEIRO", maio.addDays(-1), 999.0, 0.0);       // before the period
        l.movimento(4, "DINHEIRO", maio.addDays(31), 999.0, 0.0);       // after it
        l.movimento(5, "CHEQUE", maio.addDays(3), QVariant(), 30.0);    // entries all null
        l.movimento(6, "CARTAO", maio.addDays(4), 10.004, 0.0);
        l.movimento(7, "PIX", maio.addDays(5), 10.004, 0.0);

        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        const QString total = r.aplica({"01/05/2024", "31/05/2024"}).total;
        QCOMPARE(l.dm->qrresumoformas().recNo(), 0); // the cursor on the first row
        QCOMPARE(resumo(*l.dm), QStringList({"CARTAO 10,00 0,00 10,00", "CHEQUE 0,00 30,00 -30,00",
                                             "DINHEIRO 150,50 20,00 130,50", "PIX 10,00 0,00 10,00"}));
        // The displayed balances are added: 10,00 + 10,00, not the 20,01 of the unrounded 20,008.
        QCOMPARE(total, blank14("120,50"));

        // Empty and reversed periods: no rows and a zero total, right-aligned.
        QCOMPARE(r.aplica({"01/01/2020", "31/01/2020"}).total, blank14("0,00"));
        QVERIFY(l.dm->qrresumoformas().isEmpty());
        QCOMPARE(r.aplica({"31/05/2024", "01/05/2024"}).total, blank14("0,00"));
        QVERIFY(l.dm->qrresumoformas().isEmpty());
    }

    // The movements of the form under the cursor within the period: neither older ones nor later ones.
    void movementsOfTheFormUnderTheCursor_data() { testdb::addEngineRows(); }
    void movementsOfTheFormUnderTheCursor() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.movimento(1, "DINHEIRO", maio, 100.0, 0.0, 1);
        l.movimento(2, "DINHEIRO", maio.addDays(-40), 5.0, 0.0, 21); // before the period
        l.movimento(3, "DINHEIRO", maio.addDays(31), 7.0, 0.0, 5);   // after it
        l.movimento(4, "CHEQUE", maio.addDays(2), 8.0, 0.0, 8);
        l.movimento(5, "CHEQUE", maio.addDays(3), 9.0, 0.0, QVariant());
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        QCOMPARE(r.aplica({"01/05/2024", "31/05/2024"}).total, blank14("117,00"));
        dataset::Query &q = l.dm->qrresumoformas();
        QVERIFY(q.locate("forma", "DINHEIRO"));
        QCOMPARE(detalhe(*l.dm), QStringList({"1001 Vendas"}));
        QVERIFY(q.locate("forma", "CHEQUE"));
        QCOMPARE(detalhe(*l.dm), QStringList({"1004 INDEFINIDO", "1005 INDEFINIDO"}));
        l.dm->shopTable("tblpdv1")->first();
        QCOMPARE(l.dm->shopTable("tblpdv1")->fieldByName("entrada").displayText(), blank14("8,00"));
    }

    // A one-day period lists only that day's movements of each form, and they add up to its summary row.
    // The movements are read once per Apply, and not again when the summary is walked and comes back
    // (as an export does).
    void oneDayDetailAddsUpToItsRow_data() { testdb::addEngineRows(); }
    void oneDayDetailAddsUpToItsRow() {
        QFETCH(QString, engine);
        Loja l(engine);
        const QDate dia = maio.addDays(9);
        l.movimento(1, "DINHEIRO", dia, 100.0, 0.0);
        l.movimento(2, "DINHEIRO", dia, 0.0, 30.5, 21);
        l.movimento(3, "DINHEIRO", dia.addDays(-1), 7.0, 0.0);
        l.movimento(4, "DINHEIRO", dia.addDays(-300), 9.0, 0.0);
        l.movimento(5, "DINHEIRO", dia.addDays(1), 11.0, 0.0);
        l.movimento(6, "PIX", dia, 12.25, QVariant());
        l.movimento(7, "PIX", dia.addDays(-1), 13.0, 0.0);
        l.movimento(8, "CHEQUE", dia.addDays(-2), 14.0, 0.0); // no movement on the day: no row
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        const QString d = dia.toString("dd/MM/yyyy");
        QCOMPARE(r.aplica({d, d}).total, blank14("81,75"));
        dataset::Query &q = l.dm->qrresumoformas();
        dataset::Table &pdv1 = *l.dm->shopTable("tblpdv1");
        const QMap<QString, QStringList> doDia{{"DINHEIRO", {"1001 Vendas", "1002 SANGRIA"}},
                                               {"PIX", {"1006 Vendas"}}};
        QStringList formas;
        for (q.first(); !q.eof(); q.next()) {
            const QString forma = q.fieldByName("forma").asString();
            formas << forma;
            QCOMPARE(detalhe(*l.dm), doDia.value(forma));
            double entrada = 0, saida = 0;
            for (pdv1.first(); !pdv1.eof(); pdv1.next()) {
                QCOMPARE(pdv1.fieldByName("data").asDate(), dia);
                entrada += valortexto(pdv1.fieldByName("entrada").displayText());
                saida += valortexto(pdv1.fieldByName("saida").displayText());
            }
            QCOMPARE(formata2(entrada), q.fieldByName("entrada").displayText());
            QCOMPARE(formata2(saida), q.fieldByName("saida").displayText());
        }
        QCOMPARE(formas, QStringList({"DINHEIRO", "PIX"}));

        // Apply again: the movements closed, then read once (each close and read is a generation). Then a
        // walk of the summary that comes back reads none.
        const quint64 lidas = pdv1.generation();
        r.aplica({d, d});
        QCOMPARE(pdv1.generation(), lidas + 2);
        q.disableControls();
        for (q.first(); !q.eof(); q.next()) {
        }
        q.first();
        q.enableControls();
        QCOMPARE(pdv1.generation(), lidas + 2);
        QCOMPARE(detalhe(*l.dm), doDia.value("DINHEIRO"));
    }

    // The forms in the order SQLite groups them, the empty (null) form first and a blank one apart from
    // it; the empty form's row lists its movements like any other (null matches null).
    void emptyFormFirstWithItsMovements_data() { testdb::addEngineRows(); }
    void emptyFormFirstWithItsMovements() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.movimento(1, "PIX", maio, 1.0, 0.0);
        l.movimento(2, QVariant(), maio.addDays(2), 2.0, 0.0, 5);
        l.movimento(3, "Cheque", maio.addDays(3), 3.0, 0.0);
        l.movimento(4, "", maio.addDays(4), 4.0, 0.0);
        l.movimento(5, "CHEQUE", maio.addDays(5), 5.0, 0.0);
        l.movimento(6, QVariant(), maio.addDays(-3), 6.0, 0.0, 21);
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        r.aplica({"01/05/2024", "31/05/2024"});
        dataset::Query &q = l.dm->qrresumoformas();
        QStringList formas;
        for (q.first(); !q.eof(); q.next())
            formas << (q.fieldByName("forma").isNull() ? QStringLiteral("<null>")
                                                       : q.fieldByName("forma").asString());
        QCOMPARE(formas, QStringList({"<null>", "", "CHEQUE", "Cheque", "PIX"}));
        q.first();
        QCOMPARE(detalhe(*l.dm), QStringList({"1002 SUPRIMENTO"}));
        q.next();
        QCOMPARE(detalhe(*l.dm), QStringList({"1004 Vendas"}));
    }

    void unconvertibleDateKeepsThePreviousResult_data() { testdb::addEngineRows(); }
    void unconvertibleDateKeepsThePreviousResult() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.movimento(1, "DINHEIRO", maio, 100.0, 0.0);
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        r.aplica({"01/05/2024", "31/05/2024"});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, r.aplica({"01/05/2024", "31/02/2024"}).total);
        QCOMPARE(resumo(*l.dm), QStringList({"DINHEIRO 100,00 0,00 100,00"}));
    }

    // Before any Apply: the frame, no rows, an empty total, on one page.
    void listingBeforeApply() {
        Loja l("sqlite");
        l.dm->shopTable("tblsistema")->open();
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        const report::Document doc =
            report::paginate(formas::listagem(*l.dm, {"01/05/2024", "31/05/2024"}, {""}),
                             QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.findText(0, "Resumo de venda por formas de pagamento"));
        QVERIFY(doc.findText(0, "Do período de 01/05/2024 a 31/05/2024"));
        QVERIFY(doc.findText(0, "Total R$"));
        QVERIFY(!doc.findText(0, "0,00")); // the design text is replaced by the (empty) total
    }

    // A long summary: the header with its growing page number on every page, the total once at the end,
    // and a PDF whose text holds the title, the period and the total.
    void longListing() {
        Loja l("sqlite");
        l.shop->execute(
            "INSERT INTO sistema (codigo, fantasia, razao, cidade) VALUES (1, 'CASA DO CONSTRUTOR', "
            "'Casa do Construtor Ltda', 'Campinas')");
        l.dm->shopTable("tblsistema")->open();
        for (int i = 0; i < 120; ++i)
            l.movimento(i, qPrintable(QStringLiteral("FORMA %1").arg(i, 3, 10, QLatin1Char('0'))), maio, 10.0,
                        1.0);
        formas::preparaObjetos(*l.dm);
        formas::ResumoFormas r(*l.dm);
        const QString total = r.aplica({"01/05/2024", "31/05/2024"}).total;
        QCOMPARE(total, blank14("1.080,00"));
        report::Layout layout = formas::listagem(*l.dm, {"01/05/2024", "31/05/2024"}, {total});
        const report::Document doc = report::paginate(layout, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QVERIFY(doc.pageCount() >= 3);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QVERIFY(doc.findText(p, "CASA DO CONSTRUTOR"));
            QVERIFY(doc.findText(p, "Forma de Pagamento"));
            const report::Item *number = doc.findText(p, QString::number(p + 1));
            QVERIFY2(number, qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QCOMPARE(doc.findText(p, total) != nullptr, p == doc.pageCount() - 1);
        }
        // Rows stay above the bottom margin.
        for (const report::Page &page : doc.pages)
            for (const report::Item &item : page.items)
                QVERIFY(item.rect.bottom() <= 297 - 10 + 1e-6);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("Tqrresumoformas.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString text = textoDoPdf(pdf);
        QVERIFY2(text.contains("Resumo de venda por formas de pagamento"), qPrintable(text.left(400)));
        QVERIFY(text.contains("Do período de 01/05/2024 a 31/05/2024"));
        QVERIFY(text.contains("1.080,00"));
        QVERIFY(text.contains("FORMA 119"));
    }
};

QTEST_MAIN(TestResumoFormas)
#include "test_resumoformas.moc"
