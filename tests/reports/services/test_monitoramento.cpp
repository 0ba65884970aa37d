// The event monitoring on both engines: the period on the event's date and time (the final day whole),
// the client and attendant filters (the attendant of the attendance), an event without an attendance
// dropped, a code that is no number refused, the counts of events and attendances; and the listing's
// title line, columns and counts.
#include "reports/services/listamonitoramento.h"
#include "reports/services/monitoramento.h"

#include "lojadb.h"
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

struct Evento {
    int numero;
    QDateTime data;
    int cliente, tipo;
    int atendente; // 0: no attendance
    int clienteAtendimento;
};

// Event 3 has no attendance; 4 starts the day after the period, 5 ends the day before it; 6 was
// attended by Bia, its attendance's own code column holding 5 (Ana's code).
// clang-format off
const Evento eventos[] = {
    {1, {{2024, 5, 2},  {9, 0}},        1, 1, 5, 1},
    {2, {{2024, 5, 31}, {10, 30}},      2, 2, 6, 2},
    {3, {{2024, 5, 15}, {8, 0}},        1, 1, 0, 0},
    {4, {{2024, 6, 1},  {0, 0}},        1, 1, 5, 1},
    {5, {{2024, 4, 30}, {23, 59, 59}},  1, 1, 5, 1},
    {6, {{2024, 5, 20}, {14, 0}},       1, 2, 6, 5},
};
// clang-format on

struct Loja : LojaDb {
    explicit Loja(const QString &engine) : LojaDb(engine) {
        instala();
        shop->executeScript("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'AUTO CENTER MODELO');"
                            "INSERT INTO cliente (codigo, nome, endereco, numero, bairro, cidade, uf) VALUES "
                            "(1, 'Cliente Um', 'Rua das Flores', '120', 'Centro', 'Campinas', 'SP');"
                            "INSERT INTO cliente (codigo, nome) VALUES (2, 'Cliente Dois');"
                            "INSERT INTO funcion (codigo, nome) VALUES (5, 'Ana');"
                            "INSERT INTO funcion (codigo, nome) VALUES (6, 'Bia');"
                            "INSERT INTO ceventos (codigo, descricao) VALUES (1, 'Revisão');"
                            "INSERT INTO ceventos (codigo, descricao) VALUES (2, 'Aniversário');");
        for (const Evento &e : eventos) {
            shop->execute("INSERT INTO eventos (numero, data, codigo, evento, codigo_evento, status) "
                          "VALUES (?, ?, ?, 'A', ?, 0)",
                          {e.numero, e.data, e.cliente, e.tipo});
            if (e.atendente)
                shop->execute("INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {e.numero, QStringLiteral("Atendimento %1").arg(e.numero), e.data.addDays(1),
                               e.atendente, e.clienteAtendimento});
        }
    }
};

QStringList numeros(Tdm &dm) {
    return linhasDe(dm.qrmonitoramento(), {"numero"});
}

} // namespace

