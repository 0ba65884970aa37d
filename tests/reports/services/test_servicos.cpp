// The service list on both engines: the items of the period (cancelled sales too, a sale without a
// service order), the summaries per service and per executor in the order first met, the executor's
// commission (an executor who is no employee earns nothing), the totals, and the listing's pages.
#include "reports/services/listaserv.h"
#include "reports/services/servicos.h"

#include "lojadb.h"
#include "pdftext.h"
#include "testdb.h"

#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "textos.h"

#include <QTest>

namespace {

struct Item {
    int venda;
    QVariant codigo;
    const char *descricao;
    double valor, desconto, vlliquido;
    int funcion;
    double qtde, tempo;
};

// Sale 3 lies before the period; sale 2 is cancelled; only sale 1 has a service order. Executor 9 is no
// employee; Ana has a commission percentage of 2, Bia of 5.
// clang-format off
const Item itens[] = {
    {1, 10, "Troca de óleo", 100,    10, 90,    6, 1, 30},
    {1, 20, "Alinhamento",   50,     0,  100,   5, 2, 20},
    {2, 10, "Troca de óleo", 100,    0,  100,   6, 1, 30},
    {3, 10, "Troca de óleo", 100,    0,  100,   6, 1, 30},
    {4, 12, "Balanceamento", 33.333, 0,  99.99, 9, 3, 15},
};
// clang-format on

struct Loja : LojaDb {
    explicit Loja(const QString &engine) : LojaDb(engine) {
        instala();
        shop->executeScript("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'AUTO CENTER MODELO');"
                            "INSERT INTO cliente (codigo, nome) VALUES (1, 'Cliente Um');"
                            "INSERT INTO funcion (codigo, nome, comissao) VALUES (5, 'Ana', 2);"
                            "INSERT INTO funcion (codigo, nome, comissao) VALUES (6, 'Bia', 5);"
                            "INSERT INTO os (numero, numero_cupom) VALUES (70, 1);");
        const std::pair<int, QDate> vendas[] = {
            {1, {2024, 5, 2}}, {2, {2024, 5, 10}}, {3, {2024, 4, 30}}, {4, {2024, 5, 31}}};
        for (const auto &[numero, data] : vendas)
            shop->execute("INSERT INTO cupom (numero, data, hora, codigo, estornado) VALUES (?, ?, ?, 1, ?)",
                          {numero, data, QTime(10, numero), numero == 2});
        for (const Item &i : itens)
            shop->execute(
                "INSERT INTO cupom3 (numero, codigo, descricao, valor, desconto, vlliquido, funcion, "
                "un, qtde, tempo) VALUES (?, ?, ?, ?, ?, ?, ?, 'UN', ?, ?)",
                {i.venda, i.codigo, QString::fromUtf8(i.descricao), i.valor, i.desconto, i.vlliquido,
                 i.funcion, i.qtde, i.tempo});
    }
};

} // namespace

