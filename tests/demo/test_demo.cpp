// The demo shop on both engines: deterministic for a seed, dated up to today, holding every awkward case
// the reports must survive, with consistent totals, and with an employee who may log in to the reports.
#include "demo/demo.h"
#include "data/schema.h"
#include "testdb.h"

#include <QCryptographicHash>
#include <QtTest>

#include <map>

namespace {

// Every shop in this file is built with this date as its today, so the generated rows and the date
// checks do not depend on the day the tests run.
const QDate Today(2025, 3, 2); // early in a month: the current month still has receipts
// Size of the shared shops: with 300 receipts, everyTableFilled expects 900 to 2100 item lines,
// and totalsConsistent needs more than 150 receipts with a positive total and more than 300 cash
// movements linked to receipts.
const int Receipts = 300;

// Returns the first column of the first row as an integer, and 0 when there is no row or the value
// is NULL. So max() over an empty table, or a query that selects a code and finds nothing, both
// read as 0.
int64_t count(sql::Connection &db, const std::string &sql, const sql::Params &params = {}) {
    auto c = db.query(sql, params);
    if (!c->next() || c->isNull(0))
        return 0;
    return c->intValue(0);
}

// A digest of every row of a table, in its stored order.
QByteArray digest(sql::Connection &db, const char *table) {
    // Each non-null value is followed by a \x02 separator, so "ab","c" and "a","bc" hash
    // differently. A NULL adds \x01N instead of a value. The digest depends on the text each
    // engine returns, so it is only compared between databases of the same engine.
    QCryptographicHash h(QCryptographicHash::Sha1);
    // There is no ORDER BY, so two shops digest equal only if their rows were also stored in the
    // same order.
    auto c = db.query("SELECT * FROM " + schema::sqlName(table, db.dialect()));
    while (c->next()) {
        for (int i = 0; i < c->columnCount(); ++i) {
            if (c->isNull(i)) {
                h.addData("\x01N");
            } else {
                const std::string_view t = c->textValue(i);
                h.addData(QByteArrayView(t.data(), qsizetype(t.size())));
                h.addData("\x02");
            }
        }
    }
    return h.result();
}

// Every row of a table as text, sorted: values compared by their type, so that 10.0 read from SQLite
// equals 10 read from PostgreSQL.
QStringList rows(sql::Connection &db, const char *table) {
    // Float cells are printed with 15 significant digits in 'g' form, so 10.0 becomes "10" and
    // matches an integer 10 read from another engine.
    QStringList out;
    auto c = db.query("SELECT * FROM " + schema::sqlName(table, db.dialect()));
    while (c->next()) {
        QStringList row;
        for (int i = 0; i < c->columnCount(); ++i) {
            if (c->isNull(i))
                row << QStringLiteral("<null>");
            else if (c->valueType(i) == sql::ColumnType::Float)
                row << QString::number(c->floatValue(i), 'g', 15);
            else if (c->valueType(i) == sql::ColumnType::Integer)
                row << QString::number(c->intValue(i));
            else
                row << QString::fromUtf8(c->textValue(i).data(), qsizetype(c->textValue(i).size()));
        }
        // The cells of a row are joined with '|' into one string, so each row compares as a single
        // value and a mismatch message shows the whole row.
        out << row.join(QLatin1Char('|'));
    }
    // Sorting makes the comparison independent of the order in which each engine stored or returns
    // the rows.
    out.sort();
    return out;
}

// The shop of each engine, made once for all test functions.
struct Shop {
    std::unique_ptr<testdb::TestDb> db;
    std::unique_ptr<sql::Connection> conn;
};

} // namespace

// The functions with an engine data column share one shop per engine through shop(). Every other
// function builds and drops its own database.
class TestDemo : public QObject {
    Q_OBJECT

    std::map<QString, Shop> shops_;

