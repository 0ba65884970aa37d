// The data sets: typed storage, field names, filters in SQL and in memory, orders and searches,
// master/detail, lookup and calculated fields, large tables, editing, observers; on both engines.
#include "engine/dataset/query.h"
#include "engine/dataset/quietwalk.h"
#include "engine/dataset/table.h"
#include "testdb.h"

#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

using namespace dataset;
using sql::ColumnType;
using Ids = QList<qint64>;

namespace {

// A fresh database of the current engine row.
struct Env {
    // Owns the database the current engine row chose. It is declared before data, so it is
    // destroyed after data, whose connection was opened from it.
    std::unique_ptr<testdb::TestDb> db;
    // Wraps the connection opened from db. Every test reaches SQL, tables and queries through this
    // object.
    std::unique_ptr<Database> data;
};

// Builds a fresh Env for the engine that the current data row names. Each _data slot fills its
// rows with testdb::addEngineRows, so a test runs once per engine, each time on a database of its
// own. Env holds only unique_ptr members, so it is returned by move.
Env env() {
    Env e;
    // The database must exist before it can be opened, so db is filled first and data is built
    // from db->open() afterwards.
    e.db = testdb::fromRow();
    e.data = std::make_unique<Database>(e.db->open());
    return e;
}

// Inserts rows through bound values, so each engine stores dates, booleans and texts its own way.
void insert(sql::Connection &c, const std::string &table, const std::string &columns,
            const std::vector<sql::Params> &rows) {
    // Sizes the placeholder list from the first row. The rows vector must not be empty, since
    // front() is read before any row is executed.
    std::string marks;
    // The first placeholder has no comma and each later one has a leading comma: three values give
    // "?,?,?".
    for (size_t i = 0; i < rows.front().size(); ++i)
        marks += i ? ",?" : "?";
    // Only the values are bound. The table and column names are pasted into the text, so they must
    // come from the test itself. One prepared statement serves every row.
    auto st = c.prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
    // Each row is bound and run in turn. Every row must carry as many values as the first one,
    // which set the number of placeholders.
    for (const auto &r : rows)
        st->execute(r);
}

// A default, invalid QVariant that the row lists use for a SQL null. Checks compare isNull()
// against it rather than comparing values.
const QVariant Null;
// Wraps a QDate, so the row literals carry a date value and not three integers.
QVariant d(int y, int m, int day) {
    return QDate(y, m, day);
}
// Builds a date-time at the given second. Filters and round trips compare against it exactly.
QVariant dt(int y, int m, int day, int h, int mi, int s) {
    return QDateTime(QDate(y, m, day), QTime(h, mi, s));
}
// Makes every integer literal a qint64 inside the QVariant, so the bound value is a 64-bit integer
// whatever the literal's own type.
QVariant i(qint64 v) {
    return v;
}

// Clients, orders and their items, and a list of names for orders and searches.
void createShop(sql::Connection &c) {
    // Four tables without keys or constraints. The column types cover double, boolean, date and
    // timestamp, so each engine's own storage of them is exercised.
    c.executeScript(
        "CREATE TABLE clientes (id INTEGER, nome VARCHAR(40), cidade VARCHAR(40), valor DOUBLE PRECISION, "
        "ativo BOOLEAN, nasc DATE, visita TIMESTAMP, obs VARCHAR(60));"
        "CREATE TABLE pedidos (id INTEGER, cliente INTEGER);"
        "CREATE TABLE itens (pedido INTEGER, produto VARCHAR(30), qtd INTEGER);"
        "CREATE TABLE nomes (id INTEGER, nome VARCHAR(20), grupo INTEGER)");
    // A text carrying a quote, semicolons and a comment marker. It is stored as the obs of client
    // 3, and the filters test later counts the clients to show it stayed data.
    const QString drop = QStringLiteral("O'Brien; DROP TABLE clientes; --");
    // Client 3 is null in valor, ativo, nasc and visita, and client 6 is null in obs. Clients 2
    // and 5 share valor 20.0 for the equality cases. The cities "São Paulo", "Campinas" and "Paulo
    // Afonso" feed the word searches.
    insert(
        c, "clientes", "id, nome, cidade, valor, ativo, nasc, visita, obs",
        {{i(1), "Ana Souza", "São Paulo", 10.5, true, d(1980, 5, 1), dt(2024, 1, 2, 9, 30, 0), "50% à vista"},
         {i(2), "João Paulo", "Campinas", 20.0, false, d(1975, 12, 31), dt(2024, 1, 2, 18, 0, 0),
          "500 peças"},
         {i(3), "ana lima", "Santos", Null, Null, Null, Null, drop},
         {i(4), "Beto", "São Paulo", 5.25, true, d(1990, 1, 1), dt(2024, 1, 3, 8, 0, 0), "a_b"},
         {i(5), "Carla", "Jundiaí", 20.0, false, d(1985, 6, 15), dt(2023, 12, 31, 23, 59, 59), "axb"},
         {i(6), "Joana", "Paulo Afonso", -3.0, Null, d(2000, 2, 29), dt(2024, 1, 2, 0, 0, 1), Null}});
    // Client 1 has orders 10 and 13. Order 12 points to client 99, which does not exist, so
    // lookups from it find no row.
    insert(c, "pedidos", "id, cliente", {{i(10), i(1)}, {i(11), i(2)}, {i(12), i(99)}, {i(13), i(1)}});
    // Each item has a distinct qtd from 1 to 6, so a detail set is identified by its qtd values.
    // Order 10 holds 1, 3 and 5, order 13 holds 2 and 6, order 11 holds 4, and order 12 has none.
    insert(c, "itens", "pedido, produto, qtd",
           {{i(10), "caneta", i(1)},
            {i(13), "lápis", i(2)},
            {i(10), "caderno", i(3)},
            {i(11), "borracha", i(4)},
            {i(10), "régua", i(5)},
            {i(13), "cola", i(6)}});
    // Names that differ only in letter case (Ana, ANA, ana), a null name (id 7), an accented João,
    // and two groups: the material for orders, key searches and locate options.
    insert(c, "nomes", "id, nome, grupo",
           {{i(1), "beto", i(2)},
            {i(2), "Ana", i(1)},
            {i(3), "carla", i(1)},
            {i(4), "ANA", i(2)},
            {i(5), "Bia", i(1)},
            {i(6), "ana", i(1)},
            {i(7), Null, i(2)},
            {i(8), "João", i(1)}});
}

// The values of a field over the records, in the current order.
Ids ids(DataSet &ds, const QString &field = QStringLiteral("id")) {
    // Walks from first() to eof(), so it leaves the cursor past the last record. Callers that need
    // a position must move again afterwards.
    Ids out;
    // Each value is read as an integer whatever the field's type. This is also how a null id
    // appears as 0 in masterDetail.
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(field).asInteger();
    return out;
}

// Formats the list for failure messages: {1,3,5} gives "[1,3,5]" and an empty list gives "[]".
QString idText(const Ids &v) {
    QStringList s;
    for (qint64 x : v)
        s << QString::number(x);
    return QLatin1Char('[') + s.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Evaluates each argument once into a local, then compares the two lists. On failure it reports
// "label: got [..], expected [..]". The do/while(0) makes it a single statement after an if.
// Callers wrap brace lists in parentheses so their commas do not split the macro's arguments.
#define COMPARE_IDS(actual, expected, label)                                                                 \
    do {                                                                                                     \
        const Ids a_ = (actual), e_ = (expected);                                                            \
        QVERIFY2(a_ == e_, qPrintable(QString(label) + QStringLiteral(": got ") + idText(a_) +               \
                                      QStringLiteral(", expected ") + idText(e_)));                          \
    } while (0)

// An in-memory copy of a data set's stored fields and records.
std::unique_ptr<MemTable> memoryCopy(DataSet &src) {
    // Only fields of kind Data are copied, so lookup and calculated fields of the source do not
    // become columns of the copy.
    std::vector<FieldSpec> columns;
    for (int f = 0; f < src.fieldCount(); ++f)
        if (src.field(f).kind() == FieldKind::Data)
            columns.push_back({src.field(f).name(), src.field(f).type(), 0});
    // The "_mem" suffix keeps failure labels apart: the filters test prints "clientes" and
    // "clientes_mem" for the same case.
    auto m = std::make_unique<MemTable>(src.name() + QStringLiteral("_mem"), columns);
    // The copy is opened before any append, because rows can only be added to an open set.
    m->open();
    // Walks the whole source, so the source's cursor ends at eof. Each record is appended and
    // posted as one row of the copy.
    for (src.first(); !src.eof(); src.next()) {
        m->append();
        for (size_t f = 0; f < columns.size(); ++f)
            m->field(int(f)).setValue(src.field(int(f)).value());
        m->post();
    }
    return m;
}

// The rows of a table as another connection reads them, one text line per row.
QStringList storedLines(sql::Connection &c, const std::string &select) {
    // Reads the rows through the connection it is given, so editLocalTable can see what a separate
    // connection finds stored, apart from the rows a Table still holds.
    QStringList out;
    auto cur = c.query(select);
    while (cur->next()) {
        QStringList cells;
        for (int k = 0; k < cur->columnCount(); ++k)
            cells << (cur->isNull(k) ? QStringLiteral("null") : QString::fromUtf8(cur->textValue(k)));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// An observer that counts every dataSetChanged call, whatever the kind of change. The observer and
// guard tests compare its count.
class Counter final : public DataSetObserver {
public:
    // Ignores which set sent the call and what changed, so notifications from any source add to
    // the one count.
    void dataSetChanged(DataSet &, Change) override { ++count; }
    int count = 0;
};

} // namespace

class TestDataSet : public QObject {
    Q_OBJECT

private slots:
    // Adds one data row per engine, so the test body below runs once for each engine.
    void typedValuesRoundTrip_data() { testdb::addEngineRows(); }
    // Writes a row of each type through bound values and reads it back through a Query. The check
    // covers the types the query infers and each value, null or not.
    void typedValuesRoundTrip() {
        Env e = env();
        sql::Connection &c = e.data->connection();
        // BIGINT, VARCHAR, BOOLEAN, DATE, TIME and TIMESTAMP columns, each read back below and
        // compared with the value bound.
        c.executeScript("CREATE TABLE tipos (id INTEGER, n BIGINT, s VARCHAR(60), b BOOLEAN, d DATE, t TIME, "
                        "dt TIMESTAMP)");
        // The integers widen the packed column from one byte to eight after the first rows.
        const std::vector<sql::Params> rows = {
            {i(1), i(0), "Ação", true, d(2024, 2, 29), QTime(0, 0, 0), dt(2024, 1, 2, 10, 20, 30)},
            {i(2), i(-128), "O'Brien \"citado\"", false, d(1969, 7, 20), QTime(23, 59, 59),
             dt(1999, 12, 31, 23, 59, 59)},
            {i(3), i(127), "a;b; DROP TABLE tipos", Null, Null, Null, Null},
            {i(4), Null, Null, true, d(2000, 1, 1), QTime(12, 0, 1), dt(2000, 1, 1, 0, 0, 0)},
            {i(5), i(-40000), "100% _certo_", false, d(2024, 12, 31), QTime(8, 5, 0),
             dt(2024, 12, 31, 8, 5, 0)},
            {i(6), i(3000000000LL), "", true, d(1900, 3, 1), QTime(1, 2, 3), dt(1900, 3, 1, 1, 2, 3)},
            {i(7), i(9007199254740993LL), "çÇãõé ü 😀", Null, d(2024, 1, 2), QTime(9, 0, 0),
             dt(2024, 1, 2, 9, 0, 0)},
            {i(8), i(-9000000000000000000LL), "Ação", false, d(2024, 1, 2), QTime(9, 0, 0),
             dt(2024, 1, 2, 9, 0, 0)},
            {i(9), i(300), "fim", true, Null, QTime(10, 0, 0), Null},
        };
        // Inserted through bound values, so each engine stores the dates, booleans and texts in
        // its own way before the query reads them.
        insert(c, "tipos", "id, n, s, b, d, t, dt", rows);

        // The query is named "q" and runs on the shared Database. Its fields appear only once
        // open() has run the text.
        Query q(QStringLiteral("q"), *e.data);
        q.setSql("SELECT id, n, s, b, d, t, dt FROM tipos ORDER BY id");
        q.open();
        // BIGINT comes back as Integer like INTEGER, VARCHAR as Text, and TIMESTAMP as DateTime,
        // in column order.
        const ColumnType types[] = {ColumnType::Integer, ColumnType::Integer, ColumnType::Text,
                                    ColumnType::Boolean, ColumnType::Date,    ColumnType::Time,
                                    ColumnType::DateTime};
        // Each of the seven field types is checked by position against the table above.
        for (int f = 0; f < 7; ++f)
            QCOMPARE(q.field(f).type(), types[f]);
        // The query holds all nine inserted rows.
        QCOMPARE(q.recordCount(), int(rows.size()));
        // Indexes rows in the same ORDER BY id order the query walks, so rows[r] is the row bound
        // for the current record.
        size_t r = 0;
        for (q.first(); !q.eof(); q.next(), ++r) {
            for (int f = 0; f < 7; ++f) {
                // The value that was bound for this row and column. A Null here means the field
                // must read as null.
                const QVariant want = rows[r][size_t(f)];
                const Field &fl = q.field(f);
                // Names the row counting from one and the field, e.g. "row 7 field n", so a
                // failure points at the exact value.
                const QString where = QStringLiteral("row %1 field %2").arg(r + 1).arg(fl.name());
                // Nullness is compared first, and the value only when one is expected. An empty
                // text must therefore read as a non-null value.
                QVERIFY2(fl.isNull() == want.isNull(), qPrintable(where));
                if (!want.isNull())
                    QVERIFY2(fl.value() == want,
                             qPrintable(where + QStringLiteral(": ") + fl.value().toString()));
            }
        }
        // An empty text is a value, not a null.
        QVERIFY(q.locate(QStringLiteral("id"), 6));
        // Row 6 stored "" in s. A non-null result here means the empty text round-tripped as a
        // value.
        QVERIFY(!q.fieldByName(QStringLiteral("s")).isNull());

        // Mostly distinct floats turn the dictionary plain (after 4 096 values; any past 65 535); the values
        // and the nulls on both sides of the switch stay. Texts stay coded however distinct the first ones
        // are (a name per row, then names seen before), and each row keeps its own.
        c.executeScript(
            "CREATE TABLE numeros (g INTEGER, f DOUBLE PRECISION, t VARCHAR(20));"
            "WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 70000) "
            "INSERT INTO numeros (g, f, t) SELECT g, CASE WHEN g IN (3, 40000, 69000, 70000) THEN NULL "
            "ELSE g + 0.25 END, CASE WHEN g = 1500 THEN NULL WHEN g <= 3000 THEN 'nome ' || g "
            "ELSE 'nome ' || (g % 2000) END FROM s");
        // Reads the 70000 generated rows. f is null at g = 3, 40000, 69000 and 70000. t is null at
        // g = 1500, distinct up to 3000, then "nome " plus g mod 2000, so past 3000 the texts
        // repeat ones seen before.
        Query nums(QStringLiteral("nums"), *e.data);
        nums.setSql("SELECT g, f, t FROM numeros ORDER BY g");
        nums.open();
        // Every generated row is held.
        QCOMPARE(nums.recordCount(), 70000);
        // The Field references are taken once and read on each record. They follow the cursor
        // through the whole walk.
        const Field &g = nums.fieldByName(QStringLiteral("g"));
        const Field &fv = nums.fieldByName(QStringLiteral("f"));
        const Field &tv = nums.fieldByName(QStringLiteral("t"));
        // Mismatches are counted rather than failing at the first, so 70000 rows end in one
        // comparison.
        int bad = 0;
        for (nums.first(); !nums.eof(); nums.next()) {
            const qint64 k = g.asInteger();
            // Mirrors the CASE in the script: these four g values were given a null f.
            const bool null = k == 3 || k == 40000 || k == 69000 || k == 70000;
            // An exact float compare is sound here: k + 0.25 is exactly representable in a double
            // for every k up to 70000.
            if (fv.isNull() != null || (!null && fv.asFloat() != double(k) + 0.25))
                ++bad;
            // Rebuilds the expected text. k = 1500 gives an empty QString, k = 2999 gives "nome
            // 2999", and k = 4001 gives "nome 1" (4001 mod 2000).
            const QString name =
                k == 1500 ? QString() : QStringLiteral("nome %1").arg(k <= 3000 ? k : k % 2000);
            // The null row must be null, and every other row must read back its own text.
            if (tv.isNull() != (k == 1500) || tv.asString() != name)
                ++bad;
        }
        // Zero means every float, text and null survived the dictionary switches in both columns.
        QCOMPARE(bad, 0);

        // Aggregates have no declared type: their values decide, even when the first value is null.
        c.executeScript("CREATE TABLE vendas (grupo INTEGER, qtd INTEGER, preco DOUBLE PRECISION)");
        // Group 1 has only a null qtd and a null preco. Group 2 has 10 and 20 at 1.5 and 2.25.
        // Group 3 has 5 at 4.0.
        insert(c, "vendas", "grupo, qtd, preco",
               {{i(1), Null, Null}, {i(2), i(10), 1.5}, {i(2), i(20), 2.25}, {i(3), i(5), 4.0}});
        Query agg(QStringLiteral("agg"), *e.data);
        // The aggregates have no declared type. Group 1 comes first, so the first value of soma
        // and total is null.
        agg.setSql("SELECT grupo, sum(qtd) AS soma, count(qtd) AS n, sum(preco) AS total FROM vendas "
                   "GROUP BY grupo ORDER BY grupo");
        agg.open();
        // The types come from the later values: soma and n are Integer, total is Float, even
        // though group 1 gave null sums.
        QCOMPARE(agg.fieldByName(QStringLiteral("soma")).type(), ColumnType::Integer);
        QCOMPARE(agg.fieldByName(QStringLiteral("n")).type(), ColumnType::Integer);
        QCOMPARE(agg.fieldByName(QStringLiteral("total")).type(), ColumnType::Float);
        // A sum over only nulls is null, while the count of those nulls is 0, held as a qlonglong.
        QVERIFY(agg.fieldByName(QStringLiteral("soma")).isNull());
        QCOMPARE(agg.fieldByName(QStringLiteral("n")).value(), QVariant(qlonglong(0)));
        // Group 2: soma is 10 + 20 = 30 and total is 1.5 + 2.25 = 3.75.
        agg.next();
        QCOMPARE(agg.fieldByName(QStringLiteral("soma")).value(), QVariant(qlonglong(30)));
        QCOMPARE(agg.fieldByName(QStringLiteral("total")).asFloat(), 3.75);
        // Ordering by soma puts the null first, then 5 and 30, so the groups read [1,3,2].
        agg.setIndexFieldNames(QStringLiteral("soma"));
        COMPARE_IDS(ids(agg, QStringLiteral("grupo")), (Ids{1, 3, 2}), "by sum");

        // The same query object reused for another text of as many columns takes the new names and types.
        agg.close();
        // The order is cleared before the reopen, because the new text has no soma column to order
        // by.
        agg.setIndexFieldNames(QString());
        // The same four-column shape as the aggregate query, with every name and type different,
        // read from the tipos rows.
        agg.setSql("SELECT s AS produto, n AS valor, d AS quando, b AS ok FROM tipos ORDER BY id");
        agg.open();
        // The new name is found and the old one is gone, so the field list was rebuilt from the
        // new text.
        QVERIFY(agg.findField(QStringLiteral("valor")));
        QVERIFY(!agg.findField(QStringLiteral("soma")));
        QCOMPARE(agg.fieldByName(QStringLiteral("quando")).type(), ColumnType::Date);
        // The first tipos row (id 1) stored "Ação" in s, now read as produto.
        QCOMPARE(agg.fieldByName(QStringLiteral("produto")).asString(), QStringLiteral("Ação"));
    }

    // Grids and sorting hold texts by reference while more rows arrive.
    void textsStayPut() {
        // A Text column used directly, outside any data set.
        Column c(ColumnType::Text);
        c.appendText("primeiro");
        // A reference into the column taken before 100 more appends grow it. The final compare
        // reads through it, so the text it names must not move as the column grows.
        const QString &held = c.textAt(0);
        for (int k = 0; k < 100; ++k) {
            // appendText takes a std::string, and textAt returns it as a QString.
            c.appendText(std::to_string(k));
            QCOMPARE(c.textAt(c.size() - 1), QString::number(k));
        }
        QCOMPARE(held, QStringLiteral("primeiro"));
    }

    void fieldNames_data() { testdb::addEngineRows(); }
    // Field names taken from a join: duplicates, aliases, letter case, and field identity across a
    // reopen.
    void fieldNames() {
        Env e = env();
        createShop(e.data->connection());
        Query q(QStringLiteral("q"), *e.data);
        // PostgreSQL folds the unquoted alias to lower case; SQLite keeps it as written.
        q.setSql("SELECT c.id, p.id, c.nome AS NomeCliente FROM clientes c JOIN pedidos p ON "
                 "p.cliente = c.id ORDER BY p.id");
        // Opens the join of clientes and pedidos, ordered by order id.
        q.open();
        // Both id columns are kept as separate fields.
        QCOMPARE(q.fieldCount(), 3);
        // The lookup ignores case. The first id is c.id, and the first order (10) belongs to
        // client 1.
        QCOMPARE(q.fieldByName(QStringLiteral("ID")).asInteger(), 1);
        // The second column named id is reached as "id_1", with case ignored again, and holds
        // order 10.
        QCOMPARE(q.fieldByName(QStringLiteral("Id_1")).asInteger(), 10);
        // The alias is matched whatever its case, which covers the engine that folds it and the
        // one that keeps it.
        QCOMPARE(q.fieldByName(QStringLiteral("nomecliente")).asString(), QStringLiteral("Ana Souza"));
        QCOMPARE(q.fieldByName(QStringLiteral("NOMECLIENTE")).asString(), QStringLiteral("Ana Souza"));
        // The aliased column answers only to its alias, not to the source column's name nome.
        QVERIFY(!q.findField(QStringLiteral("nome")));
        // fieldByName throws sql::Error for an unknown name, whereas findField returns null.
        QVERIFY_THROWS_EXCEPTION(sql::Error, q.fieldByName(QStringLiteral("nada")));
        // Reopening keeps the field objects callers hold.
        Field *second = &q.fieldByName(QStringLiteral("id_1"));
        q.close();
        q.open();
        QCOMPARE(&q.fieldByName(QStringLiteral("id_1")), second);
    }

    // Each filter gives the same rows in SQL (a table with the filter on its own columns) and in memory.
    void filters_data() { testdb::addEngineRows(); }
    // Runs each filter on a Table, which can ask SQL, and on its in-memory copy. The rows must
    // agree, and turning the filter off must bring back all six.
    void filters() {
        Env e = env();
        createShop(e.data->connection());
        using Op = Filter::Op;
        // "Cidade" is mixed case on purpose: word searches match field names with case ignored
        // too.
        const QStringList nameCity{QStringLiteral("nome"), QStringLiteral("Cidade")};
        struct Case {
            const char *label;
            Filter filter;
            Ids want;
        };
        // Nulls match no comparison: "<>" 20.0 gives 1, 4 and 6 but not 3. A date compared with a
        // date-time means the start of that day, so "<=" 2024-01-02 keeps only 5. "begins a_b"
        // excludes "axb", and "contains %" matches only 50%, so both are literal. Contains is
        // case-sensitive (3 and 6, not "Ana Souza"). Words must match whole unless marked with
        // "*", all words must match, and accents count. An empty group adds no condition.
        const Case cases[] = {
            {"=", Filter::equal("NOME", "Beto"), {4}},
            {"= bool", Filter::equal("ativo", false), {2, 5}},
            {"<>", Filter::compare("valor", Op::NotEqual, 20.0), {1, 4, 6}},
            {"<", Filter::compare("valor", Op::Less, 10.5), {4, 6}},
            {"<=", Filter::compare("valor", Op::LessOrEqual, 10.5), {1, 4, 6}},
            {">", Filter::compare("Valor", Op::Greater, 10.5), {2, 5}},
            {">= date", Filter::compare("nasc", Op::GreaterOrEqual, QDate(1985, 6, 15)), {4, 5, 6}},
            {"< date", Filter::compare("nasc", Op::Less, QDate(1980, 5, 1)), {2}},
            {"<= date on date-time", Filter::compare("visita", Op::LessOrEqual, QDate(2024, 1, 2)), {5}},
            {"> date on date-time", Filter::compare("visita", Op::Greater, QDate(2024, 1, 2)), {1, 2, 4, 6}},
            {"= quotes and ;", Filter::equal("obs", "O'Brien; DROP TABLE clientes; --"), {3}},
            {"begins 50%", Filter::beginsWith("obs", "50%"), {1}},
            {"begins a_b", Filter::beginsWith("obs", "a_b"), {4}},
            {"begins accent", Filter::beginsWith("cidade", "São"), {1, 4}},
            {"contains %", Filter::contains("obs", "%"), {1}},
            {"contains quote", Filter::contains("obs", "'Brien;"), {3}},
            {"contains case", Filter::contains("nome", "ana"), {3, 6}},
            {"is true", Filter::isTrue("ativo"), {1, 4}},
            {"is not true", Filter::isNotTrue("ativo"), {2, 3, 5, 6}},
            {"word", Filter::words(nameCity, "paulo"), {1, 2, 4, 6}},
            {"word prefix", Filter::words(nameCity, "jo* PAULO"), {2, 6}},
            {"word whole", Filter::words(nameCity, "jo"), {}},
            {"word accents", Filter::words(nameCity, "são* an*"), {1}},
            {"or of and",
             Filter::any({Filter::all({Filter::isTrue("ativo"), Filter::compare("valor", Op::Greater, 6)}),
                          Filter::equal("nome", "Carla")}),
             {1, 5}},
            {"and of or",
             Filter::all({Filter::isNotTrue("ativo"),
                          Filter::any({Filter::compare("valor", Op::Less, 0),
                                       Filter::compare("valor", Op::GreaterOrEqual, 20)})}),
             {2, 5, 6}},
            {"empty group", Filter::all({Filter::any({}), Filter::equal("id", 2)}), {2}},
        };

        // Ordered by id so both sets list their ids in the same order as the expected lists.
        Table t(QStringLiteral("clientes"), *e.data, QStringLiteral("clientes"));
        t.setIndexFieldNames(QStringLiteral("id"));
        t.open();
        // The memory copy holds the same six rows, but any filter on it runs in memory.
        auto mem = memoryCopy(t);
        mem->setIndexFieldNames(QStringLiteral("id"));
        for (const Case &k : cases) {
            // Word searches are not expected to go to SQL, so the stored-row check is skipped for
            // them.
            const bool sqlFits = k.filter.op != Op::WordSearch;
            // The same case runs on the table and then on the copy. The label carries the set's
            // name.
            for (DataSet *ds : {static_cast<DataSet *>(&t), static_cast<DataSet *>(mem.get())}) {
                ds->setFilter(k.filter);
                ds->setFiltered(true);
                const QString label = QString::fromLatin1(k.label) + QLatin1Char(' ') + ds->name();
                COMPARE_IDS(ids(*ds), k.want, label);
                if (ds == &t && sqlFits) // the table asked the database for the matching rows only
                    QVERIFY2(t.storedRows() == size_t(k.want.size()), qPrintable(label));
                // Turning filtering off must bring back every row, in id order, on both sets.
                ds->setFiltered(false);
                COMPARE_IDS(ids(*ds), (Ids{1, 2, 3, 4, 5, 6}), label + QStringLiteral(" off"));
            }
        }
        // The value with a statement inside was data: the table is still there.
        Query count(QStringLiteral("count"), *e.data);
        // Run after every filter, including the ones built from the text holding DROP TABLE. Six
        // clients still counted shows the value was only ever data.
        count.setSql("SELECT count(*) AS n FROM clientes");
        count.open();
        QCOMPARE(count.fieldByName(QStringLiteral("n")).asInteger(), 6);
    }

    void orders_data() { testdb::addEngineRows(); }
    // Named indexes, field-name orders, key searches, nearest searches and locate options over the
    // nomes rows.
    void orders() {
        Env e = env();
        createShop(e.data->connection());
        Query q(QStringLiteral("nomes"), *e.data);
        q.setSql("SELECT * FROM nomes ORDER BY id");
        // The expected orders show the meaning of the two flags: in grupoDesc the first flag
        // reverses grupo, and the second makes porNome ignore case. "Ana", "ANA" and "ana" then
        // tie and keep id order.
        q.addIndex({QStringLiteral("porNome"), {{QStringLiteral("NOME"), false, true}}});
        // grupo runs descending, then nome compares case-sensitively, so in group 1 "João" comes
        // before "ana" by code order.
        q.addIndex({QStringLiteral("grupoDesc"),
                    {{QStringLiteral("grupo"), true, false}, {QStringLiteral("nome")}}});
        // The indexes are declared before open and chosen afterwards by name.
        q.open();

        // Holds either an index name or field names. With both empty, the natural order comes
        // back.
        struct Order {
            QString index;  // named index, or
            QString fields; // field names
            Ids want;
        };
        // Nulls first; equal keys keep the natural order.
        const Order orders[] = {
            {QStringLiteral("porNome"), {}, {7, 2, 4, 6, 1, 5, 3, 8}},
            {QStringLiteral("grupoDesc"), {}, {7, 4, 1, 2, 5, 8, 6, 3}},
            {{}, QStringLiteral("grupo"), {2, 3, 5, 6, 8, 1, 4, 7}},
            {{}, QStringLiteral("Grupo;id"), {2, 3, 5, 6, 8, 1, 4, 7}},
            {{}, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        };
        // An empty fields member selects the named index. The last order has both empty, which
        // clears the index.
        for (const Order &o : orders) {
            if (o.fields.isEmpty())
                q.setIndexName(o.index);
            else
                q.setIndexFieldNames(o.fields);
            // "Grupo;id" gives the same order as "grupo", because ties already keep the natural id
            // order.
            COMPARE_IDS(ids(q), o.want, o.index + o.fields);
        }
        // Choosing an index that was never added throws sql::Error.
        QVERIFY_THROWS_EXCEPTION(sql::Error, q.setIndexName(QStringLiteral("semIndice")));

        // One findKey on a named index, with the key values for its leading fields.
        struct Key {
            QString index;
            std::vector<QVariant> key;
            bool found;
            qint64 at; // the record after the search (unchanged when not found)
        };
        // porNome ignores case, so "ANA" lands on 2, the first of the three tied spellings. In
        // grupoDesc, {1} finds 2 (Ana leads group 1), and {1,"ana"} finds 6 because nome is
        // case-sensitive there. A key that is not found ("Bruno", {3}) leaves the cursor where it
        // was.
        const Key keys[] = {
            {QStringLiteral("porNome"), {QStringLiteral("ANA")}, true, 2},
            {QStringLiteral("porNome"), {QStringLiteral("bia")}, true, 5},
            {QStringLiteral("porNome"), {QStringLiteral("Bruno")}, false, 5},
            {QStringLiteral("grupoDesc"), {1}, true, 2},
            {QStringLiteral("grupoDesc"), {2, QStringLiteral("beto")}, true, 1},
            {QStringLiteral("grupoDesc"), {3}, false, 1},
            {QStringLiteral("grupoDesc"), {1, QStringLiteral("ana")}, true, 6},
        };
        // The index is switched only when the next key uses a different one.
        for (const Key &k : keys) {
            if (q.indexName() != k.index)
                q.setIndexName(k.index);
            // The label shows the index and the last key value, e.g. "grupoDesc beto".
            const QString label = k.index + QLatin1Char(' ') + k.key.back().toString();
            QVERIFY2(q.findKey(k.key) == k.found, qPrintable(label));
            QVERIFY2(q.fieldByName(QStringLiteral("id")).asInteger() == k.at, qPrintable(label));
        }

        q.setIndexName(QStringLiteral("porNome"));
        // Lands on the first key at or after "b" in the case-ignoring order: beto, id 1.
        q.findNearest({QStringLiteral("b")});
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 1);
        // "z" sorts after every name, so the search lands on the last record in this order, João
        // (id 8).
        q.findNearest({QStringLiteral("z")});
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 8);

        // A locate on one or more fields with its options. An at of 0 means it must fail.
        struct Find {
            QStringList fields;
            std::vector<QVariant> values;
            LocateOptions options;
            qint64 at; // 0: not found
        };
        const QStringList nome{QStringLiteral("nome")};
        // From the results, the first option ignores case ("ana" gives 2 rather than 6) and the
        // second allows a prefix ("AN" gives 4, the case-sensitive "ANA"). "an" with no options
        // finds nothing. Case-ignoring also covers "JOÃO". A null finds the null name, 7, and the
        // text "2" matches the integer group 2.
        const Find finds[] = {
            {nome, {QStringLiteral("ana")}, {}, 6},
            {nome, {QStringLiteral("ana")}, {true, false}, 2},
            {nome, {QStringLiteral("AN")}, {false, true}, 4},
            {nome, {QStringLiteral("an")}, {true, true}, 2},
            {nome, {QStringLiteral("an")}, {}, 0},
            {nome, {QStringLiteral("JOÃO")}, {true, false}, 8},
            {nome, {QVariant()}, {}, 7},
            {{QStringLiteral("GRUPO"), QStringLiteral("nome")}, {1, QStringLiteral("ana")}, {}, 6},
            {{QStringLiteral("grupo")}, {QStringLiteral("2")}, {}, 1},
        };
        // Clearing the index restores the natural order, so the first match found is the one with
        // the lowest id.
        q.setIndexName(QString());
        for (const Find &f : finds) {
            // Each search starts with the cursor on the first record.
            q.first();
            const QString label =
                f.fields.join(QLatin1Char(',')) + QLatin1Char('=') + f.values.back().toString();
            // Success is compared with whether an id is expected. The position is checked only on
            // success.
            QVERIFY2(q.locate(f.fields, f.values, f.options) == (f.at != 0), qPrintable(label));
            if (f.at)
                QVERIFY2(q.fieldByName(QStringLiteral("id")).asInteger() == f.at, qPrintable(label));
        }
    }

    void masterDetail_data() { testdb::addEngineRows(); }
    // A detail Table and detail memory copies linked to a pedidos query, under both null-key
    // rules. Re-reads are traced through generation().
    void masterDetail() {
        Env e = env();
        createShop(e.data->connection());
        // An order without a number has the items without one: null matches null, as a key.
        insert(e.data->connection(), "pedidos", "id, cliente", {{Null, i(5)}});
        insert(e.data->connection(), "itens", "pedido, produto, qtd", {{Null, "clipe", i(7)}});
        Query master(QStringLiteral("pedidos"), *e.data);
        master.setSql("SELECT * FROM pedidos ORDER BY id");
        Table detail(QStringLiteral("itens"), *e.data, QStringLiteral("itens"));
        // The detail is ordered by qtd, so each expected list is ascending.
        detail.setIndexFieldNames(QStringLiteral("qtd"));
        // Master field "ID" links to detail field "Pedido". The names differ from the columns only
        // in letter case.
        detail.setMaster(&master, {QStringLiteral("ID")}, {QStringLiteral("Pedido")});
        // The master is opened before the detail, so the detail has a current master record to
        // select by.
        master.open();
        detail.open();
        Query all(QStringLiteral("todos"), *e.data);
        all.setSql("SELECT * FROM itens ORDER BY qtd");
        all.open();
        // Every item in memory, ordered by qtd, then linked to the same master. All seven rows
        // stay stored and the link only chooses among them.
        auto memDetail = memoryCopy(all);
        memDetail->setMaster(&master, {QStringLiteral("id")}, {QStringLiteral("pedido")});
        // A link whose null key selects nothing, in SQL and in memory.
        Table family(QStringLiteral("itensF"), *e.data, QStringLiteral("itens"));
        family.setIndexFieldNames(QStringLiteral("qtd"));
        family.setMaster(&master, {QStringLiteral("id")}, {QStringLiteral("pedido")},
                         DataSet::NullKey::MatchesNothing);
        family.open();
        auto memFamily = memoryCopy(all);
        memFamily->setMaster(&master, {QStringLiteral("id")}, {QStringLiteral("pedido")},
                             DataSet::NullKey::MatchesNothing);

        // The null order id reads as 0 through asInteger, hence the key 0 holding item 7. Order 12
        // expects no items.
        const std::map<qint64, Ids> want = {{0, {7}}, {10, {1, 3, 5}}, {11, {4}}, {12, {}}, {13, {2, 6}}};
        for (master.first(); !master.eof(); master.next()) {
            // Reads the master's key as an integer, so the null order is looked up in want under
            // 0.
            const qint64 order = master.fieldByName(QStringLiteral("id")).asInteger();
            const QString label = QStringLiteral("pedido %1").arg(order);
            // Detail rows for the current master record, compared by qtd.
            COMPARE_IDS(ids(detail, QStringLiteral("qtd")), want.at(order), label);
            // Only the detail rows were read from the database.
            QVERIFY2(detail.storedRows() == size_t(want.at(order).size()), qPrintable(label));
            // The memory detail must show the same items without reading again.
            COMPARE_IDS(ids(*memDetail, QStringLiteral("qtd")), want.at(order),
                        label + QStringLiteral(" memory"));
            // The memory copy keeps all seven rows stored whatever the master record.
            QCOMPARE(memDetail->storedRows(), size_t(7));
            // Under MatchesNothing the null order gives no items, and every other order gives the
            // same items as the default rule.
            const Ids inFamily = order == 0 ? Ids{} : want.at(order);
            COMPARE_IDS(ids(family, QStringLiteral("qtd")), inFamily, label + QStringLiteral(" family"));
            COMPARE_IDS(ids(*memFamily, QStringLiteral("qtd")), inFamily,
                        label + QStringLiteral(" memory family"));
        }

        // Back on the record read, the master unchanged (an export walks it and comes back), the detail is
        // not read again; the master read again reads it again.
        QVERIFY(master.locate(QStringLiteral("id"), 10));
        // generation() changes each time the detail reads its rows. Keeping it shows whether the
        // walk below caused a re-read.
        const quint64 read = detail.generation();
        // The walk runs with the master's controls disabled and returns to order 10 before
        // enabling them.
        master.disableControls();
        for (master.first(); !master.eof(); master.next()) {
        }
        QVERIFY(master.locate(QStringLiteral("id"), 10));
        master.enableControls();
        // The master ends on the record the detail last read for, so re-enabling caused no new
        // read.
        QCOMPARE(detail.generation(), read);
        COMPARE_IDS(ids(detail, QStringLiteral("qtd")), want.at(10), QStringLiteral("back on 10"));
        // Re-reading the master re-reads the detail, even though it is still on order 10.
        master.refresh();
        QVERIFY(detail.generation() != read);
        COMPARE_IDS(ids(detail, QStringLiteral("qtd")), want.at(10), QStringLiteral("master re-read"));

        // An empty master gives empty details.
        master.close();
        // A master text that matches no order.
        master.setSql("SELECT * FROM pedidos WHERE id < 0");
        master.open();
        // An empty master leaves both details empty, and the table detail at eof.
        QCOMPARE(detail.recordCount(), 0);
        QCOMPARE(memDetail->recordCount(), 0);
        QVERIFY(detail.eof());

        // A detail that outlives its master forgets it.
        auto orphan = memoryCopy(all);
        {
            // A master that lives only in this block. Its record 10 selects three items in the
            // orphan.
            Query gone(QStringLiteral("gone"), *e.data);
            gone.setSql("SELECT * FROM pedidos ORDER BY id");
            gone.open();
            gone.locate(QStringLiteral("id"), 10);
            orphan->setMaster(&gone, {QStringLiteral("id")}, {QStringLiteral("pedido")});
            QCOMPARE(orphan->recordCount(), 3);
        }
        // Once the master is destroyed, the detail no longer refers to it.
        QCOMPARE(orphan->master(), nullptr);
        // Clearing the link shows all seven items again.
        orphan->setMaster(nullptr, {}, {});
        QCOMPARE(orphan->recordCount(), 7);
    }

    // A read-only table that only lookups read holds only their columns and its key; a later lookup of
    // another column widens it, and any other reading (open, refresh, a filter) takes every column.
    void lookupSourceReadsItsColumns_data() { testdb::addEngineRows(); }
    // Tracks which columns a read-only lookup source holds, through lookups, an open of its own, a
    // refresh, a filter, and an editable source.
    void lookupSourceReadsItsColumns() {
        Env e = env();
        createShop(e.data->connection());
        Table source(QStringLiteral("clientesT"), *e.data, QStringLiteral("clientes"));
        // The narrowing applies to a read-only source with key fields. The editable table at the
        // end is read whole.
        source.setReadOnly(true);
        source.setKeyFields({QStringLiteral("id")});
        Query names(QStringLiteral("nomesQ"), *e.data), cities(QStringLiteral("cidadesQ"), *e.data);
        names.setSql("SELECT * FROM pedidos ORDER BY id");
        cities.setSql("SELECT * FROM pedidos ORDER BY id");
        // The key field names differ in case from the source's columns ("ID", "Nome").
        names.addLookupField(
            QStringLiteral("nomeCliente"),
            {{QStringLiteral("cliente")}, &source, {QStringLiteral("ID")}, QStringLiteral("Nome")});
        cities.addLookupField(
            QStringLiteral("cidade"),
            {{QStringLiteral("cliente")}, &source, {QStringLiteral("id")}, QStringLiteral("cidade")});
        // Lists the source's field names in lower case, so the comparison holds on an engine that
        // folds names.
        const auto stored = [&source] {
            QStringList f;
            for (int i = 0; i < source.fieldCount(); ++i)
                f << source.field(i).name().toLower();
            return f;
        };
        // Reads one field over every record of a query, as text.
        const auto column = [](Query &q, const char *field) {
            QStringList v;
            for (q.first(); !q.eof(); q.next())
                v << q.fieldByName(QString::fromLatin1(field)).asString();
            return v;
        };
        // Order 12's client 99 has no row, so its name and city read as empty.
        const QStringList wantNames{QStringLiteral("Ana Souza"), QStringLiteral("João Paulo"), QString(),
                                    QStringLiteral("Ana Souza")};
        const QStringList wantCities{QStringLiteral("São Paulo"), QStringLiteral("Campinas"), QString(),
                                     QStringLiteral("São Paulo")};
        const QStringList all{"id", "nome", "cidade", "valor", "ativo", "nasc", "visita", "obs"};

        // The first lookup leaves the source holding only its key id and the nome it returns.
        names.open();
        QCOMPARE(stored(), (QStringList{"id", "nome"}));
        QCOMPARE(column(names, "nomeCliente"), wantNames);
        // A lookup of another column widens the source to add cidade, and the earlier lookup still
        // reads its names.
        cities.open();
        QCOMPARE(stored(), (QStringList{"id", "nome", "cidade"}));
        QCOMPARE(column(cities, "cidade"), wantCities);
        QCOMPARE(column(names, "nomeCliente"), wantNames);

        // Whoever opens or re-reads the table itself gets every column, and the lookups still read it.
        source.open();
        // Opened by its own user, the source holds every column, and lookups keep reading it.
        QCOMPARE(stored(), all);
        QCOMPARE(column(names, "nomeCliente"), wantNames);
        names.close();
        names.open(); // already read whole: not narrowed again
        // Reopening the lookup user does not narrow a source that is already read whole.
        QCOMPARE(stored(), all);

        source.close();
        cities.close();
        cities.open();
        // After the source is closed, reopening cities narrows it anew to the key and cidade only.
        // nome is gone, because names was not reopened.
        QCOMPARE(stored(), (QStringList{"id", "cidade"}));
        // A refresh reads every column, so obs now holds a value.
        source.refresh();
        QCOMPARE(stored(), all);
        QCOMPARE(source.fieldByName(QStringLiteral("obs")).isNull(), false);

        source.close();
        cities.close();
        cities.open();
        // A filter on valor reads all columns and keeps clients 2 and 5 (valor 20.0), while the
        // lookups still see every row.
        source.setFilter(Filter::equal(QStringLiteral("valor"), 20.0));
        source.setFiltered(true);
        QCOMPARE(stored(), all);
        QCOMPARE(source.recordCount(), 2);
        QCOMPARE(column(cities, "cidade"), wantCities);

        // A table that writes its rows back (a local one, on SQLite) reads them whole.
        if (e.data->dialect() != sql::Dialect::SQLite)
            return;
        // Not read-only, so the lookup below makes it read all eight columns.
        Table editable(QStringLiteral("clientesE"), *e.data, QStringLiteral("clientes"));
        Query reader(QStringLiteral("leitorQ"), *e.data);
        reader.setSql("SELECT * FROM pedidos ORDER BY id");
        reader.addLookupField(
            QStringLiteral("nomeCliente"),
            {{QStringLiteral("cliente")}, &editable, {QStringLiteral("id")}, QStringLiteral("nome")});
        reader.open();
        QCOMPARE(editable.fieldCount(), int(all.size()));
    }

    void lookupFields_data() { testdb::addEngineRows(); }
    // Lookup fields over a query, a closed source, null and typed keys, table sources left
    // filtered, and lookup filters in memory and with SQL.
    void lookupFields() {
        Env e = env();
        createShop(e.data->connection());
        Query clients(QStringLiteral("clientes"), *e.data);
        clients.setSql("SELECT id, nome FROM clientes");
        Query orders(QStringLiteral("pedidos"), *e.data);
        orders.setSql("SELECT * FROM pedidos ORDER BY id");
        orders.addLookupField(
            QStringLiteral("nomeCliente"),
            {{QStringLiteral("cliente")}, &clients, {QStringLiteral("ID")}, QStringLiteral("Nome")});
        QVERIFY(!clients.isActive());
        orders.open();
        // Opening the set that looks up opened the closed source too.
        QVERIFY(clients.isActive()); // opening the set opened its closed source

        const QStringList want{QStringLiteral("Ana Souza"), QStringLiteral("João Paulo"), QString(),
                               QStringLiteral("Ana Souza")};
        QStringList got;
        QList<bool> nulls;
        for (orders.first(); !orders.eof(); orders.next()) {
            // Names are matched with case ignored. Order 12 gives an empty text, and its null flag
            // is true.
            got << orders.fieldByName(QStringLiteral("NOMECLIENTE")).asString();
            nulls << orders.fieldByName(QStringLiteral("nomecliente")).isNull();
        }
        QCOMPARE(got, want);
        QCOMPARE(nulls, (QList<bool>{false, false, true, false}));

        // A source closed since gives nothing.
        orders.first();
        // Once the source is closed, the lookup reads null and its text is empty. Reopening the
        // source brings the value back.
        clients.close();
        QVERIFY(orders.fieldByName(QStringLiteral("nomeCliente")).isNull());
        QCOMPARE(orders.fieldByName(QStringLiteral("nomeCliente")).asString(), QString());
        clients.open();
        QCOMPARE(orders.fieldByName(QStringLiteral("nomeCliente")).asString(), QStringLiteral("Ana Souza"));

        // lookupValue takes the key fields, their values and the result field. Client 2 gives
        // "João Paulo".
        QCOMPARE(clients.lookupValue({QStringLiteral("ID")}, {2}, QStringLiteral("nome")),
                 QVariant(QStringLiteral("João Paulo")));
        // A key with no row gives a null QVariant.
        QVERIFY(clients.lookupValue({QStringLiteral("id")}, {42}, QStringLiteral("nome")).isNull());

        // An empty key finds nothing, even where the source has a row with an empty key.
        MemTable source(QStringLiteral("fonte"), {{QStringLiteral("k"), sql::ColumnType::Integer},
                                                  {QStringLiteral("v"), sql::ColumnType::Text}});
        // rows has only k. Its lookup v reads the source by k.
        MemTable rows(QStringLiteral("linhas"), {{QStringLiteral("k"), sql::ColumnType::Integer}});
        rows.addLookupField(QStringLiteral("v"),
                            {{QStringLiteral("k")}, &source, {QStringLiteral("k")}, QStringLiteral("v")});
        rows.open();
        // A source row whose k is left null, holding the text "sem chave".
        source.append();
        source.fieldByName(QStringLiteral("v")).setString(QStringLiteral("sem chave"));
        source.post();
        // An item posted without k. Its lookup must stay null even though the source has a
        // null-keyed row.
        rows.append();
        rows.post();
        QVERIFY(rows.fieldByName(QStringLiteral("v")).isNull());

        // A code finds its row by value whether the source holds it as a number or as a text, and a row
        // the source gains after a lookup is found at the next one.
        for (const sql::ColumnType tipo : {sql::ColumnType::Integer, sql::ColumnType::Text}) {
            // Built once with an Integer key and once with a Text key. The item key is always an
            // Integer.
            MemTable fonte(QStringLiteral("codigos"),
                           {{QStringLiteral("k"), tipo}, {QStringLiteral("v"), sql::ColumnType::Text}});
            MemTable itens(QStringLiteral("itens"), {{QStringLiteral("k"), sql::ColumnType::Integer}});
            itens.addLookupField(QStringLiteral("v"),
                                 {{QStringLiteral("k")}, &fonte, {QStringLiteral("k")}, QStringLiteral("v")});
            itens.open();
            // Adds a source row and then an item with the same code, and returns the item's lookup
            // text. The row added after the previous lookup must be found.
            const auto linha = [&](int codigo, const char *nome) {
                fonte.append();
                Field &k = fonte.fieldByName(QStringLiteral("k"));
                // Stores the code as a number or as text, e.g. 7 or "7", depending on the pass.
                tipo == sql::ColumnType::Text ? k.setString(QString::number(codigo)) : k.setInteger(codigo);
                fonte.fieldByName(QStringLiteral("v")).setString(QString::fromLatin1(nome));
                fonte.post();
                itens.append();
                itens.fieldByName(QStringLiteral("k")).setInteger(codigo);
                itens.post();
                return itens.fieldByName(QStringLiteral("v")).asString();
            };
            QCOMPARE(linha(7, "sete"), QStringLiteral("sete"));
            QCOMPARE(linha(8, "oito"), QStringLiteral("oito"));
        }

        // Lookups read every row of a table source, whatever filter, order or record a search left on it
        // (a filter the table would have asked of the database included).
        {
            // Each pass leaves the source with a different filter, ordered by nome and sitting on
            // its last record.
            Table source(QStringLiteral("clientesT"), *e.data, QStringLiteral("clientes"));
            Query reader(QStringLiteral("pedidosQ"), *e.data);
            reader.setSql("SELECT * FROM pedidos ORDER BY id");
            reader.addLookupField(
                QStringLiteral("nomeCliente"),
                {{QStringLiteral("cliente")}, &source, {QStringLiteral("id")}, QStringLiteral("nome")});
            reader.open();
            // Each filter paired with the records the source itself should still show: 0 for id <
            // 0, 1 for id = 2, and 1 for the word "carla".
            const std::pair<Filter, int> left[] = {
                {Filter::compare(QStringLiteral("id"), Filter::Op::Less, 0), 0},
                {Filter::equal(QStringLiteral("id"), 2), 1},
                {Filter::words({QStringLiteral("nome")}, QStringLiteral("carla")), 1}};
            for (const auto &[f, shown] : left) {
                // Closed and reopened with the filter set, so an SQL-capable filter is in force
                // from the reading on.
                source.close();
                source.setIndexFieldNames(QStringLiteral("nome"));
                source.setFilter(f);
                source.setFiltered(true);
                source.open();
                source.last();
                QStringList got;
                for (reader.first(); !reader.eof(); reader.next())
                    got << reader.fieldByName(QStringLiteral("nomeCliente")).asString();
                // The lookups still give every client's name, whatever the filter left on the
                // table.
                QCOMPARE(got, want);
                // lookupValue ignores the filter as well: client 4, Beto, is found even when the
                // filter shows only client 2.
                QCOMPARE(source.lookupValue({QStringLiteral("id")}, {4}, QStringLiteral("nome")),
                         QVariant(QStringLiteral("Beto")));
                QCOMPARE(source.recordCount(), shown); // the filter still works on the table's own rows
            }
        }

        // A filter on a lookup field runs in memory, also on a table that reads through SQL.
        Table t(QStringLiteral("pedidosT"), *e.data, QStringLiteral("pedidos"));
        // A Table of orders whose lookup names the client through the clients query.
        t.addLookupField(
            QStringLiteral("nomeCliente"),
            {{QStringLiteral("cliente")}, &clients, {QStringLiteral("id")}, QStringLiteral("nome")});
        t.setIndexFieldNames(QStringLiteral("id"));
        t.setFilter(Filter::beginsWith(QStringLiteral("nomeCliente"), QStringLiteral("Ana")));
        t.setFiltered(true);
        // The beginsWith on the lookup runs in memory. Only client 1, "Ana Souza", qualifies, with
        // orders 10 and 13.
        t.open();
        COMPARE_IDS(ids(t), (Ids{10, 13}), "lookup filter");

        // On a large table the conditions on its own columns still go to SQL: only their rows are read, and
        // the lookup's condition picks among them.
        Table big(QStringLiteral("pedidosL"), *e.data, QStringLiteral("pedidos"));
        big.addLookupField(
            QStringLiteral("nomeCliente"),
            {{QStringLiteral("cliente")}, &clients, {QStringLiteral("id")}, QStringLiteral("nome")});
        // With setLarge, the condition on id is still sent to SQL, and the lookup condition then
        // picks from the rows read.
        big.setLarge(true);
        big.setIndexFieldNames(QStringLiteral("id"));
        big.setFilter(
            Filter::all({Filter::compare(QStringLiteral("id"), Filter::Op::GreaterOrEqual, 11),
                         Filter::beginsWith(QStringLiteral("nomeCliente"), QStringLiteral("Ana"))}));
        big.setFiltered(true);
        // id >= 11 reads 11, 12 and 13 from the database. Only 13 belongs to "Ana Souza".
        big.open();
        COMPARE_IDS(ids(big), (Ids{13}), "large table, lookup filter");
        QCOMPARE(big.storedRows(), size_t(3)); // 11, 12 and 13
        // Changed while open: id < 12 reads 10 and 11, and "J" keeps 11, the order of "João
        // Paulo".
        big.setFilter(Filter::all({Filter::compare(QStringLiteral("id"), Filter::Op::Less, 12),
                                   Filter::beginsWith(QStringLiteral("nomeCliente"), QStringLiteral("J"))}));
        COMPARE_IDS(ids(big), (Ids{11}), "changed while open");
        QCOMPARE(big.storedRows(), size_t(2)); // 10 and 11
    }

    void derivedFieldHidesStoredColumn_data() { testdb::addEngineRows(); }
    // A lookup and a calculated field named like stored columns of clientes take their places, in
    // reading, in filters and in locate.
    void derivedFieldHidesStoredColumn() {
        Env e = env();
        createShop(e.data->connection());
        // The source of the lookup: nomes, keyed by the same id as clientes.
        Table nomes(QStringLiteral("nomes"), *e.data, QStringLiteral("nomes"));
        // clientes stores a nome and a cidade of its own; the design's fields of those names win.
        Table t(QStringLiteral("clientesT"), *e.data, QStringLiteral("clientes"));
        // The lookup Nome replaces the stored nome. Its values come from nomes by id, e.g. client
        // 1 gives "beto".
        t.addLookupField(QStringLiteral("Nome"),
                         {{QStringLiteral("id")}, &nomes, {QStringLiteral("id")}, QStringLiteral("nome")});
        // The calculated CIDADE replaces the stored cidade with "c" plus the id, e.g. "c4".
        t.addCalculatedField(QStringLiteral("CIDADE"), [](const DataSet &ds) {
            return QStringLiteral("c") + ds.fieldByName(QStringLiteral("id")).asString();
        });
        t.setIndexFieldNames(QStringLiteral("id"));
        t.open();
        // Counts the fields named nome with case ignored. Exactly one means the stored column was
        // not kept beside the lookup.
        int named = 0;
        for (int f = 0; f < t.fieldCount(); ++f)
            named += t.field(f).name().compare(QStringLiteral("nome"), Qt::CaseInsensitive) == 0;
        QCOMPARE(named, 1);
        QCOMPARE(t.fieldByName(QStringLiteral("nome")).kind(), FieldKind::Lookup);
        QStringList got;
        for (t.first(); !t.eof(); t.next())
            got << t.fieldByName(QStringLiteral("nome")).asString() + QLatin1Char('/') +
                       t.fieldByName(QStringLiteral("cidade")).asString();
        // Each client takes the name of the nomes row with the same id, and a city "c" plus its
        // id.
        QCOMPARE(got, (QStringList{"beto/c1", "Ana/c2", "carla/c3", "ANA/c4", "Bia/c5", "ana/c6"}));

        // A filter or a locate on such a field reads the derived value, not the stored column.
        QVERIFY(t.locate(QStringLiteral("nome"), QStringLiteral("carla")));
        // "carla" exists only as the lookup value. The stored nome of client 3 is "ana lima".
        QCOMPARE(t.fieldByName(QStringLiteral("id")).asInteger(), 3);
        // beginsWith is case-sensitive, so only "Ana" (id 2) passes, not "ANA" or "ana".
        t.setFilter(Filter::beginsWith(QStringLiteral("nome"), QStringLiteral("Ana")));
        t.setFiltered(true);
        COMPARE_IDS(ids(t), (Ids{2}), "lookup filter");
        // A new filter on an open, filtered set takes effect at once: "c4" keeps only client 4.
        t.setFilter(Filter::equal(QStringLiteral("cidade"), QStringLiteral("c4")));
        COMPARE_IDS(ids(t), (Ids{4}), "calculated filter");
    }

    void calculatedFieldsAndDisplay_data() { testdb::addEngineRows(); }
    // A calculated field, display rules set before and after opening, default texts by type, and a
    // filter on the calculated field.
    void calculatedFieldsAndDisplay() {
        Env e = env();
        createShop(e.data->connection());
        Table t(QStringLiteral("clientes"), *e.data, QStringLiteral("clientes"));
        // rotulo joins the upper-cased nome with the cidade in parentheses, e.g. "ANA LIMA
        // (Santos)".
        t.addCalculatedField(QStringLiteral("rotulo"), [](const DataSet &ds) {
            return ds.fieldByName(QStringLiteral("nome")).asString().toUpper() + QStringLiteral(" (") +
                   ds.fieldByName(QStringLiteral("cidade")).asString() + QLatin1Char(')');
        });
        // A rule set before the first opening, and one set while open: both outlive a reopening.
        t.setDisplayRule(QStringLiteral("valor"), [](const Field &f) {
            // A null valor shows empty. Any other value shows "R$ " with two decimals, so 10.5
            // shows "R$ 10.50".
            return f.isNull() ? QString() : QStringLiteral("R$ ") + QString::number(f.asFloat(), 'f', 2);
        });
        t.setIndexFieldNames(QStringLiteral("id"));
        t.open();
        // Set while open, under a name in other case. It shows the year only, so 1980-05-01 shows
        // "1980".
        t.setDisplayRule(QStringLiteral("NASC"),
                         [](const Field &f) { return f.asDate().toString(QStringLiteral("yyyy")); });
        // The second round runs after a close and open, proving both rules survive a reopen.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(t.locate(QStringLiteral("id"), 3));
            QCOMPARE(t.fieldByName(QStringLiteral("ROTULO")).asString(), QStringLiteral("ANA LIMA (Santos)"));
            QVERIFY(t.locate(QStringLiteral("id"), 1));
            QCOMPARE(t.fieldByName(QStringLiteral("valor")).displayText(), QStringLiteral("R$ 10.50"));
            QCOMPARE(t.fieldByName(QStringLiteral("nasc")).displayText(), QStringLiteral("1980"));
            t.close();
            t.open();
        }
        // Without a rule, the default texts by type.
        QVERIFY(t.locate(QStringLiteral("id"), 1));
        // The defaults for client 1: a float with a comma ("10,5"), a boolean as "True", dates as
        // dd/MM/yyyy, and a date-time with seconds.
        const std::pair<const char *, QString> defaults[] = {
            {"valor", QStringLiteral("10,5")},
            {"ativo", QStringLiteral("True")},
            {"nasc", QStringLiteral("01/05/1980")},
            {"visita", QStringLiteral("02/01/2024 09:30:00")},
            {"id", QStringLiteral("1")},
            {"cidade", QStringLiteral("São Paulo")},
        };
        for (const auto &[name, text] : defaults)
            QCOMPARE(t.fieldByName(QLatin1String(name)).defaultText(), text);

        // A filter on the calculated field runs in memory.
        t.setFilter(Filter::beginsWith(QStringLiteral("rotulo"), QStringLiteral("ANA ")));
        // "ANA " with the space keeps "ANA SOUZA (...)" and "ANA LIMA (...)", and not "JOANA".
        t.setFiltered(true);
        COMPARE_IDS(ids(t), (Ids{1, 3}), "calculated filter");
    }

    void largeTable_data() { testdb::addEngineRows(); }
    // A large table reads only the rows each search needs. storedRows shows how many the last
    // answer read.
    void largeTable() {
        Env e = env();
        createShop(e.data->connection());
        Table t(QStringLiteral("nomes"), *e.data, QStringLiteral("nomes"));
        // Marked large before open, so opening reads no rows at all.
        t.setLarge(true);
        t.setIndexFieldNames(QStringLiteral("id"));
        t.open();
        QCOMPARE(t.recordCount(), 0);
        QCOMPARE(t.storedRows(), size_t(0));
        struct Find {
            QString field;
            QVariant value;
            LocateOptions options;
            qint64 at;     // 0: not found
            size_t stored; // rows read to answer
        };
        // Each search replaces the rows held. "ana" with case ignored reads Ana, ANA and ana (3
        // rows) and stops on 2. The prefix "b" kept in case reads only beto, while "B" with case
        // ignored reads beto and Bia. "%" finds and reads nothing, so it is not a wildcard.
        const Find finds[] = {
            {QStringLiteral("id"), 5, {}, 5, 1},
            {QStringLiteral("nome"), QStringLiteral("ana"), {true, false}, 2, 3},
            {QStringLiteral("nome"), QStringLiteral("b"), {false, true}, 1, 1},
            {QStringLiteral("nome"), QStringLiteral("B"), {true, true}, 1, 2},
            {QStringLiteral("NOME"), QStringLiteral("JOÃO"), {true, false}, 8, 1},
            {QStringLiteral("nome"), QStringLiteral("%"), {false, true}, 0, 0},
            {QStringLiteral("nome"), QStringLiteral("Zé"), {}, 0, 0},
        };
        for (const Find &f : finds) {
            const QString label = f.field + QLatin1Char('=') + f.value.toString();
            // Success must match whether an id is expected. The rows read are checked even when
            // the search fails.
            QVERIFY2(t.locate(f.field, f.value, f.options) == (f.at != 0), qPrintable(label));
            if (f.at)
                QVERIFY2(t.fieldByName(QStringLiteral("id")).asInteger() == f.at, qPrintable(label));
            QVERIFY2(t.storedRows() == f.stored, qPrintable(label));
        }
        // Orders by grupo and then id, so findKey({1}) reads the five rows of group 1 and lands on
        // its lowest id, 2.
        t.setIndexFieldNames(QStringLiteral("grupo;id"));
        QVERIFY(t.findKey({1}));
        QCOMPARE(t.fieldByName(QStringLiteral("id")).asInteger(), 2);
        QCOMPARE(t.storedRows(), size_t(5));
        // Group 3 has no rows, so the key is not found.
        QVERIFY(!t.findKey({3}));
    }

    // Posted rows of a local table reach the database on close or before any statement, in one transaction.
    void editLocalTable() {
        // SQLite only. other is a second connection to the same database, used to see what has
        // actually been written.
        auto db = testdb::sqlite();
        Database data(db->open());
        auto other = db->open();
        // nome is NOT NULL. The last step relies on it to make the database refuse a row.
        data.executeScript(
            "CREATE TABLE caixa (id INTEGER, nome VARCHAR(20) NOT NULL, valor DOUBLE PRECISION, "
            "d DATE, ok BOOLEAN);"
            "INSERT INTO caixa VALUES (1, 'um', 1.5, '2024-01-01', 1), (2, 'dois', 2, NULL, 0), "
            "(3, 'três', NULL, '2024-01-03', NULL)");
        // Also read by storedLines through other, so both views list the rows in id order.
        const std::string select = "SELECT id, nome, valor, d, ok FROM caixa ORDER BY id";
        // What other sees before any edit. It must stay the same while the edits are only held.
        const QStringList before = storedLines(*other, select);
        Table t(QStringLiteral("caixa"), data, QStringLiteral("caixa"));
        t.setIndexFieldNames(QStringLiteral("id"));
        t.open();
        // A new row 4 whose name holds a semicolon and quotes, written later as plain data.
        t.append();
        t.fieldByName(QStringLiteral("id")).setInteger(4);
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("quatro; 'q'"));
        t.fieldByName(QStringLiteral("valor")).setFloat(4.25);
        t.fieldByName(QStringLiteral("d")).setDate(QDate(2024, 3, 5));
        t.fieldByName(QStringLiteral("ok")).setBoolean(true);
        t.post();
        QVERIFY(t.locate(QStringLiteral("id"), 1));
        // Edits row 1 and clears its valor.
        t.edit();
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("um editado"));
        t.fieldByName(QStringLiteral("valor")).setNull();
        t.post();
        QVERIFY(t.locate(QStringLiteral("id"), 2));
        // Deletes row 2. Only the table's own view changes for now.
        t.deleteRecord();
        COMPARE_IDS(ids(t), (Ids{1, 3, 4}), "after editing");
        QCOMPARE(storedLines(*other, select), before); // still held