class TestServicos : public QObject {
    Q_OBJECT
private slots:
    void itemsSummariesAndTotals_data() { testdb::addEngineRows(); }
    void itemsSummariesAndTotals() {
        QFETCH(QString, engine);
        Loja l(engine);
        servicos::Servicos servicos(*l.dm, *l.dms);
        servicos.preparaObjetos();
        const servicos::Totais t = servicos.aplica({"01/05/2024", "31/05/2024"});

        // The cancelled sale is listed; only sale 1 has an order; names come from the registers.
        QCOMPARE(linhasDe(l.dm->qrlistaserv(), {"os", "codigo", "valor", "desconto", "vlliquido",
                                                "funcion_nome", "nome_cli", "data"}),
                 QStringList({"70|10|100,00|10,00|90,00|Bia|Cliente Um|02/05/2024",
                              "70|20|50,00|0,00|100,00|Ana|Cliente Um|02/05/2024",
                              "|10|100,00|0,00|100,00|Bia|Cliente Um|10/05/2024",
                              "|12|33,33|0,00|99,99||Cliente Um|31/05/2024"}));

        // Per service and per executor in the order first met; values as shown (3 × 33,33, not 100,00).
        QCOMPARE(linhasDe(l.dms->tblresumomo(), {"codigo", "descricao", "un", "valor", "qtde", "tempo"}),
                 QStringList({"10|Troca de óleo|UN|200,00|2,00|60,00", "20|Alinhamento|UN|100,00|2,00|20,00",
                              "12|Balanceamento|UN|99,99|3,00|15,00"}));
        // Bia 5 % of 200,00; Ana 2 % of 100,00; executor 9 is no employee: 0,00 (not another's rate).
        QCOMPARE(
            linhasDe(l.dms->tblresumomoexecutor(), {"codigo", "nome", "valor", "qtde", "tempo", "comissao"}),
            QStringList({"6|Bia|200,00|2,00|60,00|10,00", "5|Ana|100,00|2,00|20,00|2,00",
                         "9||99,99|3,00|15,00|0,00"}));

        // The 10 % discount: gross 100,00 and net 90,00 give 10,00 of discounts.
        QCOMPARE(t.total, blank14("399,99"));
        QCOMPARE(t.liquido, blank14("389,99"));
        QCOMPARE(t.desconto, blank14("10,00"));

        // A period without services: empty sets and zero totals.
        const servicos::Totais vazio = servicos.aplica({"01/01/2020", "31/01/2020"});
        QVERIFY(l.dm->qrlistaserv().isEmpty());
        QVERIFY(l.dms->tblresumomo().isEmpty());
        QVERIFY(l.dms->tblresumomoexecutor().isEmpty());
        QCOMPARE(vazio.total, blank14("0,00"));
        QCOMPARE(vazio.desconto, blank14("0,00"));
        QCOMPARE(vazio.liquido, blank14("0,00"));
    }

    // A date that does not convert throws before the shown result changes.
    void badDateKeepsTheResult() {
        Loja l("sqlite");
        servicos::Servicos servicos(*l.dm, *l.dms);
        servicos.aplica({"01/05/2024", "31/05/2024"});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, servicos.aplica({"01/05/2024", "31/02/2024"}));
        QCOMPARE(l.dm->qrlistaserv().recordCount(), 4);
        QCOMPARE(l.dms->tblresumomo().recordCount(), 3);
    }

    // The listing: its title with "Emitido em" and the date and time of printing, the period, one row
    // per item, the totals as shown; and the same texts in its PDF.
    void listing() {
        Loja l("sqlite");
        l.dm->shopTable("tblsistema")->open();
        servicos::Servicos servicos(*l.dm, *l.dms);
        const servicos::Totais t = servicos.aplica({"01/05/2024", "31/05/2024"});
        const report::Document doc =
            report::paginate(servicos::listagem(*l.dm, {"01/05/2024", "31/05/2024"}, t),
                             QDateTime(QDate(2024, 6, 3), QTime(9, 15, 42)));
        QCOMPARE(doc.pageCount(), 1);
        for (const char *texto :
             {"AUTO CENTER MODELO", "Lista de Serviços", "Emitido em", "03/06/2024 09:15:42",
              "Do período de 01/05/2024 a 31/05/2024", "Código", "Descrição do Serviço", "un", "Qtde",
              "Valor R$", "Desc. %", "Líquido R$", "Total bruto R$", "Descontos R$", "Balanceamento"})
            QVERIFY2(doc.findText(0, QString::fromUtf8(texto)), texto);
        QCOMPARE(doc.texts(0).filter(QStringLiteral("Troca de óleo")).size(), 2);
        for (const QString &total : {t.total, t.desconto, t.liquido})
            QVERIFY2(doc.findText(0, total), qPrintable(total));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("Tqrlistaserv.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString texto = textoDoPdf(pdf);
        QVERIFY2(texto.contains("Emitido em") && texto.contains("03/06/2024 09:15:42"),
                 qPrintable(texto.left(600)));
        QVERIFY(texto.contains("399,99") && texto.contains("389,99"));
    }
};

QTEST_MAIN(TestServicos)
#include "test_servicos.moc"
