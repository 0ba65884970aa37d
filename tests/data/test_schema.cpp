// The shop and local schemas on both engines: tables and fields as defined, named indexes, types that
// read back as declared, idempotence, and tables written by other programs left alone.
#include "data/schema.h"
#include "testdb.h"

#include <QtTest>

using sql::ColumnType;

namespace {

QStringList names(const std::vector<QString> &v) {
    return QStringList(v.begin(), v.end());
}

QStringList fieldNames(const schema::TableDef &t) {
    QStringList r;
    for (const auto &f : t.fields)
        r << QString::fromLatin1(f.name);
    return r;
}

QStringList lowered(QStringList l) {
    for (QString &s : l)
        s = s.toLower();
    return l;
}

std::string q(const char *name, sql::Dialect d) {
    return schema::sqlName(name, d);
}

int64_t count(sql::Connection &db, const std::string &sql) {
    auto c = db.query(sql);
    c->next();
    return c->intValue(0);
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT

private slots:
    void lookupIgnoresCase() {
        const schema::TableDef *cupom1 = schema::findShopTable("CUPOM1");
        QVERIFY(cupom1);
        QCOMPARE(QString(cupom1->name), QString("cupom1"));
        QVERIFY(cupom1->field("nfe_emitido"));
        QCOMPARE(QString(cupom1->field("nfe_emitido")->name), QString("NFe_emitido"));
        QVERIFY(!cupom1->field("nao_existe"));
        // Only the letter case of a name is ignored: produtos has an index named similar, found
        // here as "SIMILAR", but none named nome under any spelling.
        QVERIFY(schema::findShopTable("Produtos")->index("SIMILAR"));
        QVERIFY(!schema::findShopTable("produtos")->index("nome"));
        QVERIFY(!schema::findShopTable("rmovprod"));
        QVERIFY(schema::findLocalTable("RMOVPROD"));
        QVERIFY(!schema::findLocalTable("cupom"));
    }

    // Field lists copied from the shop's documentation, in its order and letter case: a slip in the
    // definitions (a missing, misspelt or moved field) shows here.
    void fieldsAsDocumented_data() {
        // Each row pairs a shop table with its expected field names. The test compares the lists
        // exactly, so both order and letter case count.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("cupom") << "cupom"
                               << QStringList{"numero", "data", "hora", "codigo", "produtos", "servicos",
                                              "desconto", "encargos", "despesas", "total", "vendedor",
                                              "atendente", "movimento", "terminal", "id", "estornado",
                                              "numero_receita_filial", "filial_geradora_da_receita",
                                              "arredondamento", "nfce_numero", "osnumero",
                                              // returned by "cupom.*" in the revenues report
                                              "Turno_Numero", "marca"};
        QTest::newRow("cupom1") << "cupom1"
                                << QStringList{"numero",
                                               "codigo",
                                               "ref",
                                               "descricao",
                                               "un",
                                               "classe",
                                               "linha",
                                               "qtde",
                                               "custo",
                                               "valor",
                                               "desconto",
                                               "ipi",
                                               "serie",
                                               "estoque",
                                               "estoqueatual",
                                               "promocao",
                                               "venda",
                                               "balanca",
                                               "marca",
                                               "devolucao",
                                               "destino",
                                               "nrvenda",
                                               "tipo",
                                               "codigocli",
                                               "codigo_atendente",
                                               "codigo_vendedor",
                                               "qtde_devolvida",
                                               "item",
                                               "codigo_grupo",
                                               "codigo_cliente",
                                               "data_venda",
                                               "hora_venda",
                                               "NFe_emitido",
                                               "NFe_nro",
                                               "estornado",
                                               "valor_produtos_cupom",
                                               "valor_arredondamento",
                                               "valor_descontos",
                                               "filial_geradora_da_receita",
                                               "numero_receita_filial",
                                               "similar"};
        QTest::newRow("produtos") << "produtos"
                                  << QStringList{"codigo",
                                                 "ref",
                                                 "descricao",
                                                 "un",
                                                 "barra",
                                                 "ref1",
                                                 "ref2",
                                                 "ref3",
                                                 "ref4",
                                                 "marca",
                                                 "custo",
                                                 "venda",
                                                 "balanca",
                                                 "validade",
                                                 "comissao",
                                                 "linha",
                                                 "ncm",
                                                 "desconto",
                                                 "minimo",
                                                 "medio",
                                                 "prateleira",
                                                 "box",
                                                 "similar",
                                                 "pis",
                                                 "cofins",
                                                 "ipi",
                                                 "cstipi",
                                                 "produto",
                                                 "codigo_grupo",
                                                 "codigo_anp",
                                                 "data_ultima_compra",
                                                 "data_ultima_venda",
                                                 "origem",
                                                 "data_ultima_atualizacao",
                                                 "hora_ultima_atualizacao",
                                                 "cstpis_cofins",
                                                 "qtde",
                                                 "apagado",
                                                 "aplicacao",
                                                 "peso_unitario"};
        QTest::newRow("cliente") << "cliente"
                                 << QStringList{"codigo", "id", "nome", "endereco", "numero", "complemento",
                                                "bairro", "cep", "cidade", "uf", "fone", "email", "contato",
                                                "pagina", "cnpj", "ie", "dtnascim", "pai", "mae",
                                                "referencia", "fantasia", "conjuge", "naturalidade", "limite",
                                                "limitar", "datacadastro", "cliente", "fornecedor", "im",
                                                // tested by the client filter
                                                "profissao", "obs"};
        QTest::newRow("pdv1") << "pdv1" << QStringList{"numero", "serie",   "coo",       "terminal", "data",
                                                       "hora",   "entrada", "saida",     "status",   "forma",
                                                       "cupom",  "evento",  "movimento", "operador"};
    }
    // Unlike checkTable, which lowers both sides, this comparison fails on any difference of case,
    // such as "nfe_emitido" for "NFe_emitido", as well as on any change of order.
    void fieldsAsDocumented() {
        QFETCH(QString, table);
        QFETCH(QStringList, fields);
        const schema::TableDef *t = schema::findShopTable(table.toLatin1().constData());
        QVERIFY(t);
        QCOMPARE(fieldNames(*t), fields);
    }

    // Types and keys of a sample of fields, as documented.
    void fieldTypes_data() {
        // size is the declared text length. It is 0 where the type has no length or a text field
        // is unsized, as with produtos.produto. key is compared with the field's autoIncrement
        // flag.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("key");
        QTest::newRow("cupom.numero") << "cupom"
                                      << "numero" << int(ColumnType::Integer) << 0 << true;
        QTest::newRow("cupom.terminal") << "cupom"
                                        << "terminal" << int(ColumnType::Text) << 25 << false;
        QTest::newRow("cupom.estornado") << "cupom"
                                         << "estornado" << int(ColumnType::Boolean) << 0 << false;
        QTest::newRow("cupom1.item") << "cupom1"
                                     << "item" << int(ColumnType::Integer) << 0 << true;
        // In cupom1 the auto-incremented key is item, so numero there is a plain integer. In
        // cupom, numero itself is the key.
        QTest::newRow("cupom1.numero") << "cupom1"
                                       << "numero" << int(ColumnType::Integer) << 0 << false;
        QTest::newRow("cupom3.un") << "cupom3"
                                   << "un" << int(ColumnType::Text) << 2 << false;
        QTest::newRow("nfce1.cfop") << "nfce1"
                                    << "cfop" << int(ColumnType::Text) << 3 << false;
        QTest::newRow("eventos.data") << "eventos"
                                      << "data" << int(ColumnType::DateTime) << 0 << false;
        QTest::newRow("produtos.produto") << "produtos"
                                          << "produto" << int(ColumnType::Text) << 0 << false;
        QTest::newRow("compra.status") << "compra"
                                       << "status" << int(ColumnType::Text) << 1 << false;
        QTest::newRow("compra1.item") << "compra1"
                                      << "item" << int(ColumnType::Integer) << 0 << true;
        QTest::newRow("cupom8.hora_conferencia") << "cupom8"
                                                 << "hora_conferencia" << int(ColumnType::Time) << 0 << false;
        QTest::newRow("funcion.id") << "funcion"
                                    << "id" << int(ColumnType::Text) << 20 << false;
        QTest::newRow("anfe.dEmi") << "anfe"
                                   << "dEmi" << int(ColumnType::Date) << 0 << false;
        QTest::newRow("cupom2.valor") << "cupom2"
                                      << "valor" << int(ColumnType::Float) << 0 << false;
    }
    // Each row is named "table.field". The table is looked up among the shop tables and the field
    // in its definition, both by Latin-1 name.
    void fieldTypes() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(bool, key);
        const schema::FieldDef *f =
            schema::findShopTable(table.toLatin1().constData())->field(field.toLatin1().constData());
        QVERIFY(f);
        QCOMPARE(int(f->type), type);
        QCOMPARE(f->size, size);
        // A field counts as a key here only through autoIncrement. No other key property is
        // compared.
        QCOMPARE(f->autoIncrement, key);
    }