        // Any statement on the database writes them first.
        Query count(QStringLiteral("count"), data);
        count.setSql("SELECT count(*) AS n FROM caixa");
        // Running this query writes the held insert, edit and delete first, so the count is
        // already 3.
        count.open();
        QCOMPARE(count.fieldByName(QStringLiteral("n")).asInteger(), 3);
        // How other reads the stored rows: a boolean as 1, a missing value as null, and a date as
        // its ISO text.
        const QStringList written{QStringLiteral("1|um editado|null|2024-01-01|1"),
                                  QStringLiteral("3|três|null|2024-01-03|null"),
                                  QStringLiteral("4|quatro; 'q'|4.25|2024-03-05|1")};
        QCOMPARE(storedLines(*other, select), written);

        // A written row edited again is updated, not inserted twice; close writes.
        QVERIFY(t.locate(QStringLiteral("id"), 4));
        // Row 4 was already written. Editing it again must update it, not insert it a second time.
        t.edit();
        t.fieldByName(QStringLiteral("valor")).setFloat(5);
        t.post();
        t.append();
        t.fieldByName(QStringLiteral("id")).setInteger(5);
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("cinco"));
        t.post();
        // Closing writes the held update and the new row 5.
        t.close();
        // Row 4 now reads 5.0, and row 5 carries only id and nome, with the rest null.
        QCOMPARE(storedLines(*other, select),
                 (QStringList{written[0], written[1], QStringLiteral("4|quatro; 'q'|5.0|2024-03-05|1"),
                              QStringLiteral("5|cinco|null|null|null")}));

        // Re-reading writes first and shows each row once.
        t.open();
        t.append();
        t.fieldByName(QStringLiteral("id")).setInteger(6);
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("seis"));
        t.post();
        // The refresh writes row 6 first, then reads every row once: 1, 3, 4, 5 and 6.
        t.refresh();
        COMPARE_IDS(ids(t), (Ids{1, 3, 4, 5, 6}), "after refresh");
        QCOMPARE(storedLines(*other, select).size(), 5);

        // Emptied and filled again: the same rows, not twice as many.
        for (int round = 0; round < 2; ++round) {
            // Empties the table's rows. The three rows added after it replace, rather than add to,
            // what the database holds.
            t.emptyRows();
            QCOMPARE(t.recordCount(), 0);
            for (int k = 1; k <= 3; ++k) {
                t.append();
                t.fieldByName(QStringLiteral("id")).setInteger(k);
                t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("n%1").arg(k));
                t.post();
            }
            // Each round must leave exactly ids 1 to 3, not twice as many after the second.
            t.refresh();
            COMPARE_IDS(ids(t), (Ids{1, 2, 3}), "refilled");
        }
        t.close();
        t.open();
        COMPARE_IDS(ids(t), (Ids{1, 2, 3}), "refilled and reopened");
        // The database holds just those three rows too.
        QCOMPARE(storedLines(*other, select).size(), 3);

        // One transaction: a row the database refuses leaves the rows posted with it unwritten.
        t.append();
        t.fieldByName(QStringLiteral("id")).setInteger(7);
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("sete"));
        // Row 7 is valid.
        t.post();
        t.append();
        t.fieldByName(QStringLiteral("id")).setInteger(8); // nome NOT NULL left null
        // Row 8 leaves nome null, which the NOT NULL column will refuse.
        t.post();
        // The statement first writes the held rows. Row 8 is refused, so it throws, and row 7 is
        // not written either.
        QVERIFY_THROWS_EXCEPTION(sql::Error, data.execute("UPDATE caixa SET valor = 0 WHERE 1 = 0"));
        // Still three rows: nothing from the failed write reached the database.
        QCOMPARE(storedLines(*other, select).size(), 3);
        // Both rows are still held by the table, so row 8 can be given a nome and posted again.
        QVERIFY(t.locate(QStringLiteral("id"), 8));
        t.edit();
        t.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("oito"));
        t.post();
        // Closing writes rows 7 and 8 together, leaving 1, 2, 3, 7 and 8.
        t.close();
        QCOMPARE(storedLines(*other, "SELECT id FROM caixa ORDER BY id"),
                 (QStringList{"1", "2", "3", "7", "8"}));
    }

    // The default texts exports write, by type: printf's "%.15g" with a comma, dates and times as the
    // formats "dd/MM/yyyy" and "HH:mm:ss" give them.
    void defaultTextsByType_data() {
        // Each row gives a column type as an int, a value, and the text expected.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        const int f = int(ColumnType::Float), da = int(ColumnType::Date), t = int(ColumnType::Time),
                  dtm = int(ColumnType::DateTime);
        // 0.1 + 0.2 is 0.30000000000000004 in a double. At 15 significant digits that rounds to
        // 0.3, printed "0,3".
        QTest::newRow("sum off by a bit") << f << QVariant(0.1 + 0.2) << "0,3";
        // Sixteen digits rounded to 15 turn 123456789012345.6 into 123456789012346.
        QTest::newRow("15 digits kept") << f << QVariant(123456789012345.6) << "123456789012346";
        // An exponent of 16 reaches the precision of 15, so %g switches to exponent form: "1e+16".
        QTest::newRow("large: exponent") << f << QVariant(1e16) << "1e+16";
        // An exponent below -4 also gives exponent form: 0.00001 prints "1e-05".
        QTest::newRow("small: exponent") << f << QVariant(0.00001) << "1e-05";
        QTest::newRow("negative") << f << QVariant(-2.5) << "-2,5";
        QTest::newRow("leap day") << da << QVariant(QDate(2024, 2, 29)) << "29/02/2024";
        // The year is padded to four digits: 999 shows "0999".
        QTest::newRow("year of three digits") << da << QVariant(QDate(999, 3, 7)) << "07/03/0999";
        QTest::newRow("midnight") << t << QVariant(QTime(0, 0)) << "00:00:00";
        QTest::newRow("last second") << t << QVariant(QTime(23, 59, 59)) << "23:59:59";
        QTest::newRow("date and time")
            << dtm << QVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))) << "31/12/2024 23:59:59";
    }
    void defaultTextsByType() {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // A one-column table of the row's type, posted with the single value.
        MemTable m(QStringLiteral("m"), {{QStringLiteral("v"), ColumnType(type), 0}});
        m.open();
        m.append();
        m.fieldByName(QStringLiteral("v")).setValue(value);
        m.post();
        QCOMPARE(m.fieldByName(QStringLiteral("v")).defaultText(), text);
    }

    // A number another program keeps as text is read, and a number kept in a text column written, with the
    // point the databases use, under the shops' locale too (whose C library writes a decimal comma).
    void numbersKeptAsTextWhateverTheLocale_data() { testdb::addEngineRows(); }
    void numbersKeptAsTextWhateverTheLocale() {
        // setlocale returns a pointer that later calls may overwrite, so the current name is
        // copied into a string.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        // Fails the test when the pt_BR locale is not installed. The text names the setup script.
        QVERIFY2(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"),
                 "pt_BR.UTF-8 não está instalado (scripts/setup.sh)");
        // Restores the saved locale on any way out, including a failed check that returns early.
        const auto restore = qScopeGuard([&] { std::setlocale(LC_NUMERIC, before.c_str()); });
        Env e = env();
        sql::Connection &c = e.data->connection();
        c.executeScript("CREATE TABLE textos (id INTEGER, v VARCHAR(20))");
        // "12.5", a leading space with a plus sign, an exponent form (-0.125e2 = -12.5), and
        // "abc", which is not a number.
        insert(c, "textos", "id, v", {{i(1), "12.5"}, {i(2), " +3.25"}, {i(3), "-0.125e2"}, {i(4), "abc"}});
        Query q(QStringLiteral("q"), *e.data);
        // Declared before open, so the text column v is read as Float.
        q.declareFieldType(QStringLiteral("v"), ColumnType::Float);
        q.setSql("SELECT id, v FROM textos ORDER BY id");
        q.open();
        QList<QVariant> read;
        for (q.first(); !q.eof(); q.next())
            read << q.fieldByName(QStringLiteral("v")).value();
        // "abc" reads as null, and the other three as 12.5, 3.25 and -12.5.
        QCOMPARE(read, QList<QVariant>({12.5, 3.25, -12.5, QVariant()}));

        // A Text column 20 wide. A float written to it must be stored with a point.
        MemTable m(QStringLiteral("m"), {{QStringLiteral("v"), ColumnType::Text, 20}});
        m.open();
        m.append();
        m.fieldByName(QStringLiteral("v")).setFloat(2.5);
        m.post();
        // Stored with a point although LC_NUMERIC writes a comma, and read back as 2.5.
        QCOMPARE(m.fieldByName(QStringLiteral("v")).asString(), QStringLiteral("2.5"));
        QCOMPARE(m.fieldByName(QStringLiteral("v")).asFloat(), 2.5);
    }

    // A rule that gives the text of any stored number: each distinct value is formatted once per column,
    // and what shows follows edits, nulls (the rule's own text), lookups and a column of many values.
    void numberTextsOfARule() {
        // Static so the lambda below, which captures nothing, can count each call.
        static int formatted = 0;
        // Formats one number as "R$ " with two decimals. Every call adds one to formatted.
        const NumberText ofNumber = [](double v) {
            ++formatted;
            return QStringLiteral("R$ ") + QString::number(v, 'f', 2);
        };
        // Null shows "vazio" and takes no formatting call. Any other value goes through ofNumber.
        const DisplayRule rule = [ofNumber](const Field &f) {
            return f.isNull() ? QStringLiteral("vazio") : ofNumber(f.asFloat());
        };
        MemTable m(QStringLiteral("m"), {{QStringLiteral("id"), ColumnType::Integer, 0},
                                         {QStringLiteral("valor"), ColumnType::Float, 0}});
        MemTable itens(QStringLiteral("itens"), {{QStringLiteral("id"), ColumnType::Integer, 0}});
        // Passes ofNumber beside the rule, so the column can format each distinct number once.
        m.setDisplayRule(QStringLiteral("valor"), rule, ofNumber);
        itens.addLookupField(QStringLiteral("valor"),
                             {{QStringLiteral("id")}, &m, {QStringLiteral("id")}, QStringLiteral("valor")});
        // The lookup valor in itens uses the same rule and number text.
        itens.setDisplayRule(QStringLiteral("valor"), rule, ofNumber);
        m.open();
        itens.open();
        // An invalid valor leaves the field unset, so the row's valor is null.
        const auto linha = [](MemTable &t, int id, const QVariant &valor) {
            t.append();
            t.fieldByName(QStringLiteral("id")).setInteger(id);
            if (valor.isValid())
                t.fieldByName(QStringLiteral("valor")).setValue(valor);
            t.post();
        };
        // Ids 1 to 5 alternate 2.5 (odd) and 7.0 (even), and id 6 has no valor.
        for (int id = 1; id <= 6; ++id)
            linha(m, id, id == 6 ? QVariant() : QVariant(id % 2 ? 2.5 : 7.0));
        // Item 1 finds 2.5, item 6 finds a source with no valor, and item 9 finds no source row.
        for (int id : {1, 6, 9})
            linha(itens, id, {});
        const auto texto = [&m](int id) {
            m.locate(QStringLiteral("id"), id);
            return m.fieldByName(QStringLiteral("valor")).displayText();
        };
        // Reset after the rows are in, so only the display texts read below are counted.
        formatted = 0;
        const QStringList esperado = {"R$ 2.50", "R$ 7.00", "R$ 2.50", "R$ 7.00", "R$ 2.50", "vazio"};
        for (int id = 1; id <= 6; ++id)
            QCOMPARE(texto(id), esperado[id - 1]);
        // Six texts cost two formatting calls: one for 2.5 and one for 7.0. The null used the
        // rule's own text.
        QCOMPARE(formatted, 2); // two distinct values
        m.locate(QStringLiteral("id"), 3);
        m.edit();
        // Edits only record 3. Record 1, which shares the old 2.5, must keep its text.
        m.fieldByName(QStringLiteral("valor")).setFloat(9.25);
        m.post();
        QCOMPARE(texto(3), QStringLiteral("R$ 9.25"));
        QCOMPARE(texto(1), QStringLiteral("R$ 2.50"));
        // Through a lookup: the source's number, the rule's text when the source has none or no row.
        const QStringList pelaBusca = {"R$ 2.50", "vazio", "vazio"};
        // A plain counter. Inside this method it hides the helper i().
        int i = 0;
        for (itens.first(); !itens.eof(); itens.next())
            QCOMPARE(itens.fieldByName(QStringLiteral("valor")).displayText(), pelaBusca[i++]);
        // Past the dictionary's size the column keeps plain numbers; the texts stay right.
        MemTable muitos(QStringLiteral("muitos"), {{QStringLiteral("v"), ColumnType::Float, 0}});
        // 70000 distinct floats, past the dictionary size, each shown through the same rule.
        muitos.setDisplayRule(QStringLiteral("v"), rule, ofNumber);
        muitos.open();
        for (int k = 0; k < 70000; ++k) {
            muitos.append();
            muitos.fieldByName(QStringLiteral("v")).setFloat(k + 0.25);
            muitos.post();
        }
        muitos.last();
        // The last value, 69999 + 0.25, still shows its own text.
        QCOMPARE(muitos.fieldByName(QStringLiteral("v")).displayText(), QStringLiteral("R$ 69999.25"));
    }

    // Append, cancel, edit, delete and empty on a memory table kept in a case-ignoring name order.
    void editMemTable() {
        MemTable m(QStringLiteral("m"), {{QStringLiteral("id"), ColumnType::Integer, 0},
                                         {QStringLiteral("nome"), ColumnType::Text, 20},
                                         {QStringLiteral("valor"), ColumnType::Float, 0}});
        // Same flags as porNome in orders(): ascending, with letter case ignored.
        m.addIndex({QStringLiteral("porNome"), {{QStringLiteral("nome"), false, true}}});
        m.setIndexName(QStringLiteral("porNome"));
        m.open();
        const char *names[] = {"c", "a", "b"};
        // Appends "c", "a" and "b" as ids 1, 2 and 3. After each post the current record is the
        // one just added.
        for (int k = 0; k < 3; ++k) {
            m.append();
            m.fieldByName(QStringLiteral("id")).setValue(k + 1);
            m.fieldByName(QStringLiteral("nome")).setValue(QString::fromLatin1(names[k]));
            m.fieldByName(QStringLiteral("valor")).setValue(k + 0.5);
            m.post();
            QCOMPARE(m.fieldByName(QStringLiteral("nome")).asString(), QString::fromLatin1(names[k]));
        }
        // In name order a (2), b (3) and c (1).
        COMPARE_IDS(ids(m), (Ids{2, 3, 1}), "appended in order");
        m.append();
        m.fieldByName(QStringLiteral("id")).setInteger(9);
        // Cancelling the append drops id 9, and the order stays as it was.
        m.cancel();
        COMPARE_IDS(ids(m), (Ids{2, 3, 1}), "append cancelled");
        QVERIFY(m.locate(QStringLiteral("nome"), QStringLiteral("a")));
        m.edit();
        m.fieldByName(QStringLiteral("nome")).setString(QStringLiteral("novo"));
        // Cancelling an edit restores the stored "a".
        m.cancel();
        QCOMPARE(m.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("a"));
        m.edit();
        m.fieldByName(QStringLiteral("nome"))
            .setString(QStringLiteral("Z")); // letter case ignored by the order
        m.fieldByName(QStringLiteral("valor")).setNull();
        // With case ignored, "Z" sorts after "c", so the edited record moves to the end: 3, 1, 2.
        m.post();
        QCOMPARE(m.fieldByName(QStringLiteral("id")).asInteger(), 2); // the edited record stays current
        QVERIFY(m.fieldByName(QStringLiteral("valor")).isNull());
        COMPARE_IDS(ids(m), (Ids{3, 1, 2}), "edited");
        m.refresh(); // nothing to read again: the rows stay
        COMPARE_IDS(ids(m), (Ids{3, 1, 2}), "refreshed");
        QVERIFY(m.locate(QStringLiteral("id"), 1));
        // Deletes id 1, leaving 3 and 2 in order.
        m.deleteRecord();
        COMPARE_IDS(ids(m), (Ids{3, 2}), "deleted");
        // Empties the table. The two rows added next must be the only rows stored.
        m.emptyRows();
        QCOMPARE(m.recordCount(), 0);
        for (int k = 0; k < 2; ++k) {
            m.append();
            m.fieldByName(QStringLiteral("id")).setInteger(k);
            m.post();
        }
        QCOMPARE(m.recordCount(), 2);
        QCOMPARE(m.storedRows(), size_t(2));
    }

    // How observers are told of changes: per move, under nested disable, at the last enable, and
    // after removal.
    void observers() {
        MemTable m(QStringLiteral("m"), {{QStringLiteral("id"), ColumnType::Integer, 0}});
        m.open();
        for (int k = 0; k < 20; ++k) {
            m.append();
            m.fieldByName(QStringLiteral("id")).setInteger(k);
            m.post();
        }
        Counter seen;
        // Added after the twenty rows, so only the walk and later changes are counted.
        m.addObserver(&seen);
        auto loop = [&] {
            qint64 sum = 0;
            for (m.first(); !m.eof(); m.next())
                sum += m.fieldByName(QStringLiteral("id")).asInteger();
            return sum;
        };
        // The sum of 0 to 19 is 190.
        QCOMPARE(loop(), 190);
        // Each of the twenty moves sent at least one notice.
        QVERIFY(seen.count >= 20);

        seen.count = 0;
        // Disabled twice. Notices resume only after two enables.
        m.disableControls();
        m.disableControls();
        QCOMPARE(loop(), 190);
        // Changing the order while disabled is also held back.
        m.setIndexFieldNames(QStringLiteral("id"));
        m.enableControls();
        // One enable still leaves one disable in force, so nothing is sent yet.
        QCOMPARE(seen.count, 0);
        m.enableControls();
        // The last enable sends one notice for the whole disabled stretch.
        QCOMPARE(seen.count, 1);
        m.removeObserver(&seen);
        // A removed observer is no longer told of moves.
        m.first();
        QCOMPARE(seen.count, 1);
    }

    // The guard over a walk: the views told once, at the end, even when the walk throws; with Restore
    // the cursor back on its record; guards nest; a null set is nothing to quiet.
    void quietWalk() {
        // A QuietWalk over ten records: the cursor left or restored, a throw inside the walk,
        // nesting, and a null set.
        MemTable m(QStringLiteral("m"), {{QStringLiteral("id"), ColumnType::Integer, 0}});
        m.open();
        for (int k = 0; k < 10; ++k) {
            m.append();
            m.fieldByName(QStringLiteral("id")).setInteger(k);
            m.post();
        }
        Counter seen;
        m.addObserver(&seen);
        // The id of the current record. Ids 0 to 9 equal the positions.
        const auto id = [&m] { return m.fieldByName(QStringLiteral("id")).asInteger(); };

        struct Case {
            const char *name;
            QuietWalk::Cursor cursor;
            bool throws;
            qint64 endsOn;
        };
        // Leave ends on 9 after last(), or on 5 where the walk threw. Restore returns to 3, where
        // moveTo put it, either way.
        const Case cases[] = {
            {"leave", QuietWalk::Cursor::Leave, false, 9},
            {"restore", QuietWalk::Cursor::Restore, false, 3},
            {"leave, thrown", QuietWalk::Cursor::Leave, true, 5},
            {"restore, thrown", QuietWalk::Cursor::Restore, true, 3},
        };
        for (const Case &c : cases) {
            // Starts each case on the record with id 3, with the count cleared.
            m.moveTo(3);
            seen.count = 0;
            try {
                // Lives only inside the try, so it ends when the block ends or while the throw
                // unwinds.
                const QuietWalk quiet(m, c.cursor);
                for (m.first(); !m.eof(); m.next()) {
                    // Observers are quieted for the whole walk.
                    QVERIFY2(m.controlsDisabled(), c.name);
                    if (c.throws && id() == 5)
                        throw std::runtime_error("walk stopped");
                }
                m.last();
            } catch (const std::runtime_error &) {
                // Only the throwing cases may reach this handler.
                QVERIFY2(c.throws, c.name);
            }
            // After the guard ends the controls are back on, one notice was sent, and the cursor
            // is where the case expects.
            QVERIFY2(!m.controlsDisabled(), c.name);
            QCOMPARE(seen.count, 1);
            QCOMPARE(id(), c.endsOn);
        }

        seen.count = 0;
        {
            // The outer guard, with the default cursor setting, wraps an inner Restore guard.
            const QuietWalk outer(m);
            {
                const QuietWalk inner(m, QuietWalk::Cursor::Restore);
                m.first();
            }
            // The inner guard ended, but the outer still holds, so nothing was sent and controls
            // stay disabled.
            QCOMPARE(seen.count, 0);
            QVERIFY(m.controlsDisabled());
        }
        // The outer guard's end sends the single notice.
        QCOMPARE(seen.count, 1);
        // A guard over a null set does nothing when made or destroyed.
        const QuietWalk none(nullptr, QuietWalk::Cursor::Restore);
        m.removeObserver(&seen);
    }
};

// The data-set tests need no GUI, so a guiless test main suffices.
QTEST_GUILESS_MAIN(TestDataSet)
#include "test_dataset.moc"
