// The realized revenues computation on a real shop (SQLite and PostgreSQL): the filters, totals that add
// up the listed receipts, the checker summary, refused filters, one snapshot per Apply, the update of
// zero totals in one transaction, and the opening of one receipt with its details.
#include "lojadb.h"
#include "somenteleitura.h"

#include "base/filtrorecusado.h"
#include "reports/sales/receita.h"
#include "reports/sales/receitas.h"
#include "testdb.h"

#include "base/ufuncoes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace receitas;

namespace {

// A receipt of the fixture. estornado and aprovada: -1 null, 0 false, 1 true; aprovada -2: no cupom8 row.
struct Cupom {
    int numero;
    const char *data;
    int cliente, vendedor;
    const char *terminal;
    int filial;
    double produtos, servicos, encargos, despesas, desconto, arredondamento, total;
    int estornado, aprovada, conferente; // conferente -1: null
};

// clang-format off
const Cupom cupons[] = {
    {1, "2024-05-01", 1, 7, "CAIXA 01",     1, 100, 0,   0, 0, 10,   0.5,  89.5, 0,  1,  5},
    {2, "2024-05-10", 2, 8, "CAIXA D'ÁGUA", 2, 50,  20,  5, 2, 1.25, 0.25, 75.5, -1, 1,  -1},
    {3, "2024-05-20", 1, 7, "CAIXA 01",     1, 30,  0,   0, 0, 0,    0,    30,   1,  0,  6},
    {4, "2024-05-31", 3, 8, "CAIXA 02",     2, 40,  2.5, 0, 0, 0,    0,    42.5, 0,  -2, -1},
    {5, "2024-06-01", 1, 7, "CAIXA 01",     1, 1000, 0,  0, 0, 0,    0,    1000, 0,  1,  5},
    {6, "2024-04-30", 1, 7, "CAIXA 01",     1, 1000, 0,  0, 0, 0,    0,    1000, 1,  -2, -1},
    {7, "2024-05-15", 2, 7, "CAIXA 02",     1, 20,  0,   0, 0, 0,    0,    20,   1,  1,  5},
    {8, "2024-05-16", 3, 8, "CAIXA 01",     2, 12,  0,   0, 0, 0,    0,    12,   -1, -1, 6},
};
// clang-format on

QVariant tri(int v) {
    return v < 0 ? QVariant() : QVariant(v == 1);
}

struct Loja : LojaDb {
    using LojaDb::LojaDb;

    void insere(const Cupom &c) {
        shop->execute(
            "INSERT INTO cupom (numero, data, codigo, vendedor, terminal, filial_geradora_da_receita, "
            "produtos, servicos, encargos, despesas, desconto, arredondamento, total, estornado) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {c.numero, QDate::fromString(c.data, Qt::ISODate), c.cliente, c.vendedor,
             QString::fromUtf8(c.terminal), c.filial, c.produtos, c.servicos, c.encargos, c.despesas,
             c.desconto, c.arredondamento, c.total, tri(c.estornado)});
        if (c.aprovada != -2)
            shop->execute(
                "INSERT INTO cupom8 (numero, Conferencia_Aprovada, Conferente) VALUES (?, ?, ?)",
                {c.numero, tri(c.aprovada), c.conferente < 0 ? QVariant() : QVariant(c.conferente)});
    }
    void preenche() {
        for (const Cupom &c : cupons)
            insere(c);
        shop->executeScript("INSERT INTO funcion (codigo, nome) VALUES (5, 'Ana'); "
                            "INSERT INTO funcion (codigo, nome) VALUES (6, 'Bia'); "
                            "INSERT INTO cliente (codigo, nome) VALUES (1, 'Cliente Um');");
    }
    double valor(const char *sql) {
        auto c = shop->query(sql);
        return c->next() && !c->isNull(0) ? c->floatValue(0) : -1;
    }
};

Filtro maio() {
    Filtro f;
    f.dti = QStringLiteral("01/05/2024");
    f.dtf = QStringLiteral("31/05/2024");
    return f;
}