    // Named orders of the scratch tables, as the report windows describe them.
    void scratchOrders_data() {
        // Sorting one field up and sorting it down are separate indexes with different names. For
        // example, qtde sorts qtde ascending and qtdemenos sorts it descending. Likewise, margem
        // and menosmargem both sort by the field margeml.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::newRow("mais vendidos") << "rmovprod"
                                       << "qtdemenos"
                                       << "qtde" << true;
        QTest::newRow("maior venda") << "rmovprod"
                                     << "venda"
                                     << "venda" << true;
        QTest::newRow("maior lucro") << "rmovprod"
                                     << "lucro"
                                     << "lucro" << true;
        QTest::newRow("maior lucratividade") << "rmovprod"
                                             << "margem"
                                             << "margeml" << true;
        QTest::newRow("menos vendidos") << "rmovprod"
                                        << "qtde"
                                        << "qtde" << false;
        QTest::newRow("menor venda") << "rmovprod"
                                     << "menosvenda"
                                     << "venda" << false;
        QTest::newRow("menor lucro") << "rmovprod"
                                     << "menoslucro"
                                     << "lucro" << false;
        QTest::newRow("menor lucratividade") << "rmovprod"
                                             << "menosmargem"
                                             << "margeml" << false;
        QTest::newRow("referencia") << "rmovprod"
                                    << "ref"
                                    << "ref" << false;
        QTest::newRow("descricao") << "rmovprod"
                                   << "descricao"
                                   << "descricao" << false;
        QTest::newRow("curva abc") << "movabc"
                                   << "vendas_qtde"
                                   << "vendas_qtde" << true;
        QTest::newRow("compras") << "resumoc"
                                 << "descricao"
                                 << "descricao" << false;
        QTest::newRow("cfop") << "movfiscalnf"
                              << "descricao"
                              << "descricao" << false;
    }
    void scratchOrders() {
        QFETCH(QString, table);
        QFETCH(QString, index);
        QFETCH(QString, field);
        QFETCH(bool, descending);
        const schema::IndexDef *i =
            schema::findLocalTable(table.toLatin1().constData())->index(index.toLatin1().constData());
        QVERIFY(i);
        // An index here has one or two parts. An empty parts list fails this check before parts[0]
        // is read.
        QVERIFY(!i->parts.empty() && i->parts.size() <= 2);
        QCOMPARE(QString(i->parts[0].field), field);
        QCOMPARE(i->parts[0].descending, descending);
        // A second part only breaks ties, by the product code ascending.
        if (i->parts.size() == 2) {
            QCOMPARE(QString(i->parts[1].field), QStringLiteral("codigo"));
            QVERIFY(!i->parts[1].descending);
        }
    }

