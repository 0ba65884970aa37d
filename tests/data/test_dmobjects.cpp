// The report objects of the data modules on a real shop database (SQLite and PostgreSQL): the objects
// exist by name, lookups open their sources and are empty without a matching row, the sale item values
// of both sets, and the scratch tables' empty-and-fill.
#include "data/schema.h"
#include "data/udm.h"
#include "data/udms.h"
#include "lojadb.h"
#include "testdb.h"

#include "base/ufuncoes.h"
#include "textos.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// The shop fixture with this file's rows.
struct Loja : LojaDb {
    using LojaDb::LojaDb;

    // One receipt of today with its seller, client and product.
    void receipt(int numero, double produtos, const QVariant &desconto, double arredondamento, double total) {
        // Inserts a receipt dated today for client 1 and seller 1, not reversed, so the sold-items
        // query's joins and date range take it in. The discount is a QVariant so a test can store
        // a null discount as well as a number.
        shop->execute(
            "INSERT INTO cupom (numero, data, codigo, produtos, desconto, arredondamento, total, vendedor, "
            "estornado) VALUES (?, ?, 1, ?, ?, ?, ?, 1, ?)",
            {numero, QDate::currentDate(), produtos, desconto, arredondamento, total, false});
    }
    // Every item is of product 10. Its stored returned quantity of 99 lets a test show that the
    // value it reads comes from the return lookup and not from this column.
    void item(int numero, int item, double qtde, double valor, const QVariant &desconto, double custo) {
        // The item's own stored returned quantity is not what the reports show: the lookup is.
        shop->execute(
            "INSERT INTO cupom1 (numero, codigo, qtde, valor, desconto, custo, item, qtde_devolvida) "
            "VALUES (?, 10, ?, ?, ?, ?, ?, 99)",
            {numero, qtde, valor, desconto, custo, item});
    }
    // Seller 1, client 1 and product 10 (cost 6, commission 5) are the rows the sold-items query
    // joins on; a receipt without them yields no sold-item rows.
    void registers() {
        // The seller's name comes back as nome_vendedor in the sold-items rows.
        shop->execute("INSERT INTO funcion (codigo, nome) VALUES (1, 'Ana')");
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'Cliente')");
        // The product's current cost of 6 and commission of 5 are the values the reports show,
        // whatever the item itself stored.
        shop->execute(
            "INSERT INTO produtos (codigo, descricao, custo, comissao) VALUES (10, 'Parafuso', 6, 5)");
    }
};

// The query joins each item to its receipt, product, seller and client, and leaves out reversed
// receipts. Its date range covers any receipt of today. It also brings the receipt's produtos and
// arredondamento totals, which the item's computed values need.
const char *soldItemsSql =
    "select cupom1.*,cupom.data data_venda,cupom.hora hora_venda,cupom.produtos,cupom.arredondamento,produtos.ref,"
    "produtos.descricao,produtos.apagado,produtos.un,produtos.codigo codigo_produto,produtos.custo,produtos.venda "
    "venda,cupom.atendente,cupom.vendedor,cupom.codigo codigo_cliente,produtos.marca classe,produtos.codigo_grupo,"
    "produtos.linha,produtos.qtde qtde_estoque,funcion.nome nome_vendedor,cliente.nome nome_cliente,"
    "produtos.comissao,produtos.barra from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero "
    "and produtos.codigo=cupom1.codigo and cupom.estornado<>true and funcion.codigo=cupom.vendedor and "
    "cliente.codigo=cupom.codigo and cupom.data>='2000-01-01' and cupom.data<='2999-12-31'";

// Through the data module's own connection: its scratch tables are that connection's alone.
int countRows(Tdm &dm, const char *table) {
    // The count is run on the data module's own local connection, because the scratch tables are
    // visible only there.
    auto cur = dm.dblocal().connection().query(std::string("SELECT count(*) FROM ") + table);
    // Gives -1 when the cursor returns no row, so a failed count cannot pass for an empty table.
    return cur->next() ? int(cur->intValue(0)) : -1;
}

} // namespace

