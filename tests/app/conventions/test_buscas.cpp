// The lookups of the code fields on both engines: what a typed code finds, that a filter left by a
// search dialog does not hide the record, and that quotes and signs are only data.
#include "data/buscas.h"
#include "data/schema.h"
#include "testdb.h"

#include <QTest>

#include <map>

namespace {

// A shop with a few registers, and the table objects the lookups use (with their named orders).
struct Shop {
    // db is declared before data because data's initialiser opens db; the tables follow data, and
    // fill runs only once all of them exist, so it can add indexes to prod.
    explicit Shop(std::unique_ptr<testdb::TestDb> test) : db(std::move(test)) { fill(); }
    std::unique_ptr<testdb::TestDb> db;
    dataset::Database data{db->open()};
    // Each table takes the object name the lookups use, the database and its SQL table; qrubusca
    // is the query nomefuncionario reads through.
    dataset::Table cli{"tblcli", data, "cliente"};
    dataset::Table func{"tblfunc", data, "funcion"};
    dataset::Table grupos{"tblgrupos", data, "grupos"};
    dataset::Table prod{"tblprod", data, "produtos"};
    dataset::Query qrubusca{"qrubusca", data};

    void fill() {
        sql::Connection &c = data.connection();
        schema::createShopSchema(c);
        const auto cliente = "INSERT INTO cliente (codigo, nome, cnpj) VALUES (?, ?, ?)";
        c.execute(cliente, {1, "Ana", "12.345.678/0001-90"});
        c.execute(cliente, {2, "Bruno", "98765432000110"});
        // Client 3 has a null cnpj; client 4's cnpj holds quotes, so only a lookup that treats the
        // typed text as data finds Dora by it.
        c.execute(cliente, {3, "Carla", QVariant()});
        c.execute(cliente, {4, "Dora", "x' or '1'='1"});
        const auto funcion = "INSERT INTO funcion (codigo, nome) VALUES (?, ?)";
        c.execute(funcion, {7, "Maria"});
        // Employee 9 has a null name, which the name lookup must answer with empty text.
        c.execute(funcion, {9, QVariant()});
        const auto grupo = "INSERT INTO grupos (codigo, descricao) VALUES (?, ?)";
        // Group 0 exists so that the empty text, which seeks code 0, has a record to find.
        c.execute(grupo, {0, "SEM GRUPO"});
        c.execute(grupo, {5, "FERRAGENS"});
        const auto produto = "INSERT INTO produtos (codigo, ref, barra, descricao) VALUES (?, ?, ?, ?)";
        c.execute(produto, {10, "ABC-1", "7891234567895", "Parafuso"});
        c.execute(produto, {11, "7891234567895X", "111", "Porca"});
        // Named orders ref and barra on prod, each over its single column of the same name; the
        // product test checks which one the table is left in.
        for (const char *index : {"ref", "barra"})
            prod.addIndex({index, {{index}}});
    }
};

// The shop of the current row's engine, built once per engine: the lookups only read it.
std::map<QString, std::unique_ptr<Shop>> shops;
// The engine column of the current row picks the shop: the first row of each engine creates it
// with testdb::fromRow and later rows reuse it, so no test may change its data.
Shop &shopOfRow() {
    QFETCH(QString, engine);
    auto &shop = shops[engine];
    if (!shop)
        shop = std::make_unique<Shop>(testdb::fromRow());
    return *shop;
}

// Leaves a table as a cancelled search dialog does: filtered to no record.
void filterToNothing(dataset::Table &t) {
    // Opened first so the filter applies; -1 matches no inserted code, and the QVERIFY confirms
    // the table shows nothing before the lookup runs.
    t.open();
    t.setFilter(dataset::Filter::equal("codigo", -1));
    t.setFiltered(true);
    QVERIFY(t.isEmpty());
}

// One row per engine and case: the column "engine" (read by testdb::fromRow), the text typed, and what
// it must find (empty: nothing).
using Cases = QList<std::tuple<const char *, QString, QString>>;
void addRows(const Cases &cases) {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // SQLite always runs; PostgreSQL is skipped only when RELATORIOS_SEM_PG is exactly 1. Each
    // case becomes one row per engine, named for example "sqlite: by code".
    QStringList engines{"sqlite"};
    if (qEnvironmentVariable("RELATORIOS_SEM_PG") != "1")
        engines << "postgres";
    for (const QString &engine : engines)
        for (const auto &[name, texto, esperado] : cases)
            QTest::addRow("%s: %s", qPrintable(engine), name) << engine << texto << esperado;
}

QString campo(dataset::Table &t, const char *nome) {
    return t.fieldByName(nome).asString();
}

} // namespace