    // QFETCH reads the current row's "engine" column, so this works only in functions whose _data
    // fills that column. The map's operator[] creates an empty Shop on first use. The null
    // connection marks a shop that is not built yet, so each engine's shop is generated once with
    // seed 3 and reused. Tests that call this must only read from it.
    sql::Connection &shop() {
        QFETCH(QString, engine);
        Shop &s = shops_[engine];
        if (!s.conn) {
            s.db = testdb::fromRow();
            s.conn = s.db->open();
            DemoOptions o;
            o.receipts = Receipts;
            o.seed = 3;
            o.today = Today;
            createDemoShop(*s.conn, o);
        }
        return *s.conn;
    }

private slots:
    // Two SQLite shops share seed 11 and a third uses seed 12, all with the same today. Every shop
    // table must digest identically for the equal seeds, covering both content and stored order.
    // Only the five listed tables are required to change with the seed.
    void sameSeedSameShop() {
        auto a = testdb::sqlite(), b = testdb::sqlite(), c = testdb::sqlite();
        auto ca = a->open(), cb = b->open(), cc = c->open();
        DemoOptions o;
        o.receipts = 200;
        o.seed = 11;
        o.today = Today;
        createDemoShop(*ca, o);
        createDemoShop(*cb, o);
        o.seed = 12;
        createDemoShop(*cc, o);
        for (const schema::TableDef &t : schema::shopTables())
            QVERIFY2(digest(*ca, t.name) == digest(*cb, t.name), t.name);
        for (const char *t : {"cupom", "cupom1", "cliente", "produtos", "compra1"})
            QVERIFY2(digest(*ca, t) != digest(*cc, t), t);
    }

    // The server's shop, written in bulk and made anew on a second run, holds the same rows as SQLite's.
    void serverShopSameAsSqlite() {
        auto lite = testdb::sqlite(), server = testdb::postgres();
        auto cl = lite->open(), cs = server->open();
        DemoOptions o;
        o.receipts = 120;
        o.seed = 5;
        o.today = Today;
        createDemoShop(*cl, o);
        // The server database starts without the shop tables, and the shop call must create them.
        QVERIFY(!hasShopTables(*cs));
        createServerDemoShop(*cs, o);
        QVERIFY(hasShopTables(*cs));
        // If the second run appended rows, the row counts compared below would be twice SQLite's.
        createServerDemoShop(*cs, o); // replaced, not added to
        for (const schema::TableDef &t : schema::shopTables()) {
            // Both sides are sorted text rows, so each index pairs equal rows when the shops
            // match.
            const QStringList expected = rows(*cl, t.name), actual = rows(*cs, t.name);
            // The sizes are checked first so the index loop below stays within both lists.
            QCOMPARE(actual.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i)
                QVERIFY2(actual[i] == expected[i],
                         qPrintable(QStringLiteral("%1: %2 <> %3")
                                        .arg(QString::fromLatin1(t.name), actual[i], expected[i])));
        }
    }

    // A second generation over a shop that already holds receipts must throw sql::Error. The
    // unchanged count of 10 shows that it added no receipts before refusing.
    void refusesAShopWithReceipts() {
        auto tdb = testdb::sqlite();
        auto db = tdb->open();
        DemoOptions o;
        o.receipts = 10;
        o.today = Today;
        createDemoShop(*db, o);
        QVERIFY_THROWS_EXCEPTION(sql::Error, createDemoShop(*db, o));
        QCOMPARE(count(*db, "SELECT count(*) FROM cupom"), int64_t(10));
    }

    void everyTableFilled_data() { testdb::addEngineRows(); }
    // Receipts must match exactly, but item lines only need to fall between 3 and 7 per receipt.
    // The company table must hold one row, and every shop table at least one.
    void everyTableFilled() {
        sql::Connection &db = shop();
        QCOMPARE(count(db, "SELECT count(*) FROM cupom"), int64_t(Receipts));
        const int64_t items = count(db, "SELECT count(*) FROM cupom1");
        QVERIFY2(items >= 3 * Receipts && items <= 7 * Receipts, qPrintable(QString::number(items)));
        QCOMPARE(count(db, "SELECT count(*) FROM sistema"), int64_t(1));
        for (const schema::TableDef &t : schema::shopTables())
            QVERIFY2(count(db, "SELECT count(*) FROM " + schema::sqlName(t.name, db.dialect())) > 0, t.name);
    }