    // Every shop table with its fields in order, every named index, and every column reads back with the
    // type of its definition; a second run changes nothing.
    void createsShopSchema_data() { testdb::addEngineRows(); }
    // The shop schema is built twice with a row inserted in between. checkTable after each build
    // shows that every table, column, index and type matches its definition. The count of 1 at the
    // end shows the second build kept the existing cupom and its data.
    void createsShopSchema() {
        auto tdb = testdb::fromRow();
        auto db = tdb->open();
        schema::createShopSchema(*db);
        for (const schema::TableDef &t : schema::shopTables())
            checkTable(*db, t);

        const auto d = db->dialect();
        // Field names go through q because words such as data may need quoting on one engine. The
        // values are bound as parameters, a date and then a float, in the order of the listed
        // columns.
        db->execute("INSERT INTO " + q("cupom", d) + " (" + q("data", d) + ", " + q("total", d) +
                        ") VALUES (?, ?)",
                    {QDate(2024, 5, 1), 12.5});
        schema::createShopSchema(*db);
        for (const schema::TableDef &t : schema::shopTables())
            checkTable(*db, t);
        // Exactly one row must survive the second createShopSchema, so that call neither emptied
        // nor recreated cupom.
        QCOMPARE(count(*db, "SELECT count(*) FROM cupom"), int64_t(1));
    }