QList<int> listados(Tdm &dm) {
    QList<int> n;
    dataset::Query &q = dm.qrreceitas();
    for (q.first(); !q.eof(); q.next())
        n << int(q.fieldByName("numero").asInteger());
    std::sort(n.begin(), n.end());
    return n;
}

// What the total edits must show for the listed rows of qrreceitas, read from the rows themselves.
Totais somaDaLista(Tdm &dm, Conferencia conferencia) {
    dataset::Query &q = dm.qrreceitas();
    auto v = [&](const char *f) { return q.fieldByName(f).asFloat(); };
    double p = 0, s = 0, d = 0, e = 0, x = 0, t = 0, vlcancelada = 0, conferidas = 0;
    int n = 0, canceladas = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++n;
        p += v("produtos"), s += v("servicos"), d += v("desconto") + v("arredondamento");
        e += v("encargos"), x += v("despesas"), t += v("total");
        if (q.fieldByName("estornado").asBoolean())
            ++canceladas, vlcancelada += v("total");
        if (conferencia == Conferencia::Conferido && !q.fieldByName("Conferente").isNull())
            ++conferidas;
    }
    // Under "Conferido" every listed receipt is approved: the summary holds all of their value.
    const double vlconferido = conferencia == Conferencia::Conferido ? t : 0;
    Totais r;
    r.receitas = QString::number(n);
    r.produtos = formata2(p), r.servicos = formata2(s), r.descontos = formata2(d);
    r.encargos = formata2(e), r.despesas = formata2(x), r.total = formata2(t);
    r.conferencias = QString::number(conferidas), r.vlconferido = formata2(vlconferido);
    r.naoconferidas = QString::number(n - conferidas), r.vlnaoconferido = formata2(t - vlconferido);
    r.cancelado = QString::number(canceladas), r.vlcancelada = formata2(vlcancelada);
    r.ativa = QString::number(n - canceladas), r.vlativa = formata2(t - vlcancelada);
    return r;
}

void comparaTotais(const Totais &a, const Totais &b) {
    const std::pair<const char *, QString Totais::*> campos[] = {
        {"receitas", &Totais::receitas},
        {"produtos", &Totais::produtos},
        {"servicos", &Totais::servicos},
        {"descontos", &Totais::descontos},
        {"encargos", &Totais::encargos},
        {"despesas", &Totais::despesas},
        {"total", &Totais::total},
        {"conferencias", &Totais::conferencias},
        {"vlconferido", &Totais::vlconferido},
        {"naoconferidas", &Totais::naoconferidas},
        {"vlnaoconferido", &Totais::vlnaoconferido},
        {"cancelado", &Totais::cancelado},
        {"vlcancelada", &Totais::vlcancelada},
        {"ativa", &Totais::ativa},
        {"vlativa", &Totais::vlativa},
    };
    for (const auto &[nome, campo] : campos)
        QVERIFY2(a.*campo == b.*campo,
                 qPrintable(QString("%1: '%2' em vez de '%3'").arg(nome, a.*campo, b.*campo)));
}

QStringList motores() {
    QStringList m{QStringLiteral("sqlite")};
    if (qEnvironmentVariable("RELATORIOS_SEM_PG") != QLatin1String("1"))
        m << QStringLiteral("postgres");
    return m;
}

// The filter of a case, over the fixture's period.
struct Caso {
    const char *nome;
    Conferencia conferencia;
    Cancelamento cancelamento;
    const char *cliente, *vendedor, *terminal, *filial;
    QList<int> esperados;
};