class TestDmObjects : public QObject {
    Q_OBJECT
private slots:
    // Checks that each report object is found by name, that the scratch tables accept their index
    // orders, and that the Tdms result sets are ready once built.
    void objectsByName() {
        Loja l("sqlite");
        Tdm &dm = *l.dm;
        // Pairs each object name with what its accessor returns; tblcupom1 has no accessor here
        // and comes from shopTable.
        const std::pair<const char *, dataset::DataSet *> byAccessor[] = {
            {"qrreceitas", &dm.qrreceitas()},
            {"qrlistavenda", &dm.qrlistavenda()},
            {"qrlistaserv", &dm.qrlistaserv()},
            {"qrprodcompras", &dm.qrprodcompras()},
            {"qrresumoformas", &dm.qrresumoformas()},
            {"qrresumonfce", &dm.qrresumonfce()},
            {"qrresumonfe", &dm.qrresumonfe()},
            {"qrmonitoramento", &dm.qrmonitoramento()},
            {"tblresumomovprod", &dm.tblresumomovprod()},
            {"tblrc", &dm.tblrc()},
            {"tblmovabc", &dm.tblmovabc()},
            {"tblmovfiscalnf", &dm.tblmovfiscalnf()},
            {"tblrfiscal", &dm.tblrfiscal()},
            {"tblcomissao", &dm.tblcomissao()},
            {"tblmovcomiss", &dm.tblmovcomiss()},
            {"tblcupom1", dm.shopTable("tblcupom1")},
            {"qrul", &dm.qrul()},
        };
        for (const auto &[name, ds] : byAccessor) {
            // The lookup is given the name in upper case, while name() must give back the
            // lower-case form listed above.
            QCOMPARE(dm.objeto(QString(name).toUpper()), ds);
            QCOMPARE(ds->name(), QString(name));
        }
        // A name with no object behind it gives nullptr rather than some other object.
        QCOMPARE(dm.objeto("tblnada"), nullptr);
        // The scratch tables' orders come from local.db's index names.
        dm.tblresumomovprod().open();
        // Each order is set in turn on the open table, so every index name the report offers is
        // exercised.
        for (const char *index : {"qtdemenos", "venda", "lucro", "margem", "qtde", "menosvenda", "menoslucro",
                                  "menosmargem", "ref", "descricao"})
            dm.tblresumomovprod().setIndexName(index);
        dm.tblmovabc().open();
        dm.tblmovabc().setIndexName("vendas_qtde");
        // A Tdms built with no arguments already has its result sets open and empty.
        Tdms dms;
        QVERIFY(dms.tblprevisao().isActive());
        QVERIFY(dms.tblresumomoexecutor().isActive());
        QCOMPARE(dms.tblresumoconferente().recordCount(), 0);
        // Tdms resolves names in upper case in the same way as Tdm.
        QCOMPARE(dms.objeto("TBLRESUMOMO"), &dms.tblresumomo());
    }

    void soldItems_data() { testdb::addEngineRows(); }
    // Trace: the receipt has products 40 and rounding 0,4. Each item is 2 × 10, so its rounding
    // share is 2 × 10 ÷ 40 × 0,4 = 0,20, its net total 19,80 and its net unit price 9,90. Item 100
    // has 2 returned, so its balance, cost and profit are all 0. Item 101 has no return row, so it
    // keeps a balance of 2, a cost of 2 × 6 = 12 and a profit of 19,80 − 12 = 7,80.
    void soldItems() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.registers();
        // A null discount on the receipt gives the same expected values as a discount of 0.
        l.receipt(1, 40, QVariant(), 0.4, 39.6);
        // The cost stored in the item is not the one shown: the product's current cost (6) is.
        l.item(1, 100, 2, 10, 0.0, 1);
        // Item 101 has a null discount where item 100 has 0,0; both must show the same
        // discount-dependent values.
        l.item(1, 101, 2, 10, QVariant(), 1);
        // Only item 100 gets a return row. The 2 here replaces the 99 stored in the item itself.
        l.shop->execute("INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (1, 100, 2)");
        Tdm &dm = *l.dm;
        dataset::Table &devolucoes = *dm.shopTable("tblcupom14");
        // The return table is closed before the query opens, so the next check shows that opening
        // the query opens it.
        QVERIFY(!devolucoes.isActive());
        dataset::Query &q = dm.qrlistavenda();
        // The query's text is set before it opens; opening it also opens the lookup sources
        // tblcupom14 and tblcupom15.
        q.setSql(soldItemsSql);
        q.open();
        QVERIFY(devolucoes.isActive()); // opened by the lookup
        QVERIFY(dm.shopTable("tblcupom15")->isActive());
        // Both items of receipt 1 come back, including item 100, which was fully returned.
        QCOMPARE(q.recordCount(), 2);