    // This test runs only on SQLite. ensureLocalSchema is called twice, so a second call on an
    // existing local schema must neither fail nor change the tables checked below.
    void createsLocalSchema() {
        auto tdb = testdb::sqlite();
        auto db = tdb->open();
        schema::ensureLocalSchema(*db);
        schema::ensureLocalSchema(*db);
        for (const schema::TableDef &t : schema::localTables())
            checkTable(*db, t);
        // No shop table is created in the local database. An empty column list for cupom means the
        // table is not there.
        QVERIFY(db->tableColumns("cupom").empty());
    }

    // A shop table written by another program, with other columns, is not altered; its data stays; the
    // named orders whose fields it has are added, the others skipped.
    void leavesExistingTablesAlone_data() { testdb::addEngineRows(); }
    void leavesExistingTablesAlone() {
        auto tdb = testdb::fromRow();
        auto db = tdb->open();
        // produtos is created beforehand with three of its defined columns plus one the definition
        // lacks, and is given one row, as another program might leave it.
        db->executeScript("CREATE TABLE produtos (codigo INTEGER, descricao VARCHAR(60), ref VARCHAR(20), "
                          "coluna_extra VARCHAR(10))");
        db->execute("INSERT INTO produtos (codigo, descricao, ref, coluna_extra) VALUES (?, ?, ?, ?)",
                    {7, QStringLiteral("MARTELO"), QStringLiteral("M-1"), QStringLiteral("x")});
        schema::createShopSchema(*db);

        // The columns and their order are unchanged after createShopSchema: no defined column was
        // added and coluna_extra was not dropped.
        QCOMPARE(lowered(names(db->tableColumns("produtos"))),
                 (QStringList{"codigo", "descricao", "ref", "coluna_extra"}));
        {
            auto c = db->query("SELECT descricao, coluna_extra FROM produtos WHERE codigo = ?", {7});
            QVERIFY(c->next());
            QCOMPARE(QString::fromUtf8(c->textValue(0)), QString("MARTELO"));
            QCOMPARE(QString::fromUtf8(c->textValue(1)), QString("x"));
            QVERIFY(!c->next());
        }
        // Index names follow checkTable's rule of table name, underscore, index name. The indexes
        // on descricao and ref exist because those columns do. The one on barra is skipped because
        // this table has no barra column.
        QVERIFY(db->hasIndex("produtos", "produtos_descricao"));
        QVERIFY(db->hasIndex("produtos", "produtos_ref"));
        QVERIFY(!db->hasIndex("produtos", "produtos_barra"));
        // Tables that did not exist beforehand are still created in full beside the untouched
        // produtos.
        checkTable(*db, *schema::findShopTable("cupom"));
    }