// A filter value refused before any query, and the alert (or the engine-style error) it gives.
struct Recusa {
    const char *caso;
    QString Filtro::*campo;
    const char *texto, *mensagem, *edit; // edit "": not an alert
};
// clang-format off
const Recusa recusas[] = {
    {"cliente",               &Filtro::codigo,   "12a",        "O cliente solicitado não foi encontrado !",  "edtcodigo"},
    {"cliente que seria SQL", &Filtro::codigo,   "1 or 1=1",   "O cliente solicitado não foi encontrado !",  "edtcodigo"},
    {"vendedor",              &Filtro::vendedor, "x",          "O vendedor solicitado não foi encontrado !", "edtvendedor"},
    {"filial",                &Filtro::filial,   "1;",         "A filial informada não é um número !",       "edtfilial"},
    {"data inicial",          &Filtro::dti,      "31/02/2024", "'31/02/2024' não é uma data válida",         ""},
    {"data final vazia",      &Filtro::dtf,      "  /  /    ", "'  /  /    ' não é uma data válida",         ""},
};
// clang-format on

} // namespace

Q_DECLARE_METATYPE(Caso)

class TestReceitas : public QObject {
    Q_OBJECT
private slots:
    void filters_data() {
        using C = Conferencia;
        using E = Cancelamento;
        // clang-format off
        const Caso casos[] = {
            {"tudo",                         C::Tudo,         E::Tudo,       "",  "",  "",             "",  {1, 2, 3, 4, 7, 8}},
            {"conferido",                    C::Conferido,    E::Tudo,       "",  "",  "",             "",  {1, 2, 7}},
            // The receipt never sent to checking (4) is listed and counted.
            {"nao conferido",                C::NaoConferido, E::Tudo,       "",  "",  "",             "",  {3, 4, 8}},
            {"ativas",                       C::Tudo,         E::Ativas,     "",  "",  "",             "",  {1, 2, 4, 8}},
            {"canceladas",                   C::Tudo,         E::Canceladas, "",  "",  "",             "",  {3, 7}},
            {"conferido e canceladas",       C::Conferido,    E::Canceladas, "",  "",  "",             "",  {7}},
            {"cliente",                      C::Tudo,         E::Tudo,       "1", "",  "",             "",  {1, 3}},
            {"vendedor",                     C::Tudo,         E::Tudo,       "",  "8", "",             "",  {2, 4, 8}},
            {"filial",                       C::Tudo,         E::Tudo,       "",  "",  "",             "2", {2, 4, 8}},
            {"terminal com aspas",           C::Tudo,         E::Tudo,       "",  "",  "CAIXA D'ÁGUA", "",  {2}},
            {"terminal que seria SQL",       C::Tudo,         E::Tudo,       "",  "",  "x' OR '1'='1", "",  {}},
            {"nao conferido, ativas, cliente", C::NaoConferido, E::Ativas,   "3", "",  "",             "",  {4, 8}},
        };
        // clang-format on
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Caso>("caso");
        for (const QString &m : motores())
            for (const Caso &c : casos)
                QTest::newRow(qPrintable(m + ": " + c.nome)) << m << c;
    }
    void filters() {
        QFETCH(QString, engine);
        QFETCH(Caso, caso);
        Loja l(engine);
        l.preenche();
        Filtro f = maio();
        f.conferencia = caso.conferencia;
        f.cancelamento = caso.cancelamento;
        f.codigo = caso.cliente;
        f.vendedor = caso.vendedor;
        f.terminal = QString::fromUtf8(caso.terminal);
        f.filial = caso.filial;
        Receitas r(*l.dm, *l.dms);
        const Totais t = r.aplica(f);
        QCOMPARE(listados(*l.dm), caso.esperados);
        comparaTotais(t, somaDaLista(*l.dm, caso.conferencia));
        if (caso.cancelamento == Cancelamento::Canceladas)
            QCOMPARE(t.ativa + t.vlativa, "0" + formata2(0));
        if (caso.cancelamento == Cancelamento::Ativas)
            QCOMPARE(t.cancelado + t.vlcancelada, "0" + formata2(0));
        QCOMPARE(l.dms->tblresumoconferente().recordCount() > 0, caso.conferencia == Conferencia::Conferido);
    }