    void datedUpToToday_data() { testdb::addEngineRows(); }
    // The receipts must cover the month so far and today itself. None may be older than two years
    // and one month before today, but some must be older than one year.
    void datedUpToToday() {
        sql::Connection &db = shop();
        const QDate first(Today.year(), Today.month(), 1);
        QVERIFY(count(db, "SELECT count(*) FROM cupom WHERE data >= ? AND data <= ?", {first, Today}) > 0);
        QCOMPARE(count(db, "SELECT count(*) FROM cupom WHERE data = ?", {Today}) > 0, true);
        QVERIFY(count(db, "SELECT count(*) FROM cupom WHERE data < ?", {Today.addYears(-2).addMonths(-1)}) ==
                0);
        QVERIFY(count(db, "SELECT count(*) FROM cupom WHERE data < ?", {Today.addYears(-1)}) > 0);
        const struct {
            const char *table, *column;
        } dated[] = {{"cupom", "data"},
                     {"cupom1", "data_venda"},
                     {"cupom8", "data_conferencia"},
                     {"pdv1", "data"},
                     {"nfce", "nfce_data_emissao"},
                     {"anfe", "dEmi"},
                     {"compra", "emissao"},
                     {"compra", "data"},
                     {"compra1", "data_compra"},
                     {"compra1", "data_entrada"},
                     {"estoque", "data"},
                     {"eventos", "data"},
                     {"eventos1", "data"},
                     {"produtos", "data_ultima_venda"},
                     {"cliente", "datacadastro"}};
        // The eventos tables store moments rather than dates, so any time during today is allowed.
        // Only values after 23:59:59 count as the future.
        const QDateTime endOfToday(Today, QTime(23, 59, 59));
        for (const auto &d : dated) {
            // The prefix test matches both eventos and eventos1.
            const bool moment = QLatin1String(d.table).startsWith(QLatin1String("eventos"));
            const std::string sql = "SELECT count(*) FROM " + schema::sqlName(d.table, db.dialect()) +
                                    " WHERE " + schema::sqlName(d.column, db.dialect()) + " > ?";
            // Every listed date column must hold no value later than today; the table and column
            // are named on failure.
            QVERIFY2(count(db, sql, {moment ? QVariant(endOfToday) : QVariant(Today)}) == 0,
                     qPrintable(QString("%1.%2").arg(d.table, d.column)));
        }
    }