class TestMonitoramento : public QObject {
    Q_OBJECT
private slots:
    void filters_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("dti");
        QTest::addColumn<QString>("dtf");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("atendente");
        QTest::addColumn<QStringList>("listados");
        for (const char *engine : {"sqlite", "postgres"}) {
            auto row = [engine](const char *nome) -> QTestData & {
                return QTest::addRow("%s: %s", engine, nome) << engine;
            };
            // The event at 31/05 10:30 counts for a period ending 31/05; the one at 01/06 00:00 does not.
            row("month") << "01/05/2024"
                         << "31/05/2024"
                         << ""
                         << "" << QStringList{"1", "2", "6"};
            row("the final day whole") << "31/05/2024"
                                       << "31/05/2024"
                                       << ""
                                       << "" << QStringList{"2"};
            row("opening period") << "01/01/1800"
                                  << "31/12/2099"
                                  << ""
                                  << "" << QStringList{"1", "2", "4", "5", "6"};
            row("client") << "01/05/2024"
                          << "31/05/2024"
                          << "1"
                          << "" << QStringList{"1", "6"};
            // The attendant of the attendance (eventos1.funcion), not the attendance's other code column.
            row("attendant") << "01/05/2024"
                             << "31/05/2024"
                             << ""
                             << "5" << QStringList{"1"};
            row("client and attendant") << "01/05/2024"
                                        << "31/05/2024"
                                        << "2"
                                        << "6" << QStringList{"2"};
            row("last day of the calendar") << "01/06/2024"
                                            << "31/12/9999"
                                            << ""
                                            << "" << QStringList{"4"};
        }
    }
    void filters() {
        QFETCH(QString, engine);
        QFETCH(QString, dti);
        QFETCH(QString, dtf);
        QFETCH(QString, cliente);
        QFETCH(QString, atendente);
        QFETCH(QStringList, listados);
        if (engine == QLatin1String("postgres") && qEnvironmentVariable("RELATORIOS_SEM_PG") == "1")
            QSKIP("PostgreSQL left out");
        Loja l(engine);
        monitoramento::Monitoramento(*l.dm).aplica({dti, dtf, cliente, atendente});
        QCOMPARE(numeros(*l.dm), listados);
    }

    // A row as the grid shows it: the event, its client's address, the attendance and its attendant.
    void rowFields_data() { testdb::addEngineRows(); }
    void rowFields() {
        QFETCH(QString, engine);
        Loja l(engine);
        monitoramento::Monitoramento(*l.dm).aplica({"01/05/2024", "31/05/2024", "1", "5"});
        dataset::Query &q = l.dm->qrmonitoramento();
        QStringList campos;
        for (const char *c : {"numero", "data", "codigo", "nome", "evento", "codigo_evento", "descevento",
                              "status", "descricao", "data_execucao", "funcion", "nomefunc", "endereco",
                              "nro", "bairro", "cidade", "uf"})
            campos << q.fieldByName(c).displayText();
        QCOMPARE(campos, QStringList({"1", "02/05/2024 09:00:00", "1", "Cliente Um", "A", "1", "Revisão", "0",
                                      "Atendimento 1", "03/05/2024 09:00:00", "5", "Ana", "Rua das Flores",
                                      "120", "Centro", "Campinas", "SP"}));
    }

    // A code that is no whole number is refused before the list changes.
    void codesThatAreNoNumbers_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("atendente");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("client") << "1 OR 1=1"
                                << ""
                                << "edtcodigo" << mensagens::cliente;
        QTest::newRow("attendant") << ""
                                   << "99999999999"
                                   << "edtvendedor" << mensagens::vendedor;
    }
    void codesThatAreNoNumbers() {
        QFETCH(QString, cliente);
        QFETCH(QString, atendente);
        QFETCH(QString, controle);
        QFETCH(QString, mensagem);
        Loja l("sqlite");
        monitoramento::Monitoramento m(*l.dm);
        m.aplica({"01/05/2024", "31/05/2024", "", ""});
        try {
            m.aplica({"01/05/2024", "31/05/2024", cliente, atendente});
            QFAIL("not refused");
        } catch (const FiltroRecusado &e) {
            QCOMPARE(e.controle, controle);
            QCOMPARE(e.mensagem(), mensagem);
        }
        QCOMPARE(numeros(*l.dm), QStringList({"1", "2", "6"}));
    }

    // The listing: the monitoring header's title line with the period, the column titles, one row per
    // event with its attendant side by side with the name.
    void listing() {
        Loja l("sqlite");
        l.dm->shopTable("tblsistema")->open();
        const monitoramento::Filtro f{"01/05/2024", "31/05/2024", "", ""};
        monitoramento::Monitoramento(*l.dm).aplica(f);
        const report::Document doc =
            report::paginate(monitoramento::listagem(*l.dm, f), QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 1);
        for (const char *texto :
             {"AUTO CENTER MODELO", "Relação de monitoramento - Do periodp de 01/05/2024 a 31/05/2024",
              "Data:", "03/06/2024", "Data / Hora", "Descrição do Evento", "Atendimento", "Atendente",
              "Observação do atendimento", "31/05/2024 10:30:00", "Aniversário", "Bia", "Atendimento 6"})
            QVERIFY2(doc.findText(0, QString::fromUtf8(texto)), texto);
        QVERIFY(!doc.findText(0, "Atendimento 3")); // no attendance: not listed
        const report::Item *codigo = doc.findText(0, "6"), *nome = doc.findText(0, "Bia");
        QVERIFY(codigo && nome);
        QCOMPARE(codigo->rect.top(), nome->rect.top());
        QVERIFY(codigo->rect.right() <= nome->rect.left());
    }

    // The rows counted: the events once each (event 2 attended twice has two rows) and the attendances;
    // nothing while the query is closed. The listing's summary prints both.
    void counts_data() { testdb::addEngineRows(); }
    void counts() {
        QFETCH(QString, engine);
        Loja l(engine);
        QCOMPARE(monitoramento::contagem(*l.dm).atendimentos, 0);
        l.shop->execute(
            "INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) VALUES (2, 'Retorno', ?, "
            "5, 2)",
            {QDateTime(QDate(2024, 6, 2), QTime(8, 0))});
        l.dm->shopTable("tblsistema")->open();
        const monitoramento::Filtro f{"01/05/2024", "31/05/2024", "", ""};
        monitoramento::Monitoramento(*l.dm).aplica(f);
        QCOMPARE(numeros(*l.dm), QStringList({"1", "2", "2", "6"}));
        const monitoramento::Contagem c = monitoramento::contagem(*l.dm);
        QCOMPARE(c.eventos, 3);
        QCOMPARE(c.atendimentos, 4);

        const report::Document doc =
            report::paginate(monitoramento::listagem(*l.dm, f), QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        QCOMPARE(doc.pageCount(), 1);
        const std::pair<const char *, const char *> resumo[] = {{"Total de eventos:", "3"},
                                                                {"Total de atendimentos:", "4"}};
        double linha = -1;
        for (const auto &[legenda, valor] : resumo) {
            const report::Item *c = doc.findText(0, legenda);
            QVERIFY2(c && c->font.bold, legenda);
            const report::Item *v = aDireitaDe(doc, 0, *c);
            QVERIFY2(v && v->text == valor, legenda);
            // Below the last row, on one line.
            QVERIFY(c->rect.top() > doc.findText(0, "Atendimento 6")->rect.bottom());
            QVERIFY(linha < 0 || c->rect.top() == linha);
            linha = c->rect.top();
        }

        const QString pdf = l.dir.filePath("monitoramento.pdf");
        QVERIFY(report::writePdf(doc, pdf));
        const QString texto = textoDoPdf(pdf);
        QVERIFY2(
            texto.contains(QRegularExpression("Total de eventos:\\s+3\\s+Total de atendimentos:\\s+4\\n")),
            qPrintable(texto));
    }
};

QTEST_MAIN(TestMonitoramento)
#include "test_monitoramento.moc"