    // "Conferido": one row per checker; the approved group without a checker has an empty code and name,
    // its total and no quantity, and does not count as checked.
    // How the list tells a receipt apart: a cancelled one is cancelled whatever its checking says; an
    // approved one that is not cancelled is approved; null flags and a missing checking record are neither.
    void listedReceiptsClassified_data() { testdb::addEngineRows(); }
    void listedReceiptsClassified() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.preenche();
        Receitas(*l.dm, *l.dms).aplica(maio());
        std::map<int, Situacao> vistas;
        dataset::Query &q = l.dm->qrreceitas();
        for (q.first(); !q.eof(); q.next())
            vistas[int(q.fieldByName("numero").asInteger())] = situacao(q);
        const std::map<int, Situacao> esperadas{{1, Situacao::Aprovada},  {2, Situacao::Aprovada},
                                                {3, Situacao::Cancelada}, {4, Situacao::Normal},
                                                {7, Situacao::Cancelada}, {8, Situacao::Normal}};
        QVERIFY(vistas == esperadas);
    }

    void checkerSummary_data() { testdb::addEngineRows(); }
    void checkerSummary() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.preenche();
        Filtro f = maio();
        f.conferencia = Conferencia::Conferido;
        const Totais t = Receitas(*l.dm, *l.dms).aplica(f);
        dataset::MemTable &resumo = l.dms->tblresumoconferente();
        std::map<QString, QStringList> linhas; // codigo → nome, total, qtde (as shown)
        for (resumo.first(); !resumo.eof(); resumo.next()) {
            auto texto = [&](const char *c) { return resumo.fieldByName(c).displayText(); };
            linhas[texto("codigo")] = {texto("nome"), texto("total"), texto("qtde")};
        }
        const std::map<QString, QStringList> esperadas{{"5", {"Ana", "109,5", "2"}}, {"", {"", "75,5", ""}}};
        QCOMPARE(linhas, esperadas);
        QCOMPARE(t.conferencias, "2");
        QCOMPARE(t.naoconferidas, "1");
        QCOMPARE(t.vlconferido, formata2(185));
        // The list's lookups: client and checker names.
        dataset::Query &q = l.dm->qrreceitas();
        QVERIFY(q.locate("numero", 1));
        QCOMPARE(q.fieldByName("nome").displayText(), "Cliente Um");
        QCOMPARE(q.fieldByName("nome_conferente").displayText(), "Ana");
    }

    // A checker's total is money summed exactly: twenty receipts of 4,02 add up, in binary, to
    // 80,3999999999999; the column shows 80,4, the sum of their cents.
    void checkerSummaryAddsExactly_data() { testdb::addEngineRows(); }
    void checkerSummaryAddsExactly() {
        QFETCH(QString, engine);
        Loja l(engine);
        for (int n = 1; n <= 20; ++n)
            l.insere({n, "2024-05-02", 1, 7, "CAIXA 01", 1, 4.02, 0, 0, 0, 0, 0, 4.02, 0, 1, 5});
        Filtro f = maio();
        f.conferencia = Conferencia::Conferido;
        const Totais t = Receitas(*l.dm, *l.dms).aplica(f);
        dataset::MemTable &resumo = l.dms->tblresumoconferente();
        QCOMPARE(resumo.recordCount(), 1);
        resumo.first();
        QCOMPARE(resumo.fieldByName("total").displayText(), QStringLiteral("80,4"));
        QCOMPARE(t.vlconferido, formata2(80.4));
    }

    // "Descontos R$" is the sum of the discounts plus the sum of the roundings; each row's general
    // discount the same for the receipt. Two half cents round to nothing apart and to a cent together.
    void discounts_data() { testdb::addEngineRows(); }
    void discounts() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.insere({1, "2024-05-02", 1, 7, "A", 1, 100, 0, 0, 0, 10, 0.5, 89.5, 0, -2, -1});
        l.insere({2, "2024-05-03", 1, 7, "A", 1, 10, 0, 0, 0, 0.005, 0.005, 9.99, 0, -2, -1});
        const Totais t = Receitas(*l.dm, *l.dms).aplica(maio());
        QCOMPARE(t.descontos, formata2(10.51));
        dataset::Query &q = l.dm->qrreceitas();
        const std::pair<int, double> porReceita[] = {{1, 10.5}, {2, 0.01}};
        for (const auto &[numero, geral] : porReceita) {
            QVERIFY(q.locate("numero", numero));
            QCOMPARE(q.fieldByName("descontos_geral").displayText(), formata2(geral));
        }
        QCOMPARE(q.fieldByName("desconto").displayText(), formata2(0));
    }

    // A refused filter stops Apply before any query (so one engine tells): the list and the work query
    // stay as they were.
    void refusedFilter_data() {
        QTest::addColumn<int>("i");
        for (int i = 0; i < int(std::size(recusas)); ++i)
            QTest::newRow(recusas[i].caso) << i;
    }
    void refusedFilter() {
        QFETCH(int, i);
        const Recusa &recusa = recusas[i];
        const QString mensagem = QString::fromUtf8(recusa.mensagem);
        Loja l(QStringLiteral("sqlite"));
        l.preenche();
        Receitas r(*l.dm, *l.dms);
        const Totais antes = r.aplica(maio());
        dataset::Query &lista = l.dm->qrreceitas();
        const quint64 geracaoLista = lista.generation(), geracaoQru = l.dm->qru().generation();
        const std::string sqlAntes = lista.sql();

        Filtro f = maio();
        f.*recusa.campo = QString::fromUtf8(recusa.texto);
        try {
            r.aplica(f);
            QFAIL("aplica aceitou o filtro");
        } catch (const FiltroRecusado &e) {
            QCOMPARE(QString::fromStdString(e.what()), mensagem);
            QCOMPARE(e.controle, QString::fromLatin1(recusa.edit));
        } catch (const std::runtime_error &e) {
            QVERIFY(!*recusa.edit);
            QCOMPARE(QString::fromStdString(e.what()), mensagem);
        }
        QCOMPARE(lista.generation(), geracaoLista);
        QCOMPARE(l.dm->qru().generation(), geracaoQru);
        QCOMPARE(lista.sql(), sqlAntes);
        QCOMPARE(lista.recordCount(), antes.receitas.toInt());
    }

    // Another program inserts receipts of the period between the list and the totals: the totals and
    // counts still add up the listed rows; the next Apply sees the new receipts.
    void consistency_data() { testdb::addEngineRows(); }
    void consistency() {
        QFETCH(QString, engine);
        Loja l(engine);
        // The point of sale writes beside a report in WAL mode (in the default journal it would wait for us).
        if (engine == QLatin1String("sqlite"))
            l.shop->executeScript("PRAGMA journal_mode=WAL");
        l.preenche();
        Receitas r(*l.dm, *l.dms);
        int proximo = 100;
        r.depoisDaLista = [&] {
            l.insere({++proximo, "2024-05-05", 1, 7, "CAIXA 01", 1, 10, 0, 0, 0, 1, 0.5, 8.5, 0, 1, 5});
            l.insere({++proximo, "2024-05-06", 2, 8, "CAIXA 02", 2, 7, 0, 0, 0, 0, 0, 7, 1, -2, -1});
        };
        for (Conferencia c : {Conferencia::Tudo, Conferencia::Conferido, Conferencia::NaoConferido}) {
            Filtro f = maio();
            f.conferencia = c;
            const int antes = int(l.valor("SELECT count(*) FROM cupom"));
            const Totais t = r.aplica(f);
            QCOMPARE(int(l.valor("SELECT count(*) FROM cupom")), antes + 2);
            comparaTotais(t, somaDaLista(*l.dm, c));
        }
        r.depoisDaLista = nullptr;
        QCOMPARE(r.aplica(maio()).receitas, QString::number(6 + 6));
    }

    // Zero totals are recomputed from their parts, each as its money text reads back; other receipts stay.
    void updatesZeroTotals_data() { testdb::addEngineRows(); }
    void updatesZeroTotals() {
        QFETCH(QString, engine);
        Loja l(engine);
        // numero, produtos, servicos, encargos, despesas, desconto, arredondamento, total (NaN: null),
        // expected
        struct Caso {
            int numero;
            double p, s, e, x, d, a, total, esperado;
        };
        const double nulo = std::nan("");
        // clang-format off
        const Caso casos[] = {
            {1, 100,    0,    5,    0,    10,    0.5,  0,     94.5},
            {2, 10,     nulo, nulo, nulo, nulo,  nulo, nulo,  10},
            {3, 70,     0,    0,    0,    0,     0,    50,    50},   // not zero: untouched
            {4, 1,      0,    0,    0,    0,     0,    0.004, 1},    // reads 0,00
            {5, 3,      0,    0,    0,    0,     0,    0.01,  0.01}, // reads 0,01
            {6, 5,      0,    0,    0,    0,     0,    1e9,   1e9},  // its 14 characters read 0; no zero total
            {7, 10.004, 0,    0,    0,    0.006, 0,    0,     9.99}, // parts as shown: 10,00 - 0,01
            {8, 0,      0,    0,    0,    0,     0,    0,     0},    // already what its parts give: not written
            {9, nulo,   nulo, nulo, nulo, nulo,  nulo, nulo,  0},
        };
        // clang-format on
        auto v = [](double x) { return std::isnan(x) ? QVariant() : QVariant(x); };
        for (const Caso &c : casos)
            l.shop->execute(
                "INSERT INTO cupom (numero, data, produtos, servicos, encargos, despesas, desconto, "
                "arredondamento, total) VALUES (?, '2024-05-02', ?, ?, ?, ?, ?, ?, ?)",
                {c.numero, v(c.p), v(c.s), v(c.e), v(c.x), v(c.d), v(c.a), v(c.total)});
        QVERIFY(!l.dm->shopTable("tblcupom")->isActive());
        QCOMPARE(atualizaTotaisZerados(*l.dm), 5);
        for (const Caso &c : casos) {
            const std::string sql = "SELECT total FROM cupom WHERE numero = " + std::to_string(c.numero);
            QCOMPARE(l.valor(sql.c_str()), c.esperado);
        }

        // An open receipt table shows the new total and stays on its receipt.
        l.shop->execute("UPDATE cupom SET total = NULL WHERE numero = 1");
        QVERIFY(receitas::posicionaReceita(*l.dm, "1"));
        dataset::Table &tblcupom = *l.dm->shopTable("tblcupom");
        QVERIFY(tblcupom.fieldByName("total").isNull());
        QCOMPARE(atualizaTotaisZerados(*l.dm), 1);
        QCOMPARE(tblcupom.fieldByName("numero").asInteger(), 1);
        QCOMPARE(tblcupom.fieldByName("total").asFloat(), 94.5);
    }

    // A write refused on the second receipt undoes the first: nothing is half-written, and it is said.
    void updateOfTotalsUndoneOnFailure_data() { testdb::addEngineRows(); }
    void updateOfTotalsUndoneOnFailure() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.shop->execute("INSERT INTO cupom (numero, produtos, total) VALUES (1, 10, 0), (2, 20, NULL)");
        if (engine == QLatin1String("sqlite"))
            l.shop->executeScript("CREATE TRIGGER recusa BEFORE UPDATE ON cupom WHEN NEW.numero = 2 "
                                  "BEGIN SELECT RAISE(ABORT, 'gravação recusada'); END");
        else
            l.shop->executeScript(
                "CREATE FUNCTION recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF NEW.numero = 2 THEN RAISE EXCEPTION 'gravação recusada'; END IF; "
                "RETURN NEW; END $$; "
                "CREATE TRIGGER recusa BEFORE UPDATE ON cupom FOR EACH ROW EXECUTE FUNCTION recusa()");
        try {
            atualizaTotaisZerados(*l.dm);
            QFAIL("a gravação recusada passou");
        } catch (const sql::Error &e) {
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(m.startsWith("Nenhum total foi atualizado: ") && m.contains("gravação recusada"),
                     e.what());
        }
        QCOMPARE(l.valor("SELECT total FROM cupom WHERE numero = 1"), 0.0);
        QCOMPARE(l.valor("SELECT total FROM cupom WHERE numero = 2"), -1.0); // still null
        QVERIFY(!l.dm->dbdados().connection().inTransaction());
        l.shop->executeScript("DROP TRIGGER recusa" + std::string(engine == "sqlite" ? "" : " ON cupom"));
        QCOMPARE(atualizaTotaisZerados(*l.dm), 2);
    }

    // An account that may only read the shop's folder runs the reports on a shop in WAL mode that no
    // program has open; the zero-totals update then says that it cannot write, and changes nothing.
    void readOnlyShop() {
        Loja l("sqlite");
        l.shop->execute("INSERT INTO cupom (numero, produtos, total) VALUES (1, 10, 0), (2, 20, 20)");
        l.shop->executeScript("PRAGMA journal_mode=WAL");
        l.dm.reset();
        l.shop.reset();
        const QString dados = l.dir.filePath("dados");
        QVERIFY(!QFile::exists(dados + "/loja.db-shm"));
        SomenteLeitura somenteLeitura(dados);
        if (!somenteLeitura.ok())
            QSKIP("esta máquina não deixa o teste tirar a permissão de escrita da pasta");
        // The folder is given back its rights with no file of it open, whatever the outcome.
        struct Fecha {
            Loja &l;
            ~Fecha() { l.dm.reset(); }
        } fecha{l};
        l.dm = std::make_unique<Tdm>(l.dir.path());
        dataset::Table &cupom = *l.dm->shopTable("tblcupom");
        cupom.open();
        QVERIFY(cupom.locate("numero", 2));
        QCOMPARE(cupom.fieldByName("total").asFloat(), 20.0);
        try {
            atualizaTotaisZerados(*l.dm);
            QFAIL("a atualização gravou numa loja somente para leitura");
        } catch (const sql::Error &e) {
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(m.startsWith("Nenhum total foi atualizado: ") && m.contains("permissões desta conta"),
                     e.what());
        }
        cupom.refresh();
        QVERIFY(cupom.locate("numero", 1));
        QCOMPARE(cupom.fieldByName("total").asFloat(), 0.0);
    }

    // Opening a receipt positions the receipt table; its items, payments and services follow it.
    void opensAReceipt_data() { testdb::addEngineRows(); }
    void opensAReceipt() {
        QFETCH(QString, engine);
        Loja l(engine);
        for (int n : {1, 2}) {
            l.insere({n, "2024-05-02", 1, 7, "A", 1, 10, 0, 0, 0, 0, 0, 10, 0, -2, -1});
            for (int i = 0; i < n; ++i) {
                l.shop->execute("INSERT INTO cupom1 (numero, codigo, qtde, valor) VALUES (?, 1, 1, 10)", {n});
                l.shop->execute("INSERT INTO cupom2 (numero, valor, forma) VALUES (?, 10, 'DINHEIRO')", {n});
                l.shop->execute("INSERT INTO cupom3 (numero, codigo, valor) VALUES (?, 1, 10)", {n});
            }
        }
        Tdm &dm = *l.dm;
        dataset::Table &cupom = *dm.shopTable("tblcupom");
        auto detalhes = [&] {
            QList<int> d;
            for (const char *t : {"tblcupom1", "tblcupom2", "tblcupom3"}) {
                dataset::Table &tb = *dm.shopTable(t);
                for (tb.first(); !tb.eof(); tb.next())
                    if (tb.fieldByName("numero").asInteger() != cupom.fieldByName("numero").asInteger())
                        return QList<int>{-1};
                d << tb.recordCount();
            }
            return d;
        };
        QVERIFY(receitas::posicionaReceita(dm, "2"));
        QCOMPARE(cupom.fieldByName("numero").asInteger(), 2);
        QCOMPARE(detalhes(), QList<int>({2, 2, 2}));
        QVERIFY(cupom.locate("numero", 1));
        QCOMPARE(detalhes(), QList<int>({1, 1, 1}));
        QVERIFY(!receitas::posicionaReceita(dm, "99"));
        QCOMPARE(detalhes(), QList<int>({0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestReceitas)
#include "test_receitas.moc"