    // One query per case; each must find at least the given number of rows.
    void awkwardCases_data() { testdb::addEngineRows(); }
    // Each case counts rows of one awkward situation and must reach atLeast. "devolução maior que
    // a venda" selects 1 - count(*), so it reaches 1 only when no return exceeds the sold
    // quantity: zero such rows gives 1 and passes, one such row gives 0 and fails.
    void awkwardCases() {
        sql::Connection &db = shop();
        const struct {
            const char *name;
            const char *sql;
            // Most cases need one row. Distinct counts ask for more, for example at least 5
            // terminals, 3 branches and 6 forms of payment.
            int64_t atLeast;
        } cases[] = {
            {"receitas canceladas", "SELECT count(*) FROM cupom WHERE estornado = true", 1},
            {"cancelamento vazio", "SELECT count(*) FROM cupom WHERE estornado IS NULL", 1},
            {"receitas sem conferência",
             "SELECT count(*) FROM cupom c WHERE NOT EXISTS (SELECT 1 FROM cupom8 k WHERE k.numero = "
             "c.numero)",
             1},
            {"conferência aprovada", "SELECT count(*) FROM cupom8 WHERE conferencia_aprovada = true", 1},
            {"conferência não aprovada", "SELECT count(*) FROM cupom8 WHERE conferencia_aprovada = false", 1},
            {"conferência sem conferente", "SELECT count(*) FROM cupom8 WHERE conferente IS NULL", 1},
            {"devoluções",
             "SELECT count(*) FROM cupom14 d JOIN cupom1 i ON i.item = d.item "
             "WHERE d.qtde_devolvida > 0 AND d.qtde_devolvida <= i.qtde",
             1},
            {"devolução de toda a quantidade",
             "SELECT count(*) FROM cupom14 d JOIN cupom1 i ON i.item = d.item WHERE d.qtde_devolvida = "
             "i.qtde",
             1},
            {"devolução maior que a venda",
             "SELECT 1 - count(*) FROM cupom14 d JOIN cupom1 i ON i.item = d.item WHERE d.qtde_devolvida > "
             "i.qtde",
             1},
            {"itens de outro vendedor",
             "SELECT count(*) FROM cupom15 v JOIN cupom1 i ON i.item = v.item JOIN cupom c ON c.numero = "
             "i.numero "
             "WHERE v.codigo_vendedor <> c.vendedor",
             1},
            {"produtos apagados", "SELECT count(*) FROM produtos WHERE apagado = true", 1},
            {"vendas de produtos apagados",
             "SELECT count(*) FROM cupom1 i JOIN produtos p ON p.codigo = i.codigo WHERE p.apagado = true",
             1},
            {"itens de produto fora do cadastro",
             "SELECT count(*) FROM cupom1 i WHERE i.codigo IS NOT NULL AND "
             "NOT EXISTS (SELECT 1 FROM produtos p WHERE p.codigo = i.codigo)",
             1},
            {"itens com número de série", "SELECT count(*) FROM cupom13 s JOIN cupom1 i ON i.item = s.item",
             1},
            {"desconto negativo no item", "SELECT count(*) FROM cupom1 WHERE desconto < 0", 1},
            {"produtos de balança vendidos", "SELECT count(*) FROM cupom1 WHERE balanca = true AND qtde < 1",
             1},
            {"receitas só de serviços",
             "SELECT count(*) FROM cupom c WHERE servicos > 0 AND "
             "NOT EXISTS (SELECT 1 FROM cupom1 i WHERE i.numero = c.numero)",
             1},
            {"serviços sem ordem",
             "SELECT count(*) FROM cupom3 s WHERE NOT EXISTS (SELECT 1 FROM os WHERE os.numero_cupom = "
             "s.numero)",
             1},
            {"serviços com ordem", "SELECT count(*) FROM cupom3 s JOIN os ON os.numero_cupom = s.numero", 1},
            {"ordens sem receita", "SELECT count(*) FROM os WHERE numero_cupom IS NULL", 1},
            {"consumidor final", "SELECT count(*) FROM cupom WHERE codigo = 1", 1},
            {"total zero", "SELECT count(*) FROM cupom WHERE total = 0", 1},
            {"total vazio", "SELECT count(*) FROM cupom WHERE total IS NULL", 1},
            {"arredondamento", "SELECT count(*) FROM cupom WHERE arredondamento > 0", 1},
            {"desconto na receita", "SELECT count(*) FROM cupom WHERE desconto > 0", 1},
            {"terminais", "SELECT count(DISTINCT terminal) FROM cupom", 5},
            {"filiais", "SELECT count(DISTINCT filial_geradora_da_receita) FROM cupom", 3},
            {"vendedor que saiu da loja", "SELECT count(*) FROM cupom WHERE vendedor = 14", 1},
            {"formas de pagamento", "SELECT count(DISTINCT forma) FROM cupom2", 6},
            {"parcelas", "SELECT count(*) FROM cupom2 WHERE dup LIKE '%/%'", 2},
            {"pagamento sem valor", "SELECT count(*) FROM cupom2 WHERE valor IS NULL", 1},
            {"status de caixa desconhecidos",
             "SELECT count(*) FROM pdv1 WHERE status IS NULL OR status NOT IN (1, 2, 3, 4, 5, 6, 7, 9, 20, "
             "21, 30)",
             2},
            {"troco", "SELECT count(*) FROM pdv1 WHERE status = 20", 1},
            {"suprimento e sangria", "SELECT count(DISTINCT status) FROM pdv1 WHERE status IN (5, 21)", 2},
            {"NFC-e canceladas", "SELECT count(*) FROM nfce WHERE nfce_cancelada = true", 1},
            {"NFC-e não transmitidas", "SELECT count(*) FROM nfce WHERE NFCe_Transmitida IS NOT TRUE", 1},
            {"NFC-e válidas",
             "SELECT count(*) FROM nfce WHERE NFCe_Transmitida = true AND nfce_cancelada IS NOT TRUE", 1},
            {"CFOP 102 e 405 nas NFC-e",
             "SELECT count(DISTINCT cfop) FROM nfce1 WHERE cfop IN ('102', '405')", 2},
            {"NF-e canceladas", "SELECT count(*) FROM anfe WHERE cancelada = true", 1},
            {"NF-e não enviadas", "SELECT count(*) FROM anfe WHERE enviada IS NOT TRUE", 1},
            {"NF-e de entrada", "SELECT count(*) FROM anfe WHERE efeitonf <> 0", 1},
            {"NF-e de venda no estado",
             "SELECT count(*) FROM anfe a JOIN cliente c ON c.codigo = a.codigo, sistema s "
             "WHERE a.efeitonf = 0 AND c.uf = s.uf",
             1},
            {"NF-e de venda fora do estado",
             "SELECT count(*) FROM anfe a JOIN cliente c ON c.codigo = a.codigo, sistema s "
             "WHERE a.efeitonf = 0 AND c.uf <> s.uf",
             1},
            {"itens de NF-e sem produto", "SELECT count(*) FROM anfe1 WHERE codigo IS NULL", 1},
            {"clientes do estado",
             "SELECT count(*) FROM cliente c, sistema s WHERE c.uf = s.uf AND c.codigo > 1", 1},
            {"clientes de fora do estado", "SELECT count(*) FROM cliente c, sistema s WHERE c.uf <> s.uf", 1},
            {"fornecedores", "SELECT count(*) FROM cliente WHERE fornecedor = true", 1},
            {"compras lançadas (B)", "SELECT count(*) FROM compra WHERE status = 'B'", 1},
            {"compras de outros status", "SELECT count(DISTINCT status) FROM compra WHERE status <> 'B'", 2},
            {"compras sem status", "SELECT count(*) FROM compra WHERE status IS NULL", 1},
            {"compras normais e expressas", "SELECT count(DISTINCT tipo) FROM compra WHERE tipo IN (0, 1)",
             2},
            {"compras de outro tipo", "SELECT count(*) FROM compra WHERE tipo NOT IN (0, 1)", 1},
            {"compras sem tipo", "SELECT count(*) FROM compra WHERE tipo IS NULL", 1},
            {"compras com e sem lançamento fiscal",
             "SELECT count(DISTINCT lctofiscal) FROM compra WHERE lctofiscal IS NOT NULL", 2},
            {"lançamento fiscal vazio", "SELECT count(*) FROM compra WHERE lctofiscal IS NULL", 1},
            {"itens de compra sem a compra",
             "SELECT count(*) FROM compra1 i WHERE NOT EXISTS (SELECT 1 FROM compra c WHERE c.numero = "
             "i.numero)",
             1},
            {"contagens de inventário", "SELECT count(*) FROM estoque WHERE contagem IS NOT NULL", 1},
            {"eventos sem atendimento",
             "SELECT count(*) FROM eventos e WHERE NOT EXISTS (SELECT 1 FROM eventos1 x WHERE x.numero = "
             "e.numero)",
             1},
            {"eventos atendidos", "SELECT count(*) FROM eventos e JOIN eventos1 x ON x.numero = e.numero", 1},
            {"comissões por produto", "SELECT count(*) FROM funcion1 WHERE percentual_comissao > 0", 1},
        };
        // Failures are gathered rather than stopping at the first, so one run reports every
        // missing case with the count it found.
        QStringList missing;
        for (const auto &c : cases) {
            const int64_t n = count(db, c.sql);
            if (n < c.atLeast)
                missing << QString("%1 (%2)").arg(QString::fromUtf8(c.name)).arg(n);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
    }

    // What the first screens show looks like a shop's: no empty names, dates or forms, no client code
    // outside the register (those cases are built by the fixtures that need them).
    void firstScreensLookLikeAShop_data() { testdb::addEngineRows(); }
    // Every query here must count zero. Client codes on receipts and NF-e must exist in the
    // cliente register, and names, descriptions, receipt dates and forms of payment must be
    // filled.
    void firstScreensLookLikeAShop() {
        sql::Connection &db = shop();
        const char *none[] = {
            "SELECT count(*) FROM cliente WHERE nome IS NULL OR nome = ''",
            "SELECT count(*) FROM produtos WHERE descricao IS NULL OR descricao = ''",
            "SELECT count(*) FROM anfe WHERE codigo IS NULL OR NOT EXISTS (SELECT 1 FROM cliente k WHERE k.codigo = anfe.codigo)",
            "SELECT count(*) FROM funcion WHERE nome IS NULL OR nome = ''",
            "SELECT count(*) FROM cupom WHERE data IS NULL",
            "SELECT count(*) FROM cupom WHERE codigo IS NULL OR NOT EXISTS (SELECT 1 FROM cliente k WHERE k.codigo = cupom.codigo)",
            "SELECT count(*) FROM cupom1 WHERE codigo_cliente IS NULL",
            "SELECT count(*) FROM cupom2 WHERE forma IS NULL OR forma = ''",
            "SELECT count(*) FROM pdv1 WHERE forma IS NULL OR forma = ''",
        };
        // The SQL text serves as the failure message, so the failing rule is shown as written.
        for (const char *sql : none)
            QVERIFY2(count(db, sql) == 0, sql);
    }

    // Every field that may be empty is empty somewhere, and holds a value somewhere else; names, dates
    // and forms of payment are always filled.
    void nullsInEveryNullableField_data() { testdb::addEngineRows(); }
    // Checks every field of every shop table in two ways and reports all failures together.
    void nullsInEveryNullableField() {
        sql::Connection &db = shop();
        // Keys and the links of detail rows to their document are never empty; the company row is one row.
        const QStringList alwaysFilled = {"cupom.codigo",
                                          "anfe.codigo",
                                          "produtos.descricao",
                                          "cupom1.codigocli",
                                          "cupom1.codigo_cliente",
                                          "cupom1.numero",
                                          "cupom2.numero",
                                          "cupom3.numero",
                                          "cupom8.numero",
                                          "cupom13.numero",
                                          "cupom13.item",
                                          "cupom14.numero",
                                          "cupom14.item",
                                          "cupom15.numero",
                                          "cupom15.item",
                                          "nfce1.numero",
                                          "anfe1.numero",
                                          "compra1.numero",
                                          "eventos1.numero",
                                          "funcion1.codigo_produto",
                                          "funcion1.codigo_funcion",
                                          "acessos.codigo",
                                          "acessos.acesso",
                                          "ceventos.codigo"};
        // withoutValue collects fields that are NULL on every row. withoutNull collects fields
        // expected to be empty somewhere that never are.
        QStringList withoutNull, withoutValue;
        for (const schema::TableDef &t : schema::shopTables()) {
            const std::string table = schema::sqlName(t.name, db.dialect());
            for (const schema::FieldDef &f : t.fields) {
                const QString name = QString("%1.%2").arg(t.name, f.name);
                const std::string field = schema::sqlName(f.name, db.dialect());
                // count(column) skips NULLs, so 0 means no row holds a value. This runs before the
                // exemptions below, so even skipped fields must be filled somewhere, apart from
                // the one exempted field of sistema.
                if (count(db, "SELECT count(" + field + ") FROM " + table) == 0 &&
                    name != "sistema.codigo_cliente_responsavel_tecnico")
                    withoutValue << name;
                const QLatin1String fieldName(f.name);
                // Dates, date-times, fields whose name starts with "nome" in any case, and a field
                // named exactly "forma" are shown on the first screens and must stay filled.
                const bool shownFirst = f.type == sql::ColumnType::Date ||
                                        f.type == sql::ColumnType::DateTime ||
                                        fieldName.startsWith(QLatin1String("nome"), Qt::CaseInsensitive) ||
                                        fieldName.compare(QLatin1String("forma"), Qt::CaseInsensitive) == 0;
                // Automatic keys, listed keys and links, and the one-row sistema table are exempt,
                // since one row cannot be empty and filled at once.
                if (f.autoIncrement || shownFirst || alwaysFilled.contains(name) ||
                    QLatin1String(t.name) == QLatin1String("sistema"))
                    continue;
                // A remaining field passes only if at least one row leaves it NULL.
                if (count(db, "SELECT count(*) FROM " + table + " WHERE " + field + " IS NULL") == 0)
                    withoutNull << name;
            }
        }
        QVERIFY2(withoutNull.isEmpty(), qPrintable("sem nulos: " + withoutNull.join(", ")));
        QVERIFY2(withoutValue.isEmpty(), qPrintable("sem valores: " + withoutValue.join(", ")));
    }

    void totalsConsistent_data() { testdb::addEngineRows(); }
    void totalsConsistent() {
        sql::Connection &db = shop();
        // NULL parts count as 0. For example, produtos 100, servicos 20, desconto 5 and
        // arredondamento 0.10 give 114.90. A NULL total makes "c.total <> 0" NULL, so the next
        // check skips it as it skips zero. The product check after these allows 0.005 per item
        // line plus a tiny margin, because each line is rounded to cents: a receipt with 4 lines
        // may differ by up to 0.02.
        const std::string formula =
            "(coalesce(c.produtos, 0) + coalesce(c.servicos, 0) + coalesce(c.encargos, 0) + "
            "coalesce(c.despesas, 0) - coalesce(c.desconto, 0) - coalesce(c.arredondamento, 0))";
        // The stored total follows the formula, except where it was stored as 0 or left empty, and those
        // receipts have something to total.
        QCOMPARE(count(db, "SELECT count(*) FROM cupom c WHERE c.total <> 0 AND abs(c.total - " + formula +
                               ") > 0.005"),
                 int64_t(0));
        // The exempt receipts must not be empty ones: some zero or NULL totals hide a positive
        // formula.
        QVERIFY(count(db, "SELECT count(*) FROM cupom c WHERE (c.total = 0 OR c.total IS NULL) AND " +
                              formula + " > 0") > 0);
        // More than half the receipts (over 150) carry a positive stored total.
        QVERIFY(count(db, "SELECT count(*) FROM cupom c WHERE c.total > 0") > Receipts / 2);
        // Products: the sum of the item lines, each net of its own discount and rounded to cents.
        QCOMPARE(count(db,
                       "SELECT count(*) FROM cupom c WHERE EXISTS (SELECT 1 FROM cupom1 i WHERE i.numero = "
                       "c.numero) AND abs(coalesce(c.produtos, 0) - (SELECT sum(coalesce(i.qtde, 0) * "
                       "coalesce(i.valor, 0) * (1 - coalesce(i.desconto, 0) / 100.0)) FROM cupom1 i WHERE "
                       "i.numero = c.numero)) > 0.005 * (SELECT count(*) FROM cupom1 i WHERE i.numero = "
                       "c.numero) + 0.000001"),
                 int64_t(0));
        // Service lines: the discount is a percentage of the line, as the service list reads it (some
        // lines keep an empty discount, as real shops have).
        QCOMPARE(count(db, "SELECT count(*) FROM cupom3 s WHERE s.desconto IS NOT NULL AND abs(s.vlliquido - "
                           "s.qtde * s.valor * (1 - s.desconto / 100.0)) > 0.005"),
                 int64_t(0));
        // A 10 percent discount must exist, so the percentage reading is actually exercised. On a
        // line whose gross value is not 100, a discount read as money gives a different net value
        // and would fail the check above.
        QVERIFY(count(db, "SELECT count(*) FROM cupom3 s WHERE s.desconto = 10") > 0);
        // Payments add up to the formula.
        QCOMPARE(
            count(db, "SELECT count(*) FROM cupom c WHERE abs(" + formula +
                          " - (SELECT coalesce(sum(coalesce(p.valor, 0)), 0) FROM cupom2 p WHERE p.numero = "
                          "c.numero)) > 0.005"),
            int64_t(0));
        // Cash movements: the payments for an active receipt, nothing left for a cancelled one.
        const std::string cash =
            "(SELECT coalesce(sum(coalesce(m.entrada, 0) - coalesce(m.saida, 0)), 0) FROM pdv1 m "
            "WHERE m.cupom = c.numero)";
        // The cash sum is entries minus exits for the receipt's movements. For a receipt that is
        // not cancelled, where estornado is false or NULL, it must equal the sum of its payments.
        QCOMPARE(
            count(db, "SELECT count(*) FROM cupom c WHERE c.estornado IS NOT TRUE AND abs(" + cash +
                          " - (SELECT coalesce(sum(coalesce(p.valor, 0)), 0) FROM cupom2 p WHERE p.numero = "
                          "c.numero)) > 0.005"),
            int64_t(0));
        // For a cancelled receipt the movements must cancel out: either none, or entries matched
        // by exits.
        QCOMPARE(
            count(db, "SELECT count(*) FROM cupom c WHERE c.estornado = true AND abs(" + cash + ") > 0.005"),
            int64_t(0));
        // There are more linked movements than receipts, so the checks above are not passing on
        // receipts without cash rows.
        QVERIFY(count(db, "SELECT count(*) FROM pdv1 m JOIN cupom c ON c.numero = m.cupom") > Receipts);
    }

    // The manager logs in with the right 500, by name and password or by badge; another employee with a
    // password but without the right is refused.
    void managerHoldsTheRight_data() { testdb::addEngineRows(); }
    // The login query joins employees with their rights and accepts only right 500 together with a
    // matching login name and password. It must return exactly one row, the manager.
    void managerHoldsTheRight() {
        sql::Connection &db = shop();
        const std::string login =
            "SELECT funcion.codigo, funcion.nome FROM funcion, acessos WHERE acessos.codigo = "
            "funcion.codigo AND acesso = 500 AND funcion.codenome = ? AND funcion.senha = ?";
        auto c = db.query(login, {QString(demo::ManagerLogin), QString(demo::ManagerPassword)});
        QVERIFY(c->next());
        QCOMPARE(QString::fromUtf8(c->textValue(1)), QString("MARCOS ANTONIO PEREIRA"));
        QVERIFY(!c->next());
        // The badge is stored in funcion.id of the same employee, which allows the badge login.
        QCOMPARE(count(db, "SELECT count(*) FROM funcion WHERE id = ? AND codenome = ?",
                       {QString(demo::ManagerBadge), QString(demo::ManagerLogin)}),
                 int64_t(1));
        // Cutting the query before the password clause leaves one placeholder, the login name.
        // ANAPAULA finds no row, so count returns 0 even though it reads funcion.codigo.
        QCOMPARE(count(db, login.substr(0, login.find(" AND funcion.senha")), {QString("ANAPAULA")}),
                 int64_t(0));
        // She does have a password, so the refusal above comes only from the missing right.
        QCOMPARE(count(db, "SELECT count(*) FROM funcion WHERE codenome = ? AND senha IS NOT NULL",
                       {QString("ANAPAULA")}),
                 int64_t(1));

        // The badge is a GTIN-13 beginning with 56, as the login dialog recognises badges.
        const QString badge = demo::ManagerBadge;
        QCOMPARE(badge.size(), 13);
        QVERIFY(badge.startsWith("56"));
        // Digits at even positions from the left weigh 1 and odd ones weigh 3. The check digit is
        // (10 - sum % 10) % 10. For example, a sum of 97 gives 3, and a sum of 100 gives 0 because
        // the outer % 10 turns 10 into 0.
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += badge[i].digitValue() * (i % 2 ? 3 : 1);
        QCOMPARE(badge[12].digitValue(), (10 - sum % 10) % 10);
    }

    // The keys the demo wrote do not stop the other programs from adding rows: the next key follows them.
    void keysContinueAfterTheDemo_data() { testdb::addEngineRows(); }
    // Runs on each engine with a fresh 20-receipt shop. The inserts leave the key columns out, so
    // each engine's automatic key assigns them.
    void keysContinueAfterTheDemo() {
        auto tdb = testdb::fromRow();
        auto db = tdb->open();
        DemoOptions o;
        o.receipts = 20;
        o.today = Today;
        createDemoShop(*db, o);
        const int64_t products = count(*db, "SELECT max(codigo) FROM produtos");
        db->execute("INSERT INTO cupom (data, total) VALUES (?, ?)", {Today, 10.0});
        db->execute("INSERT INTO produtos (descricao) VALUES (?)", {QStringLiteral("NOVO")});
        // After the demo's 20 receipts, the inserted receipt must get number 21.
        QCOMPARE(count(*db, "SELECT max(numero) FROM cupom"), int64_t(21));
        // The new product's code must be one past the demo's highest code.
        QCOMPARE(count(*db, "SELECT codigo FROM produtos WHERE descricao = ?", {QStringLiteral("NOVO")}),
                 products + 1);
    }

    // Every non-null barcode must be 13 characters with a correct GTIN-13 check digit, computed as
    // in managerHoldsTheRight. At least 31 codes must be checked, so the test cannot pass on an
    // almost empty list.
    void barcodesAreValidGtins() {
        auto tdb = testdb::sqlite();
        auto db = tdb->open();
        DemoOptions o;
        o.receipts = 50;
        o.today = Today;
        createDemoShop(*db, o);
        auto c = db->query("SELECT barra FROM produtos WHERE barra IS NOT NULL");
        int n = 0;
        while (c->next()) {
            const QString code = QString::fromUtf8(c->textValue(0));
            QCOMPARE(code.size(), 13);
            int sum = 0;
            for (int i = 0; i < 12; ++i)
                sum += code[i].digitValue() * (i % 2 ? 3 : 1);
            QVERIFY2(code[12].digitValue() == (10 - sum % 10) % 10, qPrintable(code));
            ++n;
        }
        QVERIFY(n > 30);
    }
};

// The test runs without a GUI application object, which is enough because it only touches
// databases.
QTEST_GUILESS_MAIN(TestDemo)
#include "test_demo.moc"