        // field → texts of item 100 (all returned) and item 101 (no return row: the lookup is empty)
        const std::pair<const char *, QStringList> expected[] = {
            {"qtde_devolvida", {blank14("2,00"), blank14("0,00")}},
            {"codigo_vendedor", {"", ""}},
            {"vl_desconto_geral", {blank14("0,20"), blank14("0,20")}},
            {"valor_liquido_total", {blank14("19,80"), blank14("19,80")}},
            {"valor_liquido_unitario", {blank14("9,90"), blank14("9,90")}},
            {"saldo_venda", {blank14("0,00"), blank14("2,00")}},
            {"total_custo", {blank14("0,00"), blank14("12,00")}},
            {"lucro", {blank14("0,00"), blank14("7,80")}},
            {"comissao", {blank14("5,00"), blank14("5,00")}},
            {"custo", {"6", "6"}},
            {"descricao", {"Parafuso", "Parafuso"}},
            {"nome_vendedor", {"Ana", "Ana"}},
        };
        // Each item is located by its number (100, then 101), and every expected field is compared
        // with that item's text.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(q.locate("item", 100 + i));
            for (const auto &[field, texts] : expected)
                QCOMPARE(q.fieldByName(field).displayText(), texts[i]);
        }
        // A source closed since shows nothing, and the item values of the row shown follow at once.
        QVERIFY(q.locate("item", 100));
        QCOMPARE(q.fieldByName("saldo_venda").displayText(), blank14("0,00"));
        // Closing the return lookup's source while the query stays on item 100 must empty the
        // returned quantity.
        devolucoes.close();
        QCOMPARE(q.fieldByName("qtde_devolvida").displayText(), blank14("0,00"));
        // With no return now seen, the balance goes back to 2 and the profit to 7,80 without
        // moving the cursor.
        QCOMPARE(q.fieldByName("saldo_venda").displayText(), blank14("2,00"));
        QCOMPARE(q.fieldByName("lucro").displayText(), blank14("7,80"));
    }

    void receiptItems_data() { testdb::addEngineRows(); }
    // Trace for receipt 1 (products 100, discount 20, rounding 0,8): the base is 80 and 0,8 is 1 %
    // of it, so each item's rounding share is 1 % of its net unit price. That gives 0,50 on 50 and
    // 0,09 on 9 (10 minus 10 %). The percentage 20,80 matches (100 − 79,2) ÷ 100. Receipt 2 has no
    // products, so the share is 0 and the percentage is blank. Its −5 % item discount raises 10 to
    // 10,50.
    void receiptItems() {
        QFETCH(QString, engine);
        Loja l(engine);
        l.registers();
        l.receipt(1, 100, 20.0, 0.8, 79.2);
        l.item(1, 100, 1, 50, 0.0, 6);
        l.item(1, 101, 3, 10, 10.0, 6);
        l.receipt(2, 0, QVariant(), 0.5, 0);
        l.item(2, 200, 1, 10, -5.0, 6);
        Tdm &dm = *l.dm;
        dataset::Table &cupom = *dm.shopTable("tblcupom");
        dataset::Table &itens = *dm.shopTable("tblcupom1");
        // Opening the receipts table and then the items table also opens the product and serial
        // lookup sources checked below.
        cupom.open();
        itens.open();
        QVERIFY(dm.shopTable("tblprod")->isActive());
        QVERIFY(dm.shopTable("tblcupom13")->isActive());

        // One expected row per item: the receipt it belongs to, the item number, and the texts of
        // the four computed fields.
        struct Case {
            int numero, item;
            QString totalliquido, unitario, arredondamento, percentual;
        };
        const Case cases[] = {
            {1, 100, blank14("50,00"), blank14("50,00"), blank14("0,50"), blank14("20,80")},
            {1, 101, blank14("27,00"), blank14("9,00"), blank14("0,09"), blank14("20,80")},
            {2, 200, blank14("10,50"), blank14("10,50"), blank14("0,00"), ""},
        };
        for (const Case &c : cases) {
            // The receipt is located before its item, so the receipt row and the item row belong
            // to the same case.
            QVERIFY(cupom.locate("numero", c.numero));
            QVERIFY(itens.locate("item", c.item));
            QCOMPARE(itens.fieldByName("totalliquido").displayText(), c.totalliquido);
            QCOMPARE(itens.fieldByName("valor_liquido_unitario").displayText(), c.unitario);
            QCOMPARE(itens.fieldByName("vl_arredondamento").displayText(), c.arredondamento);
            QCOMPARE(itens.fieldByName("percentual_desconto_geral").displayText(), c.percentual);
            // This field shows blank for every item in this table.
            QCOMPARE(itens.fieldByName("saldo_qtde_venda").displayText(), QString());
        }
    }

    void receiptLookups_data() { testdb::addEngineRows(); }
    // Receipt 1's codes all have matching rows: client 1, seller 1, attendant 2, product 10 and a
    // serial for item 100. Receipt 2 points at codes 8, 9 and 11, which exist nowhere, so every
    // lookup of receipt 2 must show blank.
    void receiptLookups() {
        QFETCH(QString, engine);
        Loja l(engine);
        // Receipt 1 finds its client, employees, product and serial; receipt 2 finds none of them.
        l.shop->execute(
            "INSERT INTO cupom (numero, codigo, vendedor, atendente) VALUES (1, 1, 1, 2), (2, 9, 8, 9)");
        // The item stores values of its own under the lookups' names: they never show.
        l.shop->execute(
            "INSERT INTO cupom1 (numero, codigo, item, ref, descricao, un, venda, custo, classe, estoque, "
            "serie) VALUES (1, 10, 100, 'R0', 'Guardada', 'CX', 1, 1, 'Outra', 1, 'S0'), "
            "(2, 11, 200, 'R0', 'Guardada', 'CX', 1, 1, 'Outra', 1, 'S0')");
        l.shop->execute("INSERT INTO cupom3 (numero, funcion) VALUES (1, 2), (2, 9)");
        l.shop->execute(
            "INSERT INTO produtos (codigo, ref, descricao, un, venda, custo, apagado, marca, qtde) "
            "VALUES (10, 'P10', 'Parafuso', 'UN', 12.5, 6, ?, 'Acme', 7)",
            {true});
        l.shop->execute("INSERT INTO cupom13 (numero, item, serie, descricao_alternativa) "
                        "VALUES (1, 100, 'SN1', 'Parafuso grande')");
        l.shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'Cliente')");
        l.shop->execute("INSERT INTO funcion (codigo, nome) VALUES (1, 'Ana'), (2, 'Bia')");
        Tdm &dm = *l.dm;
        dataset::Table &cupom = *dm.shopTable("tblcupom");
        dataset::Table &itens = *dm.shopTable("tblcupom1");
        dataset::Table &servicos = *dm.shopTable("tblcupom3");
        for (dataset::Table *t : {&cupom, &itens, &servicos})
            t->open();

        // Each entry gives a table, a field and receipt 1's expected text; for receipt 2 the same
        // field must be blank.
        const std::tuple<dataset::Table *, const char *, QString> found[] = {
            {&itens, "ref", "P10"},
            {&itens, "descricao", "Parafuso"},
            {&itens, "un", "UN"},
            {&itens, "venda", "12,5"},
            {&itens, "custo", "6"},
            {&itens, "apagado", "True"},
            {&itens, "classe", "Acme"},
            {&itens, "estoque", "7"},
            {&itens, "serie", "SN1"},
            {&itens, "descricao_alterada", "Parafuso grande"},
            {&cupom, "nome_cliente", "Cliente"},
            {&cupom, "nomevendedor", "Ana"},
            {&cupom, "nomeatendente", "Bia"},
            {&servicos, "nome_funcion", "Bia"},
        };
        // Positions all three tables on one receipt at a time and checks every lookup. The failure
        // message names the table, field, receipt and phase, and shows the text it found.
        auto confere = [&](const QString &quando) {
            for (int numero : {1, 2}) {
                QVERIFY(cupom.locate("numero", numero));
                // Receipt 1's item is 100 and receipt 2's is 200, so numero × 100 finds each
                // receipt's item.
                QVERIFY(itens.locate("item", numero * 100));
                QVERIFY(servicos.locate("numero", numero));
                for (const auto &[t, field, text] : found)
                    QVERIFY2(t->fieldByName(field).displayText() == (numero == 1 ? text : QString()),
                             qPrintable(QString("%1.%2 of receipt %3 %4: %5")
                                            .arg(t->name(), field)
                                            .arg(numero)
                                            .arg(quando, t->fieldByName(field).displayText())));
            }
        };
        // First pass, with the register tables untouched.
        confere("");
        // What the search dialogs leave on the registers (a cancel filters to no record; a filter that
        // keeps another record; the cursor anywhere) changes no lookup of any object.
        using dataset::Filter;
        // Filters as a search dialog might leave them. The negative-code and −999999 filters keep
        // no record. The code-2 filter keeps only Bia. The others keep names starting with X or
        // descriptions matching ARRUELA*.
        const std::pair<const char *, Filter> deixados[] = {
            {"tblcli", Filter::compare("codigo", Filter::Op::Less, 0)},
            {"tblfunc", Filter::compare("codigo", Filter::Op::Less, 0)},
            {"tblprod", Filter::equal("codigo", -999999)},
            {"tblgrupos", Filter::compare("codigo", Filter::Op::Less, 0)},
            {"tblcli", Filter::all({Filter::compare("codigo", Filter::Op::Greater, 0),
                                    Filter::beginsWith("nome", "X")})},
            {"tblfunc", Filter::equal("codigo", 2)},
            {"tblprod", Filter::words({"descricao", "ref"}, "ARRUELA*")},
        };
        // Each register is closed, filtered, reopened and moved to its last record. The lookups of
        // all three tables must still show the same texts.
        for (const auto &[objeto, filtro] : deixados) {
            dataset::Table &t = *dm.shopTable(objeto);
            t.close();
            t.setFilter(filtro);
            t.setFiltered(true);
            t.open();
            t.last();
            confere(QString("after a search left %1 filtered").arg(objeto));
        }
    }

    // Each run fills the commission table from scratch. The second run must end with the same two
    // rows and the same totals, so any rows left by the first run must be gone.
    void refillGivesTheSameRows() {
        Loja l("sqlite");
        Tdm &dm = *l.dm;
        for (int run = 0; run < 2; ++run) {
            // grava finds the row for the key or appends one; the callback's novo flag says which.
            // A new row starts at 0 and a found row adds to its stored sales, so seller 1 totals
            // 10 + 2,5 = 12,50.
            auto p = dm.preenche(dm.tblcomissao(), {"codigo"});
            // Two sales of seller 1 and one of seller 2: seller 1's row is found and added to.
            for (const auto &[seller, value] : {std::pair{1, 10.0}, std::pair{2, 5.0}, std::pair{1, 2.5}})
                p.grava({seller}, [value = value](dataset::DataSet &t, bool novo) {
                    t.fieldByName("vendas").setFloat((novo ? 0 : t.fieldByName("vendas").asFloat()) + value);
                });
            // One row in the product breakdown table, keyed by seller and product, written with no
            // field callback.
            scratch::Preenchimento produtos(dm.tblmovcomiss(), {"codigo_vendedor", "codigo_produto"});
            produtos.grava({1, 10}, {});
            p.posiciona("");
            QCOMPARE(dm.tblcomissao().recordCount(), 2);
            QVERIFY(dm.tblcomissao().locate("codigo", 1));
            QCOMPARE(dm.tblcomissao().fieldByName("vendas").displayText(), blank14("12,50"));
            // After the open statement on the local connection, the counts made through that
            // connection see the rows.
            dm.qrul().close(); // any statement on local.db writes the rows
            dm.qrul().setSql("select 1");
            dm.qrul().open();
            QCOMPARE(countRows(dm, "comissao"), 2);
            // Still 1 on the second run: refilling the commission table emptied this table too, so
            // the first run's row is gone.
            QCOMPARE(countRows(dm, "movcomis"), 1); // emptied with comissao's statement
        }
        // The rows stay until the report runs again, while the program runs; another program started in
        // the same folder (a scheduled batch) has scratch tables of its own.
        dm.tblcomissao().close();
        // Closing and reopening within the same Tdm keeps the two rows.
        dm.tblcomissao().open();
        QCOMPARE(dm.tblcomissao().recordCount(), 2);
        // A second Tdm on the same folder sees none of them.
        Tdm other(l.dir.path());
        other.tblcomissao().open();
        QCOMPARE(other.tblcomissao().recordCount(), 0);
    }

    // The computed field returns a tenth of valor as formatted text, so valor 100 shows commission
    // 10,00.
    void resultSetRefill() {
        Tdms dms;
        dms.defineCalculo("tblresumomoexecutor", "comissao", [](const dataset::DataSet &ds) {
            return formata2(ds.fieldByName("valor").asFloat() / 10);
        });
        dataset::MemTable &s = dms.tblresumomoexecutor();
        for (int run = 0; run < 2; ++run) {
            // esvazia empties the table before each refill, so the second run also ends with 2
            // records and not 4.
            Tdms::esvazia(s);
            for (int codigo : {1, 2}) {
                s.append();
                s.fieldByName("codigo").setInteger(codigo);
                s.fieldByName("valor").setFloat(codigo * 100);
                s.post();
            }
            QCOMPARE(s.recordCount(), 2);
        }
        s.first();
        QCOMPARE(s.fieldByName("valor").displayText(), blank14("100,00"));
        // tempo was never set and shows 0,00.
        QCOMPARE(s.fieldByName("tempo").displayText(), blank14("0,00"));
        QCOMPARE(s.fieldByName("comissao").displayText(), blank14("10,00"));
    }
};

QTEST_GUILESS_MAIN(TestDmObjects)
#include "test_dmobjects.moc"