class TestBuscas : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { shops.clear(); } // the PostgreSQL schemas dropped while the program still runs

    void client_data() {
        addRows({
            {"by code", "1", "Ana"},
            {"by cnpj with punctuation as stored", "12.345.678/0001-90", "Ana"},
            {"a number that is no code, then by cnpj", "98765432000110", "Bruno"},
            {"cnpj without the stored punctuation", "12345678000190", ""},
            {"unknown code", "99", ""},
            {"quotes are data", "x' or '1'='1", "Dora"},
            {"quotes matching nothing", "1' or '1'='1", ""},
        });
    }
    void client() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Shop &shop = shopOfRow();
        filterToNothing(shop.cli);
        // The returned bool must agree with whether a name is expected, and the filter left by
        // filterToNothing must be gone either way.
        QCOMPARE(buscaclientecodigo(shop.cli, texto), !esperado.isEmpty());
        QVERIFY(!shop.cli.filtered());
        if (!esperado.isEmpty())
            QCOMPARE(campo(shop.cli, "nome"), esperado);
    }

    void employee_data() {
        addRows({
            {"by code", "7", "Maria"},
            {"blanks around the code", " 7 ", "Maria"},
            {"unknown code", "8", ""},
            {"not a whole number", "7a", ""},
            {"letters", "abc", ""},
            {"empty", "", ""},
            {"statement in the code", "7; delete from funcion", ""},
        });
    }
    void employee() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Shop &shop = shopOfRow();
        filterToNothing(shop.func);
        QCOMPARE(buscafuncionariocodigo(shop.func, texto), !esperado.isEmpty());
        QVERIFY(!shop.func.filtered());
        QCOMPARE(shop.func.recordCount(), 2); // nothing deleted, nothing hidden
        if (!esperado.isEmpty())
            QCOMPARE(campo(shop.func, "nome"), esperado);
    }

    void group_data() {
        addRows({
            {"empty seeks 0", "", "SEM GRUPO"},
            {"by code", "5", "FERRAGENS"},
            {"leading zeros", "005", "FERRAGENS"},
            {"unknown code", "6", ""},
            {"a sign after the 0 is no number", "-5", ""},
            {"letters", "x", ""},
        });
    }
    void group() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Shop &shop = shopOfRow();
        filterToNothing(shop.grupos);
        // Here only the result and the description are compared; the filter state afterwards is
        // not checked.
        QCOMPARE(buscagrupocodigo(shop.grupos, texto), !esperado.isEmpty());
        if (!esperado.isEmpty())
            QCOMPARE(campo(shop.grupos, "descricao"), esperado);
    }

    void product_data() {
        addRows({
            {"by reference", "ABC-1", "ref:Parafuso"},
            {"by bar code", "7891234567895", "barra:Parafuso"},
            {"reference before bar code", "7891234567895X", "ref:Porca"},
            {"second product by bar code", "111", "barra:Porca"},
            {"reference is case-sensitive", "abc-1", ""},
            {"unknown", "ZZZ", ""},
        });
    }
    void product() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Shop &shop = shopOfRow();
        filterToNothing(shop.prod);
        // Expected values are written as index:description. On a miss the table must be left in
        // barra, the last index tried, which shows that the reference is searched before the bar
        // code.
        const bool found = buscaprodutoref(shop.prod, texto);
        QCOMPARE(found, !esperado.isEmpty());
        // The table stays in the order of the index last used.
        QCOMPARE(shop.prod.indexName(), found ? esperado.section(':', 0, 0) : QString("barra"));
        if (found)
            QCOMPARE(campo(shop.prod, "descricao"), esperado.section(':', 1));
    }

    void name_data() {
        addRows({
            {"by code", "7", "Maria"},
            {"empty code", "", ""},
            {"unknown code", "8", ""},
            {"null name", "9", ""},
            {"not a whole number", "7a", ""},
            {"quotes are data", "7' or '1'='1", ""},
        });
    }
    void name() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Shop &shop = shopOfRow();
        // Compares text only: empty for an empty, unknown or non-numeric code and for a null name.
        // No filterToNothing, since the lookup reads through qrubusca.
        QCOMPARE(nomefuncionario(shop.qrubusca, texto), esperado);
    }
};

// Without a GUI, since the lookups only need the data layer.
QTEST_GUILESS_MAIN(TestBuscas)
#include "test_buscas.moc"