    // A value of every type goes in through parameters and comes back with its type and value.
    void typesRoundTrip_data() { testdb::addEngineRows(); }
    // The table is built from a TableDef written here, so every ColumnType appears at least once.
    // chave has true in the same place as the shop keys. memo is an unsized text field with one
    // more flag set.
    void typesRoundTrip() {
        using namespace schema;
        const TableDef t{"tipos",
                         {{"chave", ColumnType::Integer, 0, true},
                          {"inteiro", ColumnType::Integer},
                          {"real", ColumnType::Float},
                          {"texto", ColumnType::Text, 20},
                          {"logico", ColumnType::Boolean},
                          {"dia", ColumnType::Date},
                          {"hora", ColumnType::Time},
                          {"momento", ColumnType::DateTime},
                          {"memo", ColumnType::Text, 0, false, true}},
                         {}};
        auto tdb = testdb::fromRow();
        auto db = tdb->open();
        const auto d = db->dialect();
        // createTableSql renders the definition for the current dialect, and executeScript runs
        // the result.
        db->executeScript(createTableSql(t, d));
        // This is 5000 plain letters plus three non-ASCII ones, 5003 characters in all, far more
        // than texto's 20. It shows an unsized text field takes long UTF-8 text whole.
        const QString longText = QString(5000, QChar('a')) + QStringLiteral("ção");
        // real and memo go through q, as words that may need quoting. chave is left out of the
        // column list so the database assigns it.
        std::string ins = "INSERT INTO tipos (inteiro, " + q("real", d) +
                          ", texto, logico, dia, hora, momento, " + q("memo", d) +
                          ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
        // -2147483647 - 1 yields the lowest 32-bit value as an int; the literal 2147483648 does
        // not fit in int, so writing -2147483648 would give a wider type. The text holds accented
        // letters and single quotes, which must come back unchanged through the bound parameters.
        db->execute(ins, {-2147483647 - 1, 1234.5678, QStringLiteral("Açúcar 'x'"), true, QDate(2024, 2, 29),
                          QTime(23, 59, 58), QDateTime(QDate(2023, 12, 31), QTime(8, 5, 0)), longText});
        // The second row binds a null QVariant to every column except logico, which gets false.
        // This shows a null survives in each type and that a false boolean reads back as 0, not as
        // null.
        db->execute(
            ins, {QVariant(), QVariant(), QVariant(), false, QVariant(), QVariant(), QVariant(), QVariant()});

        auto c = db->query("SELECT * FROM tipos ORDER BY chave");
        // These are the expected types in table order, chave first. They are checked on the
        // cursor's columns before any row is read.
        const ColumnType expected[] = {ColumnType::Integer, ColumnType::Integer,  ColumnType::Float,
                                       ColumnType::Text,    ColumnType::Boolean,  ColumnType::Date,
                                       ColumnType::Time,    ColumnType::DateTime, ColumnType::Text};
        QCOMPARE(c->columnCount(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(int(c->columnType(i)), int(expected[i]));
        QVERIFY(c->next());
        QCOMPARE(c->intValue(0), int64_t(1));
        QCOMPARE(c->intValue(1), int64_t(-2147483648LL));
        QCOMPARE(c->floatValue(2), 1234.5678);
        QCOMPARE(QString::fromUtf8(c->textValue(3)), QStringLiteral("Açúcar 'x'"));
        QCOMPARE(c->intValue(4), int64_t(1));
        // Date, time and timestamp values come back as ISO text. The time keeps its leading zero,
        // as in "08:05:00", and the timestamp joins date and time with a space.
        QCOMPARE(QString::fromUtf8(c->textValue(5)), QString("2024-02-29"));
        QCOMPARE(QString::fromUtf8(c->textValue(6)), QString("23:59:58"));
        QCOMPARE(QString::fromUtf8(c->textValue(7)), QString("2023-12-31 08:05:00"));
        QCOMPARE(QString::fromUtf8(c->textValue(8)), longText);
        QVERIFY(c->next());
        QCOMPARE(c->intValue(0), int64_t(2)); // the key is assigned by the database
        // Index 4 is left out because logico was bound false rather than null.
        for (int i : {1, 2, 3, 5, 6, 7, 8})
            QVERIFY2(c->isNull(i), qPrintable(QString::number(i)));
        QVERIFY(!c->isNull(4));
        QCOMPARE(c->intValue(4), int64_t(0));
        QVERIFY(!c->next());
    }

private:
    // Compares a live table with its definition in three ways. It checks the column names in
    // order, ignoring letter case. It checks each defined index under the name table, underscore,
    // index name. It checks each column's type as the engine reports it, by position.
    void checkTable(sql::Connection &db, const schema::TableDef &t) {
        const QString name = QString::fromLatin1(t.name);
        QCOMPARE(lowered(names(db.tableColumns(name))), lowered(fieldNames(t)));
        for (const auto &i : t.indexes)
            QVERIFY2(db.hasIndex(name, name + "_" + i.name), qPrintable(name + "_" + i.name));
        // WHERE 1 = 0 returns no rows, but the cursor still carries the column count and types
        // read below.
        auto c = db.query("SELECT * FROM " + schema::sqlName(t.name, db.dialect()) + " WHERE 1 = 0");
        QCOMPARE(c->columnCount(), int(t.fields.size()));
        for (int i = 0; i < c->columnCount(); ++i)
            QVERIFY2(c->columnType(i) == t.fields[size_t(i)].type,
                     qPrintable(name + "." + t.fields[size_t(i)].name));
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "test_schema.moc"
