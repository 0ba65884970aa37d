// The demo shop: "Casa & Construção Boa Vista", a building-materials and household store in Campinas (SP)
// with three branches and five cash registers, about two years of sales ending today.
//
// Login of the demo (an employee holding the right 500):
//     user GERENTE, password 1234, badge 5600000000014
// (constants demo::ManagerLogin, ManagerPassword and ManagerBadge of demo.h).
//
// Everything comes from one seed through our own generator, so a seed gives the same shop on every machine.
// Rows are written through prepared statements reused for the whole run, in one transaction.
//
// Consistency kept throughout:
//  - cupom.produtos is the sum of the items' lines, each line qtde x valor less the item's own discount
//    (a percentage), rounded to cents; the receipt's own discount and rounding come on top of it;
//  - cupom.total = produtos + servicos + encargos + despesas - desconto - arredondamento (nulls as 0),
//    except for a few receipts whose total was stored as 0 or left empty (the revenues report repairs them);
//  - the payments (cupom2) of a receipt add up to that formula, and the cash movements (pdv1) of the
//    receipt (entrada - saida, change included) to the same amount; a cancelled receipt's movements are
//    reversed by an exit of status 8, a status the cash report does not know.
#include "demo.h"

#include "data/schema.h"
#include "demo_catalogue.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

using namespace demo;

// Rounds to the nearest cent, with halves going away from zero: 12.3456 becomes 12.35. Sums of
// lines that were already rounded pass through it again, so every stored total keeps two decimals.
double cents(double v) {
    return std::round(v * 100.0) / 100.0;
}

// One shop table written row by row through one prepared INSERT of all its columns. Besides the values the
// generator sets, every field that may be empty is left empty in some rows: the rotation empties one field
// per few rows, in turn, so that each such field holds nulls early in the table. Fields whose values other
// tables or the totals depend on are kept out of the rotation; the generator empties them itself where that
// stays consistent.
class Writer {
  public:
    // Builds the INSERT in the schema's field order. For each non-memo text field it records the
    // size (0 means no cut). Every field that is neither auto-increment nor named in keep,
    // compared case-insensitively, joins the rotation. A table missing from the shop schema throws
    // sql::Error.
    Writer(sql::Connection &db, const char *table, std::vector<const char *> keep, int64_t expectedRows)
        : def_(schema::findShopTable(table)) {
        if (!def_)
            throw sql::Error(std::string("Tabela desconhecida: ") + table);
        const auto d = db.dialect();
        std::string columns, marks;
        for (size_t i = 0; i < def_->fields.size(); ++i) {
            const schema::FieldDef &f = def_->fields[i];
            columns += (i ? ", " : "") + schema::sqlName(f.name, d);
            marks += i ? ", ?" : "?";
            sizes_.push_back(f.type == sql::ColumnType::Text && !f.memo ? f.size : 0);
            const bool kept = f.autoIncrement || std::any_of(keep.begin(), keep.end(), [&](const char *k) {
                                  return qstricmp(k, f.name) == 0;
                              });
            if (!kept)
                rotating_.push_back(int(i));
        }
        for (const char *k : keep)
            col(k); // a misspelt name fails at once
        statement_ = db.prepare("INSERT INTO " + schema::sqlName(table, d) + " (" + columns + ") VALUES (" +
                                marks + ")");
        row_.resize(def_->fields.size());
        // Sets the stride so each rotating field is emptied once within about half of
        // expectedRows. For example, 1000 expected rows and 10 rotating fields give 1000 / 20 =
        // 50, and the tenth field is emptied by row 500. The clamp to 1..50 keeps nulls in the
        // early rows of big tables. Taking at least 1 as the field count avoids dividing by zero
        // when nothing rotates.
        const int64_t n = std::max<int64_t>(1, int64_t(rotating_.size()));
        stride_ = std::clamp<int64_t>(expectedRows / (2 * n), 1, 50);
    }

    // Searches linearly and case-insensitively in schema order. Callers look each column up once
    // before their loops and keep the index.
    int col(const char *name) const {
        for (size_t i = 0; i < def_->fields.size(); ++i)
            if (qstricmp(name, def_->fields[i].name) == 0)
                return int(i);
        throw sql::Error(std::string("Campo desconhecido: ") + def_->name + "." + name);
    }
    // Indexes the pending row by a position that col returned.
    QVariant &operator[](int column) { return row_[size_t(column)]; }

    // Writes the row and empties it for the next one. mayEmpty false keeps the rotation off this row.
    void insert(bool mayEmpty = true) {
        // The count advances only on rows that may be emptied, so insert(false) rows neither lose
        // a field nor shift the rotation. With a stride of 3, the 3rd, 6th and 9th such rows clear
        // rotating fields 0, 1 and 2, overriding whatever the caller set there.
        if (mayEmpty && !rotating_.empty() && ++count_ % stride_ == 0)
            row_[size_t(rotating_[size_t(turn_++ % rotating_.size())])].clear();
        // Text longer than its field's size is cut to fit: with a size of 10, ABCDEFGHIJKL is
        // written as ABCDEFGHIJ. Only QString values are cut; numbers, dates and empty values pass
        // unchanged.
        for (size_t i = 0; i < row_.size(); ++i) {
            if (sizes_[i] > 0 && row_[i].typeId() == QMetaType::QString) {
                const QString s = row_[i].toString();
                if (s.size() > sizes_[i])
                    row_[i] = s.left(sizes_[i]);
            }
        }
        statement_->execute(row_);
        // Every value is cleared after the write, so a column the caller does not set for the next
        // row is written empty instead of repeating this row's value.
        for (QVariant &v : row_)
            v.clear();
    }

  private:
    const schema::TableDef *def_;
    std::unique_ptr<sql::Statement> statement_;
    sql::Params row_;
    std::vector<int> sizes_;
    std::vector<int> rotating_;
    // stride_ is fixed by the constructor. count_ counts the rows that could be emptied, and turn_
    // picks which rotating field is cleared next, cycling through rotating_.
    int64_t stride_ = 1, count_ = 0, turn_ = 0;
};

// Dates and times as the text both engines store ('YYYY-MM-DD', 'HH:MM:SS'), made once: formatting a QDate
// per row would cost more than writing the row.
class Calendar {
  public:
    // Formats every day from first to last inclusive, and all 86400 seconds of a day, once. Later
    // lookups only return the stored strings.
    Calendar(QDate first, QDate last) : first_(first) {
        for (QDate d = first; d <= last; d = d.addDays(1))
            days_.push_back(d.toString(QStringLiteral("yyyy-MM-dd")));
        times_.reserve(86400);
        for (int s = 0; s < 86400; ++s)
            times_.push_back(QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60));
    }
    int days() const { return int(days_.size()); }
    // Day 0 is the first day of the period; the index counts days from it.
    QDate date(int day) const { return first_.addDays(day); }
    // Days past the period (due dates) are formatted on demand.
    QString day(int day) const {
        if (day >= 0 && day < int(days_.size()))
            return days_[size_t(day)];
        // A negative day, or one past the last, is computed from first_. This lets a due date 30
        // days after today still get a proper string.
        return first_.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    }
    // Seconds outside a day are clamped: 90000 gives 23:59:59 and -5 gives 00:00:00. Times made by
    // adding or subtracting minutes therefore never spill into another day.
    const QString &time(int seconds) const { return times_[size_t(std::clamp(seconds, 0, 86399))]; }
    // Joins the date and time with one space; used for the eventos timestamps.
    QString moment(int day, int seconds) const { return this->day(day) + QLatin1Char(' ') + time(seconds); }

  private:
    QDate first_;
    std::vector<QString> days_;
    std::vector<QString> times_;
};

// Holds a product as the later tables need it. Sales, invoices, purchases and stock rows copy
// these values rather than reading the produtos table back.
struct Product {
    int code = 0;
    QString ref, description, unit, brand, line, barcode, similar, ncm;
    double cost = 0, price = 0, stock = 0, commission = 0;
    bool byWeight = false, substitution = false, deleted = false;
    int group = 0;
};

// Used for clients and, in suppliers_, for suppliers. inState decides the tax rate of invoices and
// purchases, and company steers the choice of invoice buyers.
struct Client {
    int code = 0;
    QString name;
    bool inState = true;
    bool company = false;
};

// One staff member. rights become rows of acessos, and a null login comes with a null password,
// meaning no login fields are written.
struct Employee {
    int code;
    const char *name;
    const char *login;    // null: no login
    const char *password; // null: no login
    double commission;
    std::vector<int> rights;
};

// Roles of the staff below, by code.
const std::vector<Employee> &staff() {
    // Built on the first call and kept. Codes 1 to 15 are in order and are written as they stand;
    // only codes 1 and 9 hold the right 500.
    static const std::vector<Employee> e = {
        {1, "MARCOS ANTONIO PEREIRA", ManagerLogin, ManagerPassword, 1.0, {500, 100, 200, 300}},
        {2, "ANA PAULA FERREIRA", "ANAPAULA", "2580", 2.0, {100}}, // password but no right 500
        {3, "CARLOS EDUARDO SOUZA", "CARLOS", "3691", 2.5, {100}},
        {4, "JULIANA RODRIGUES LIMA", "JULIANA", "1470", 2.5, {100}},
        {5, "RAFAEL GOMES DA SILVA", "RAFAEL", "8520", 2.0, {100}},
        {6, "PATRICIA ALMEIDA COSTA", "PATRICIA", "9630", 3.0, {100}},
        {7, "LUCAS OLIVEIRA SANTOS", "LUCAS", "7410", 0.5, {100}},
        {8, "FERNANDA CASTRO RIBEIRO", "FERNANDA", "1593", 0.5, {100}},
        {9, "JOSE ROBERTO MARTINS", "JOSEROB", "7532", 1.0, {500, 100}},
        {10, "MARIA APARECIDA NUNES", "MARIAAP", "4826", 1.0, {100}},
        {11, "ANDRE LUIZ BARBOSA", "ANDRE", "6248", 5.0, {}},
        {12, "ROBERTO CARLOS DIAS", "ROBERTO", "3579", 5.0, {}},
        {13, "SANDRA REGINA MOURA", "SANDRA", "9517", 0.0, {200}},
        {14, "PAULO CESAR TEIXEIRA", nullptr, nullptr, 2.0, {}}, // former seller
        {15, "TATIANE VIEIRA", "TATIANE", "1111", 0.0, {}},
    };
    return e;
}
// Seller codes drawn for receipts. Codes 3, 4 and 6 appear twice, so they are drawn from more
// entries than 2 and 5.
const std::vector<int> sellers = {2, 3, 4, 5, 6, 3, 4, 6};
// Attendant codes. Codes 2 and 3 also sell, so one employee can be both seller and attendant of a
// receipt.
const std::vector<int> attendants = {7, 8, 7, 8, 2, 3};
// Codes drawn as the checker of a pre-sale in cupom8.
const std::vector<int> checkers = {9, 10};
// Codes drawn as the executor of a service line in cupom3.
const std::vector<int> technicians = {11, 12};

struct Terminal {
    const char *name;
    int branch;
    const char *printer; // serial number of the fiscal printer
};
// Index order matters: sales pick terminals 0 to 2 for branch 1, terminal 3 for branch 2 and
// terminal 4 for branch 3. Each printer serial becomes pdv1.serie for its terminal's movements.
const std::vector<Terminal> terminals = {{"CAIXA 01", 1, "BE091910100011251234"},
                                         {"CAIXA 02", 1, "BE091910100011255678"},
                                         {"CAIXA 03", 1, "EP051710000000031914"},
                                         {"CAIXA 04", 2, "EP051710000000047722"},
                                         {"CAIXA 05", 3, "DR0413BR000000118330"}};

// The enumerator order doubles as an index. sales() builds formNames in this order and reads it
// with size_t(form), and the statusOf table of the cash movements is read the same way, so
// reordering the enumerators means reordering both.
enum class Form { Cash, Debit, Credit, Pix, Store, Cheque };
// Returns the texts stored in the forma columns. The empty string after the switch is reached only
// for a value outside the enumeration.
const char *formName(Form f) {
    switch (f) {
    case Form::Cash:
        return "DINHEIRO";
    case Form::Debit:
        return "CARTAO DEBITO";
    case Form::Credit:
        return "CARTAO CREDITO";
    case Form::Pix:
        return "PIX";
    case Form::Store:
        return "CREDIARIO";
    case Form::Cheque:
        return "CHEQUE";
    }
    return "";
}

// A case that must occur however small the shop: true for one receipt (or item) in every period.
bool every(int64_t i, int64_t period, int64_t phase) {
    // phase is reduced modulo period, so every(i, 60, 7) is true for i = 7, 67, 127 and so on. A
    // phase larger than the period still fires once per period.
    return i % period == phase % period;
}

class DemoShop {
  public:
    // Members are initialised in declaration order: today_ before start_, which the Calendar
    // needs. Reordering those fields would build the calendar from an unset date. When today is
    // the 15th of a month, the period starts on the 1st of that month two years earlier. A
    // negative receipt count becomes 0.
    DemoShop(sql::Connection &db, const DemoOptions &o)
        : db_(db), o_(o), today_(o.today.isValid() ? o.today : QDate::currentDate()),
          // Two years back to the first of the month, so that each month of the period is whole.
          start_(QDate(today_.year() - 2, today_.month(), 1)), cal_(start_, today_),
          n_(std::max(0, o.receipts)) {}

    // The order is required. employees() uses products_ and popularity_, and sales() needs
    // clients_. company() stores the last consumer-invoice number that sales() counted. invoices()
    // and purchases() draw from suppliers_, which clients() fills.
    void run() {
        groups();
        products();
        employees();
        clients();
        eventKinds();
        sales();
        company();
        invoices();
        purchases();
        stockCounts();
        events();
    }

  private:
    // Each section builds its own generator from the seed and a salt of its own. The number of
    // draws one section makes therefore never shifts the values of another.
    Rng rng(uint64_t salt) const { return Rng(o_.seed * 0x9E3779B97F4A7C15ULL + salt); }
    // Returns n_ / per, bounded below and above. With 20000 receipts, products() gets 20000 / 80 =
    // 250; with 0 receipts it still gets its minimum of 60.
    int64_t scaled(int64_t per, int64_t minimum, int64_t maximum = INT64_MAX) const {
        return std::clamp<int64_t>(n_ / per, minimum, maximum);
    }
    // Receipt i's day: receipts spread evenly over the period, the last one today.
    int dayOf(int64_t i) const { return int(((i + 1) * cal_.days() - 1) / n_); }
    // The first receipt of a day (the inverse of dayOf).
    int64_t firstOf(int64_t day) const { return (day * n_ + 1 + cal_.days() - 1) / cal_.days() - 1; }
    // A spread of past days, later days more likely: the shop grows.
    int someDay(Rng &r) const { return std::min(cal_.days() - 1, int(std::sqrt(r.real()) * cal_.days())); }
    // Skips index 0, the anonymous consumer, and squares the draw so low codes come up more often:
    // u = 0.5 lands a quarter of the way through the other clients.
    int someClient(Rng &r) const {
        const double u = r.real();
        return clients_[1 + size_t(u * u * double(clients_.size() - 1))].code;
    }
    // popularity_ maps a rank to a product index, and cubing the draw favours the first ranks.
    // Every draw below 0.5 falls in the first eighth of the ranking, wherever those products sit
    // in the register.
    const Product &popularProduct(Rng &r) const {
        const double u = r.real();
        return products_[popularity_[size_t(u * u * u * double(products_.size()))]];
    }

    // ------------------------------------------------------------------ registers

    void groups() {
        // Only descricao is kept out of the rotation, so named groups may still lose other fields.
        // The extra group after the loop lacks a name because none is set for it.
        Writer w(db_, "grupos", {"descricao"}, 20);
        const int codigo = w.col("codigo"), descricao = w.col("descricao");
        int code = 0;
        for (const ProductGroup &g : productGroups()) {
            w[codigo] = ++code;
            w[descricao] = QString::fromLatin1(g.name);
            w.insert();
        }
        w[codigo] = ++code; // a group without a name and without products
        w.insert();
    }

    // Three nouns are sold by the kilogram and set byWeight, and three more by the metre. Every
    // other product takes its group's unit.
    static QString unitFor(const ProductGroup &g, const char *noun, bool &byWeight) {
        const QLatin1String n(noun);
        byWeight = n == QLatin1String("PREGO COM CABECA") || n == QLatin1String("ARRUELA LISA") ||
                   n == QLatin1String("TERRA VEGETAL");
        if (byWeight)
            return QStringLiteral("KG");
        if (n == QLatin1String("CABO FLEXIVEL") || n == QLatin1String("CONDUITE CORRUGADO") ||
            n == QLatin1String("FITA LED"))
            return QStringLiteral("MT");
        return QString::fromLatin1(g.unit);
    }

    void products() {
        Rng r = rng(1);
        const auto &groups = productGroups();
        // Between 60 and 4000 products, about one for every 80 receipts.
        const int count = int(scaled(80, 60, 4000));
        Writer w(db_, "produtos", {}, count);
        const int codigo = w.col("codigo"), ref = w.col("ref"), descricao = w.col("descricao"),
                  un = w.col("un"), barra = w.col("barra"), ref1 = w.col("ref1"), ref2 = w.col("ref2"),
                  ref3 = w.col("ref3"), ref4 = w.col("ref4"), marca = w.col("marca"), custo = w.col("custo"),
                  venda = w.col("venda"), balanca = w.col("balanca"), validade = w.col("validade"),
                  comissao = w.col("comissao"), linha = w.col("linha"), ncm = w.col("ncm"),
                  desconto = w.col("desconto"), minimo = w.col("minimo"), medio = w.col("medio"),
                  prateleira = w.col("prateleira"), box = w.col("box"), similar = w.col("similar"),
                  pis = w.col("pis"), cofins = w.col("cofins"), ipi = w.col("ipi"), cstipi = w.col("cstipi"),
                  produto = w.col("produto"), codigo_grupo = w.col("codigo_grupo"),
                  codigo_anp = w.col("codigo_anp"), data_ultima_compra = w.col("data_ultima_compra"),
                  data_ultima_venda = w.col("data_ultima_venda"), origem = w.col("origem"),
                  data_ultima_atualizacao = w.col("data_ultima_atualizacao"),
                  hora_ultima_atualizacao = w.col("hora_ultima_atualizacao"),
                  cstpis_cofins = w.col("cstpis_cofins"), qtde = w.col("qtde"), apagado = w.col("apagado"),
                  aplicacao = w.col("aplicacao"), peso_unitario = w.col("peso_unitario");
        const int last = cal_.days() - 1;
        for (int k = 0; k < count; ++k) {
            // Products are dealt across the groups in turn: product k goes to group k modulo the
            // group count, and j counts the rounds. The noun changes every round, the spec once
            // all nouns are used, and the brand index adds the round to the completed
            // noun-and-spec cycles.
            const size_t gi = size_t(k) % groups.size();
            const ProductGroup &g = groups[gi];
            const size_t j = size_t(k) / groups.size();
            const size_t ni = (j + gi) % g.nouns.size(); // each group starts at another noun
            const char *noun = g.nouns[ni];
            const char *spec = g.specs[(j / g.nouns.size() + ni) % g.specs.size()];
            const char *brand = g.brands[(j / g.nouns.size() / g.specs.size() + j) % g.brands.size()];

            Product p;
            p.code = k + 1;
            p.group = int(gi) + 1;
            p.brand = QString::fromLatin1(brand);
            p.description = QStringLiteral("%1 %2 %3").arg(QLatin1String(noun), QLatin1String(spec), p.brand);
            p.unit = unitFor(g, noun, p.byWeight);
            p.line = QString::fromLatin1(g.name);
            p.ncm = QString::fromLatin1(g.ncm);
            p.substitution = g.substitution;
            const double u = r.real();
            // Squaring the draw skews costs toward the group's minimum.
            p.cost = cents(g.minCost + (g.maxCost - g.minCost) * u * u);
            const double markup = p.cost * r.range(1.4, 2.1);
            // Prices above 5 end in .90 (a marked-up 12.37 becomes 12.90); cheaper ones keep their
            // cents.
            p.price = markup > 5 ? std::floor(markup) + 0.90 : cents(markup);
            // Half the products have no commission. Of the rest, one in five gets 5 and the others
            // the group's rate.
            p.commission = r.chance(0.5) ? 0.0 : (r.chance(0.2) ? 5.0 : g.commission);
            // 8% of products get zero stock, about 3% of the rest a negative stock of 1 to 5, and
            // the others 1 to 150.
            p.stock =
                r.chance(0.08) ? 0.0 : (r.chance(0.03) ? -double(r.range(1, 5)) : double(r.range(1, 150)));
            // every guarantees deleted products at codes 6, 29, 52 and so on, even in a small
            // register; the 2% chance adds more.
            p.deleted = every(k, 23, 5) || r.chance(0.02);
            // The reference is the brand's first three letters, a dash and five random digits, as
            // in XYZ-12345.
            p.ref = QStringLiteral("%1-%2").arg(p.brand.left(3)).arg(r.range(10000, 99999));
            // About 3% of products get no barcode, so their barra column stays empty.
            if (!r.chance(0.03)) {
                std::string digits =
                    p.byWeight ? "2" + formatted("%05lld", p.code) + "000000" : "789" + r.digits(9);
                // Both forms have 12 digits before the check digit. Product 42 sold by weight
                // becomes 2, 00042, 000000 and its check digit; other products get 789, nine
                // random digits and the check digit.
                digits += gtinCheckDigit(digits);
                p.barcode = QString::fromStdString(digits);
            }
            // Only even noun indexes get a similar code, which products of the same group and noun
            // share: group 3 with its first noun gives S0301.
            if (ni % 2 == 0)
                p.similar = QString::asprintf("S%02d%02d", int(gi) + 1, int(ni) + 1);

            w[codigo] = p.code;
            w[ref] = p.ref;
            w[descricao] = p.description;
            w[un] = p.unit;
            if (!p.barcode.isEmpty())
                w[barra] = p.barcode;
            if (r.chance(0.2))
                w[ref1] = QString::fromStdString("F" + r.digits(7));
            // The every terms make sure each alternative reference occurs even in a small
            // register; the chances add more.
            if (r.chance(0.05) || every(k, 13, 4))
                w[ref2] = p.ref + QStringLiteral("-A");
            if (r.chance(0.02) || every(k, 17, 8))
                w[ref3] = QString::fromStdString(r.digits(6));
            if (r.chance(0.02) || every(k, 29, 11))
                w[ref4] = QString::fromStdString(r.digits(4));
            w[marca] = p.brand;
            w[custo] = p.cost;
            w[venda] = p.price;
            w[balanca] = p.byWeight;
            w[validade] = g.substitution ? 365 : 0;
            w[comissao] = p.commission;
            w[linha] = p.line;
            w[ncm] = p.ncm;
            w[desconto] = r.chance(0.6) ? 0.0 : (r.chance(0.5) ? 5.0 : 10.0);
            w[minimo] = double(r.range(2, 10));
            w[medio] = double(r.range(10, 40));
            w[prateleira] = QString::asprintf("%c-%02d", 'A' + int(gi % 8), r.range(1, 20));
            w[box] = QString::asprintf("B%02d", r.range(1, 40));
            if (!p.similar.isEmpty())
                w[similar] = p.similar;
            w[pis] = 0.65;
            w[cofins] = 3.0;
            w[ipi] = 0.0;
            w[cstipi] = QStringLiteral("99");
            if (r.chance(0.1))
                w[produto] =
                    p.description + QStringLiteral(". Produto de primeira linha, garantia do fabricante.");
            w[codigo_grupo] = p.group;
            // Only the motor-oil noun gets the fuel agency code here. invoices() writes the same
            // code for items whose NCM matches the lubricant lookup.
            if (QLatin1String(noun) == QLatin1String("OLEO DE MOTOR"))
                w[codigo_anp] = QStringLiteral("620501001");
            // Dates are counted back from today: the last purchase up to 120 days before, the last
            // sale up to 30, the last update up to 200.
            w[data_ultima_compra] = cal_.day(last - r.range(0, 120));
            w[data_ultima_venda] = cal_.day(last - r.range(0, 30));
            w[origem] = g.origin;
            w[data_ultima_atualizacao] = cal_.day(last - r.range(0, 200));
            w[hora_ultima_atualizacao] = cal_.time(r.range(8 * 3600, 18 * 3600));
            w[cstpis_cofins] = QStringLiteral("49");
            w[qtde] = p.stock;
            // Deleted products always read true. Of the others, one in ten is left empty and the
            // rest read false.
            w[apagado] = p.deleted ? QVariant(true) : (r.chance(0.1) ? QVariant() : QVariant(false));
            if (r.chance(0.08))
                w[aplicacao] = QStringLiteral("Uso residencial e profissional.");
            w[peso_unitario] = cents(r.range(0.05, 25.0));
            w.insert();
            // byWeight_ records the index the product is about to take in products_, which stays
            // valid after the push.
            if (p.byWeight)
                byWeight_.push_back(products_.size());
            products_.push_back(p);
        }
        // Sales favour some products, wherever they are in the register: the ABC curve has a shape.
        popularity_.resize(products_.size());
        for (size_t i = 0; i < popularity_.size(); ++i)
            popularity_[i] = i;
        // popularity_ starts as the identity and is shuffled by swapping each position with a
        // random earlier one or itself. The best-selling ranks therefore fall on scattered product
        // codes.
        for (size_t i = popularity_.size(); i > 1; --i)
            std::swap(popularity_[i - 1], popularity_[size_t(r.next() % i)]);
    }

    void employees() {
        Rng r = rng(2);
        // The Writer keeps nome out of the rotation, so the only employee without a name is code
        // 15.
        Writer w(db_, "funcion", {"nome"}, int64_t(staff().size()));
        const int codigo = w.col("codigo"), nome = w.col("nome"), codenome = w.col("codenome"),
                  senha = w.col("senha"), telefone = w.col("telefone"), codigo_cc = w.col("codigo_cc"),
                  salario = w.col("salario"), comissao = w.col("comissao"), user_senha = w.col("user_senha"),
                  id = w.col("id");
        for (const Employee &e : staff()) {
            w[codigo] = e.code;
            if (e.code != 15) // a trainee registered without a name
                w[nome] = QString::fromLatin1(e.name);
            if (e.login) {
                w[codenome] = QString::fromLatin1(e.login);
                w[senha] = QString::fromLatin1(e.password);
            }
            w[telefone] = QStringLiteral("(19) 9%1-%2").arg(r.range(1000, 9999)).arg(r.range(1000, 9999));
            w[codigo_cc] = 1;
            // The manager earns a fixed 6500; everyone else a random salary between 1800 and 3200,
            // rounded to cents.
            w[salario] = e.code == 1 ? 6500.0 : cents(r.range(1800.0, 3200.0));
            w[comissao] = e.commission;
            if (e.login)
                w[user_senha] = QString::fromLatin1(e.login).toLower() + QStringLiteral("@boavista");
            // The manager gets the badge of the demo login. Others with a login get 56, then their
            // code plus 500 in ten digits, then a check digit, so employee 3 gets 560000000503 and
            // its check digit. Employees without a login get no badge.
            if (e.code == 1) {
                w[id] = QString::fromLatin1(ManagerBadge);
            } else if (e.login) {
                std::string badge = "56" + formatted("%010lld", 500 + e.code);
                badge += gtinCheckDigit(badge);
                w[id] = QString::fromStdString(badge);
            }
            // The manager and the employee refused for want of the right keep every field.
            w.insert(e.code > 2);
        }

        // Commissions agreed with a seller on a product, over the seller's and the product's own.
        const int specific = std::max(6, int(products_.size()) / 10);
        Writer c(db_, "funcion1", {"codigo_produto", "codigo_funcion"}, specific);
        const int cproduto = c.col("codigo_produto"), cfuncion = c.col("codigo_funcion"),
                  cpercentual = c.col("percentual_comissao");
        for (int k = 0; k < specific; ++k) {
            // k / 2 pairs the rows, so each of the most popular products gets two agreements:
            // seller 3 on even k and seller 4 on odd k. k = 0 gives seller 3 at 4.5, and k = 1 the
            // same product for seller 4 at 3.
            c[cproduto] = products_[popularity_[size_t(k / 2)]].code;
            c[cfuncion] = k % 2 ? 4 : 3;
            c[cpercentual] = k % 3 ? 3.0 : 4.5;
            c.insert();
        }

        Writer a(db_, "acessos", {"codigo", "acesso"}, 30);
        const int acodigo = a.col("codigo"), acesso = a.col("acesso");
        // Writes one acessos row per right held, and none for employees with an empty list.
        for (const Employee &e : staff()) {
            for (int right : e.rights) {
                a[acodigo] = e.code;
                a[acesso] = right;
                a.insert();
            }
        }
    }

    void clients() {
        Rng r = rng(3);
        // Between 40 and 6000 clients, one for every 40 receipts. Suppliers are written after them
        // in the same table, with the codes that follow.
        const int count = int(scaled(40, 40, 6000));
        const int total = count + int(suppliers().size());
        Writer w(db_, "cliente", {}, total);
        const int codigo = w.col("codigo"), id = w.col("id"), nome = w.col("nome"),
                  endereco = w.col("endereco"), numero = w.col("numero"), complemento = w.col("complemento"),
                  bairro = w.col("bairro"), cep = w.col("cep"), cidade = w.col("cidade"), uf = w.col("uf"),
                  fone = w.col("fone"), email = w.col("email"), contato = w.col("contato"),
                  pagina = w.col("pagina"), cnpjc = w.col("cnpj"), ie = w.col("ie"),
                  dtnascim = w.col("dtnascim"), pai = w.col("pai"), mae = w.col("mae"),
                  referencia = w.col("referencia"), fantasia = w.col("fantasia"), conjuge = w.col("conjuge"),
                  naturalidade = w.col("naturalidade"), limite = w.col("limite"), limitar = w.col("limitar"),
                  datacadastro = w.col("datacadastro"), cliente = w.col("cliente"),
                  fornecedor = w.col("fornecedor"), im = w.col("im"), profissao = w.col("profissao"),
                  obs = w.col("obs");
        const auto &cs = cities();

        // Code 1: the anonymous consumer of most counter sales.
        w[codigo] = 1;
        w[nome] = QStringLiteral("CONSUMIDOR FINAL");
        w[cidade] = QStringLiteral("CAMPINAS");
        w[uf] = QStringLiteral("SP");
        w[cliente] = true;
        w[fornecedor] = false;
        // insert(false) lets the anonymous consumer keep every field it was given.
        w.insert(false);
        // clients_ is filled in code order from 1, so clients_[code - 1] is that code's client,
        // which clientName relies on.
        clients_.push_back({1, QStringLiteral("CONSUMIDOR FINAL"), true, false});

        // Fills the address columns of the row being built; shared by clients and suppliers.
        auto address = [&](const City &c) {
            w[endereco] = QString::fromLatin1(r.pick(streets()));
            w[numero] = QString::number(r.range(10, 3500));
            if (r.chance(0.25))
                w[complemento] = QStringLiteral("APTO %1").arg(r.range(11, 184));
            w[bairro] = QString::fromLatin1(r.pick(districts()));
            w[cep] = QStringLiteral("%1-%2")
                         .arg(QLatin1String(c.cep))
                         .arg(r.range(0, 999), 3, 10, QLatin1Char('0'));
            w[cidade] = QString::fromLatin1(c.name);
            w[uf] = QString::fromLatin1(c.uf);
        };

        for (int code = 2; code <= count; ++code) {
            // every(code, 9, 4) forces an out-of-state client at codes 4, 13, 22 and so on, so
            // invoices to other states always have buyers. The first citiesInState() cities are in
            // the state and the rest outside it.
            const bool inState = r.chance(0.85) && !every(code, 9, 4);
            const City &c = inState ? cs[size_t(r.range(0, citiesInState() - 1))]
                                    : cs[size_t(r.range(citiesInState(), int(cs.size()) - 1))];
            // About 22% are companies, with CNPJ, fantasy name and registration numbers. The
            // others are people with a CPF and personal fields.
            const bool company = r.chance(0.22);
            const QString surname = QString::fromLatin1(r.pick(surnames()));
            QString name;
            w[codigo] = code;
            if (r.chance(0.5))
                w[id] = QString::number(code);
            address(c);
            w[fone] = QStringLiteral("(%1) 9%2-%3")
                          .arg(QLatin1String(c.ddd))
                          .arg(r.range(1000, 9999))
                          .arg(r.range(1000, 9999));
            if (company) {
                const QString kind = QString::fromLatin1(r.pick(companyKinds()));
                name = QStringLiteral("%1 %2 LTDA").arg(kind, surname);
                w[fantasia] = QStringLiteral("%1 %2").arg(kind, surname);
                w[cnpjc] = QString::fromStdString(cnpj(r));
                w[ie] = QString::fromStdString(r.digits(3) + "." + r.digits(3) + "." + r.digits(3) + "." +
                                               r.digits(3));
                if (!r.chance(0.3))
                    w[im] = QString::fromStdString(r.digits(8));
                w[contato] = QString::fromLatin1(r.pick(maleNames())).toLower();
                if (r.chance(0.4))
                    w[pagina] =
                        QStringLiteral("www.%1%2.com.br").arg(kind.left(6).toLower(), surname.toLower());
                w[email] =
                    QStringLiteral("contato@%1%2.com.br").arg(kind.left(6).toLower(), surname.toLower());
                w[profissao] = kind.toLower();
                // Companies are registered in the first half of the period; people on any day.
                w[datacadastro] = cal_.day(r.range(0, cal_.days() / 2));
            } else {
                const bool woman = r.chance(0.5);
                const QString first =
                    QString::fromLatin1(woman ? r.pick(femaleNames()) : r.pick(maleNames()));
                name =
                    QStringLiteral("%1 %2 %3").arg(first, QString::fromLatin1(r.pick(surnames())), surname);
                w[cnpjc] = QString::fromStdString(cpf(r));
                if (r.chance(0.4))
                    w[ie] = QString::fromStdString(r.digits(2) + "." + r.digits(3) + "." + r.digits(3) + "-" +
                                                   r.digits(1));
                w[dtnascim] = QDate(r.range(1950, 2004), r.range(1, 12), r.range(1, 28));
                if (r.chance(0.3)) {
                    w[pai] = QStringLiteral("%1 %2").arg(QLatin1String(r.pick(maleNames())), surname);
                    w[mae] = QStringLiteral("%1 %2").arg(QLatin1String(r.pick(femaleNames())), surname);
                }
                if (r.chance(0.2))
                    w[conjuge] = QStringLiteral("%1 %2").arg(
                        QLatin1String(woman ? r.pick(maleNames()) : r.pick(femaleNames())), surname);
                if (r.chance(0.3))
                    w[naturalidade] = QString::fromLatin1(r.pick(cs).name);
                if (r.chance(0.6))
                    w[email] = QStringLiteral("%1.%2%3@gmail.com")
                                   .arg(first.toLower(), surname.toLower())
                                   .arg(r.range(1, 99));
                if (r.chance(0.7))
                    w[profissao] = QString::fromLatin1(r.pick(professions()));
                if (r.chance(0.1))
                    w[fantasia] = first;
                w[datacadastro] = cal_.day(r.range(0, cal_.days() - 1));
            }
            w[nome] = name;
            if (r.chance(0.15))
                w[referencia] = QStringLiteral("CLIENTE DESDE A LOJA DO CENTRO");
            w[limite] = double(r.range(3, 50) * 100);
            w[limitar] = r.chance(0.3);
            w[cliente] = true;
            w[fornecedor] = every(code, 97, 50); // a few clients also supply the shop
            if (r.chance(0.1))
                w[obs] = QStringLiteral("PREFERE ENTREGA NO PERIODO DA MANHA");
            w.insert();
            clients_.push_back({code, name, inState, company});
        }

        // Suppliers continue the codes after the last client, and those with even codes are also
        // clients.
        int code = count;
        for (const Supplier &s : suppliers()) {
            const City &c = cs[size_t(s.city)];
            w[codigo] = ++code;
            w[nome] = QString::fromLatin1(s.name);
            w[fantasia] = QString::fromLatin1(s.fantasy);
            address(c);
            w[fone] = QStringLiteral("(%1) 3%2-%3")
                          .arg(QLatin1String(c.ddd))
                          .arg(r.range(100, 999))
                          .arg(r.range(1000, 9999));
            w[email] = QStringLiteral("vendas@%1.com.br")
                           .arg(QString::fromLatin1(s.fantasy).toLower().remove(QLatin1Char(' ')));
            w[contato] = QString::fromLatin1(r.pick(femaleNames())).toLower();
            w[cnpjc] = QString::fromStdString(cnpj(r));
            w[ie] = QString::fromStdString(r.digits(12));
            w[profissao] = QStringLiteral("distribuidor");
            w[datacadastro] = cal_.day(0);
            w[cliente] = code % 2 == 0;
            w[fornecedor] = true;
            w.insert();
            // suppliers_ holds them with company true and inState set when their uf is SP, for
            // purchases and incoming invoices.
            suppliers_.push_back(
                {code, QString::fromLatin1(s.name), QLatin1String(c.uf) == QLatin1String("SP"), true});
        }
    }

    void eventKinds() {
        // The three columns are kept out of the rotation, so only the last two rows below lack
        // them.
        Writer w(db_, "ceventos", {"descricao", "cor_frente", "cor_fundo"}, 8);
        const int codigo = w.col("codigo"), descricao = w.col("descricao"), frente = w.col("cor_frente"),
                  fundo = w.col("cor_fundo");
        struct Kind {
            const char *name, *text, *back;
        };
        const Kind kinds[] = {{"RETORNO DE ORCAMENTO", "clNavy", "clWhite"},
                              {"POS-VENDA", "clGreen", "clWhite"},
                              {"COBRANCA", "clMaroon", "clYellow"},
                              {"ANIVERSARIO DO CLIENTE", "clPurple", "clWhite"},
                              {"VISITA TECNICA", "clBlack", "clSilver"},
                              {"ENTREGA AGENDADA", "clBlue", "clWhite"},
                              {"OUTROS", nullptr, nullptr},     // no colours
                              {nullptr, "clBlack", "clWhite"}}; // no name
        int code = 0;
        for (const Kind &k : kinds) {
            w[codigo] = ++code;
            if (k.name)
                w[descricao] = QString::fromLatin1(k.name);
            if (k.text) {
                w[frente] = QString::fromLatin1(k.text);
                w[fundo] = QString::fromLatin1(k.back);
            }
            w.insert();
        }
    }

    void company() {
        Writer w(db_, "sistema", {}, 1);
        // Resolves the column by name on every call, so an unknown name throws, as in col.
        const auto set = [&](const char *f, QVariant v) { w[w.col(f)] = std::move(v); };
        set("codigo", 1);
        set("fantasia", QStringLiteral("CASA & CONSTRUCAO BOA VISTA"));
        set("razao", QStringLiteral("BOA VISTA COMERCIO DE MATERIAIS DE CONSTRUCAO E UTILIDADES LTDA"));
        set("cnpj", QStringLiteral("12.345.678/0001-95"));
        set("ie", QStringLiteral("244.123.456.119"));
        set("endereco", QStringLiteral("AV. JOHN BOYD DUNLOP"));
        set("bairro", QStringLiteral("JARDIM IPAUSSURAMA"));
        set("cidade", QStringLiteral("CAMPINAS"));
        set("uf", QStringLiteral("SP"));
        set("cep", QStringLiteral("13060-904"));
        set("telefone", QStringLiteral("(19) 3232-4455"));
        set("email", QStringLiteral("contato@boavistaconstrucao.com.br"));
        set("pagina", QStringLiteral("www.boavistaconstrucao.com.br"));
        set("juro", 2.0);
        set("mora", 0.033);
        set("multa", 2.0);
        set("tolerancia", 5);
        set("movimento", 1);
        set("contacaixa", 1);
        set("filial", 1);
        set("contasangria", 2);
        set("obsos", QStringLiteral("Garantia de 90 dias para servicos executados."));
        set("nf", 1);
        set("ccvenda", 11);
        set("cccompra", 21);
        set("ccdespesas", 31);
        set("cccaixa", 1);
        set("ccfinanceiras", 41);
        set("nro", QStringLiteral("3100      ")); // fixed width, blank-padded
        set("complemento", QStringLiteral("LOJA 2         "));
        // codigo_cliente_responsavel_tecnico stays empty: the shop has none.
        set("numero_nfce", nfceFirst_ + nfceCount_);
        // numero_nfce holds the last consumer-invoice number sales() issued, nfceFirst_ plus the
        // count, which is why company() runs after sales(). insert(false) keeps every field set
        // here.
        w.insert(false);
    }

    // ------------------------------------------------------------------ sales

    struct Line {
        // Null for an item whose product is no longer in the register; code then points past the
        // last product.
        const Product *product;
        int code;
        // These are the stored values; q, v and d below carry the same numbers for the arithmetic,
        // with an empty value counted as 0.
        QVariant qtde, valor, desconto; // null possible
        double q = 0, v = 0, d = 0, total = 0;
        bool promo = false;
        // The item's number, unique across all receipts.
        int64_t item = 0;
    };

    struct Payment {
        Form form;
        double amount;
    };

    void sales() {
        Rng r = rng(4);
        // About five items per receipt plus a margin. The expected sizes only set each Writer's
        // rotation stride.
        const int64_t itemsExpected = n_ * 5 + 10;
        // The money columns of cupom are kept out of the rotation, so the rotation never breaks
        // the totals formula of the file's header.
        Writer cupom(db_, "cupom",
                     {"produtos", "servicos", "desconto", "encargos", "despesas", "total", "arredondamento",
                      "estornado"},
                     n_);
        Writer cupom1(db_, "cupom1", {"numero", "qtde", "valor", "desconto"}, itemsExpected);
        Writer cupom2(db_, "cupom2", {"numero", "valor"}, n_ * 6 / 5);
        Writer cupom3(db_, "cupom3", {"numero"}, n_ / 10 + 10);
        Writer cupom8(db_, "cupom8", {"numero"}, n_ * 7 / 10);
        Writer cupom13(db_, "cupom13", {"numero", "item"}, itemsExpected / 50);
        Writer cupom14(db_, "cupom14", {"numero", "item", "qtde_devolvida"}, itemsExpected / 60);
        Writer cupom15(db_, "cupom15", {"numero", "item", "codigo_vendedor"}, itemsExpected / 30);
        Writer os(db_, "os", {"numero_cupom"}, n_ / 12 + 5);
        // pdv1 expects about two movements per receipt; the other sizes follow how often each row
        // kind occurs below.
        Writer pdv1(db_, "pdv1", {"entrada", "saida", "cupom"}, n_ * 2);
        Writer nfce(db_, "nfce", {"nfce_cancelada", "NFCe_Transmitida"}, n_ / 2 + 5);
        Writer nfce1(db_, "nfce1", {"numero"}, itemsExpected / 2);

        const int c_numero = cupom.col("numero"), c_data = cupom.col("data"), c_hora = cupom.col("hora"),
                  c_codigo = cupom.col("codigo"), c_produtos = cupom.col("produtos"),
                  c_servicos = cupom.col("servicos"), c_desconto = cupom.col("desconto"),
                  c_encargos = cupom.col("encargos"), c_despesas = cupom.col("despesas"),
                  c_total = cupom.col("total"), c_vendedor = cupom.col("vendedor"),
                  c_atendente = cupom.col("atendente"), c_movimento = cupom.col("movimento"),
                  c_terminal = cupom.col("terminal"), c_id = cupom.col("id"),
                  c_estornado = cupom.col("estornado"), c_nrf = cupom.col("numero_receita_filial"),
                  c_filial = cupom.col("filial_geradora_da_receita"), c_arred = cupom.col("arredondamento"),
                  c_nfce = cupom.col("nfce_numero"), c_os = cupom.col("osnumero"),
                  c_turno = cupom.col("Turno_Numero"), c_marca = cupom.col("marca");

        const int i_numero = cupom1.col("numero"), i_codigo = cupom1.col("codigo"), i_ref = cupom1.col("ref"),
                  i_descricao = cupom1.col("descricao"), i_un = cupom1.col("un"),
                  i_classe = cupom1.col("classe"), i_linha = cupom1.col("linha"), i_qtde = cupom1.col("qtde"),
                  i_custo = cupom1.col("custo"), i_valor = cupom1.col("valor"),
                  i_desconto = cupom1.col("desconto"), i_ipi = cupom1.col("ipi"),
                  i_serie = cupom1.col("serie"), i_estoque = cupom1.col("estoque"),
                  i_estoqueatual = cupom1.col("estoqueatual"), i_promocao = cupom1.col("promocao"),
                  i_venda = cupom1.col("venda"), i_balanca = cupom1.col("balanca"),
                  i_marca = cupom1.col("marca"), i_devolucao = cupom1.col("devolucao"),
                  i_destino = cupom1.col("destino"), i_nrvenda = cupom1.col("nrvenda"),
                  i_tipo = cupom1.col("tipo"), i_codigocli = cupom1.col("codigocli"),
                  i_atendente = cupom1.col("codigo_atendente"), i_vendedor = cupom1.col("codigo_vendedor"),
                  i_devolvida = cupom1.col("qtde_devolvida"), i_item = cupom1.col("item"),
                  i_grupo = cupom1.col("codigo_grupo"), i_cliente = cupom1.col("codigo_cliente"),
                  i_data = cupom1.col("data_venda"), i_hora = cupom1.col("hora_venda"),
                  i_nfe = cupom1.col("NFe_emitido"), i_nfenro = cupom1.col("NFe_nro"),
                  i_estornado = cupom1.col("estornado"), i_vprod = cupom1.col("valor_produtos_cupom"),
                  i_varred = cupom1.col("valor_arredondamento"), i_vdesc = cupom1.col("valor_descontos"),
                  i_filial = cupom1.col("filial_geradora_da_receita"),
                  i_nrf = cupom1.col("numero_receita_filial"), i_similar = cupom1.col("similar");

        const int p_numero = cupom2.col("numero"), p_dup = cupom2.col("dup"), p_venc = cupom2.col("venc"),
                  p_valor = cupom2.col("valor"), p_forma = cupom2.col("forma"), p_pgto = cupom2.col("pgto"),
                  p_evento = cupom2.col("evento"), p_adicional = cupom2.col("imprimiradicional"),
                  p_carne = cupom2.col("imprimircarne"), p_vale = cupom2.col("pgto_com_vale"),
                  p_nvale = cupom2.col("numero_do_vale"), p_liquido = cupom2.col("vl_pgto_liquido"),
                  p_integra = cupom2.col("tpIntegra"), p_cnpj = cupom2.col("CNPJ"),
                  p_band = cupom2.col("tBand"), p_aut = cupom2.col("cAut");

        const int s_numero = cupom3.col("numero"), s_codigo = cupom3.col("codigo"),
                  s_descricao = cupom3.col("descricao"), s_valor = cupom3.col("valor"),
                  s_desconto = cupom3.col("desconto"), s_liquido = cupom3.col("vlliquido"),
                  s_issqn = cupom3.col("issqn"), s_funcion = cupom3.col("funcion"), s_un = cupom3.col("un"),
                  s_qtde = cupom3.col("qtde"), s_tempo = cupom3.col("tempo");

        const int k_numero = cupom8.col("numero"), k_aprovada = cupom8.col("Conferencia_Aprovada"),
                  k_conferente = cupom8.col("Conferente"), k_data = cupom8.col("data_conferencia"),
                  k_hora = cupom8.col("hora_conferencia"), k_dpre = cupom8.col("data_prevenda"),
                  k_hpre = cupom8.col("hora_prevenda");

        const int x13_numero = cupom13.col("numero"), x13_item = cupom13.col("item"),
                  x13_serie = cupom13.col("serie"), x13_desc = cupom13.col("descricao_alternativa");
        const int x14_numero = cupom14.col("numero"), x14_item = cupom14.col("item"),
                  x14_qtde = cupom14.col("qtde_devolvida");
        const int x15_numero = cupom15.col("numero"), x15_item = cupom15.col("item"),
                  x15_vendedor = cupom15.col("codigo_vendedor");
        const int o_numero = os.col("numero"), o_cupom = os.col("numero_cupom");

        const int m_numero = pdv1.col("numero"), m_serie = pdv1.col("serie"), m_coo = pdv1.col("coo"),
                  m_terminal = pdv1.col("terminal"), m_data = pdv1.col("data"), m_hora = pdv1.col("hora"),
                  m_entrada = pdv1.col("entrada"), m_saida = pdv1.col("saida"), m_status = pdv1.col("status"),
                  m_forma = pdv1.col("forma"), m_cupom = pdv1.col("cupom"), m_evento = pdv1.col("evento"),
                  m_movimento = pdv1.col("movimento"), m_operador = pdv1.col("operador");

        const int n_numero = nfce.col("numero"), n_nfce = nfce.col("nfce_numero"),
                  n_data = nfce.col("nfce_data_emissao"), n_hora = nfce.col("nfce_hora_emissao"),
                  n_dest = nfce.col("destinatario_codigo"), n_nome = nfce.col("destinatario_nome"),
                  n_prod = nfce.col("total_vl_prod"), n_desc = nfce.col("total_vl_desconto"),
                  n_arred = nfce.col("total_vl_arradondamento"), n_descs = nfce.col("total_vl_descontos"),
                  n_bicms = nfce.col("total_base_icms"), n_vicms = nfce.col("total_vl_icms"),
                  n_bst = nfce.col("total_base_st"), n_vst = nfce.col("total_vl_st"),
                  n_seguro = nfce.col("total_vl_seguro"), n_desp = nfce.col("total_vl_despesas"),
                  n_bpis = nfce.col("total_base_pis"), n_vpis = nfce.col("total_vl_pis"),
                  n_bcofins = nfce.col("total_base_cofins"), n_vcofins = nfce.col("total_vl_cofins"),
                  n_cancelada = nfce.col("nfce_cancelada"), n_transmitida = nfce.col("NFCe_Transmitida"),
                  n_contingencia = nfce.col("NFCE_Emitida_em_Contingencia"),
                  n_venda = nfce.col("NFCE_Numero_da_Venda"), n_inutil = nfce.col("NFCE_Numero_Inutilizado"),
                  n_protocolo = nfce.col("NFCE_protocolo");

        const int f_numero = nfce1.col("numero"), f_cfop = nfce1.col("cfop"), f_codigo = nfce1.col("codigo"),
                  f_ref = nfce1.col("ref"), f_descricao = nfce1.col("descricao"), f_un = nfce1.col("un"),
                  f_barra = nfce1.col("barra"), f_cst = nfce1.col("cst_csosn"), f_cf = nfce1.col("cf"),
                  f_ncm = nfce1.col("ncm"), f_cstpis = nfce1.col("cst_pis"),
                  f_cstcofins = nfce1.col("cst_cofins"), f_qtde = nfce1.col("qtde"),
                  f_bruto = nfce1.col("valor_bruto_unitario"), f_dperc = nfce1.col("desconto_percentual"),
                  f_dvalor = nfce1.col("desconto_valor"), f_liquido = nfce1.col("valor_liquido_unitario"),
                  f_aicms = nfce1.col("aliquota_icms"), f_apis = nfce1.col("aliquota_pis"),
                  f_acofins = nfce1.col("aliquota_cofins");

        // These codes are written into nfce1 and built once, outside the loop. Which of each pair
        // applies depends only on the product's substitution flag.
        const QString cfop102 = QStringLiteral("102"), cfop405 = QStringLiteral("405"),
                      csosn102 = QStringLiteral("102"), csosn500 = QStringLiteral("500"),
                      cst49 = QStringLiteral("49");
        // Terminal names and printer serials are converted once and indexed by terminal.
        std::vector<QString> terminalNames, printers;
        for (const Terminal &t : terminals) {
            terminalNames.push_back(QString::fromLatin1(t.name));
            printers.push_back(QString::fromLatin1(t.printer));
        }
        std::vector<QString> formNames;
        for (Form f : {Form::Cash, Form::Debit, Form::Credit, Form::Pix, Form::Store, Form::Cheque})
            formNames.push_back(QString::fromLatin1(formName(f)));
        // Relies on Form::Cash being the first enumerator.
        const QString &cash = formNames[0];
        const QString acquirer = QStringLiteral("01.027.058/0001-91");

        // Counters over the whole run: item numbers, cash movement numbers, service orders,
        // returns and credits never restart per receipt.
        int64_t item = 0, movement = 0, serviceOrder = 0, returns = 0, credits = 0;
        int nfceNumber = 0;
        // Indexed by branch numbers 1 to 3; slot 0 is unused. Each branch numbers its own
        // receipts, and that number is also the COO of the receipt's cash movements.
        int branchCount[4] = {0, 0, 0, 0};
        std::vector<Line> lines;
        std::vector<Payment> payments;
        // Marks the terminals that sold on the current day; closeDay writes opening and closing
        // movements only for those.
        std::vector<bool> terminalUsed(terminals.size());
        int currentDay = -1;
        const int lastDay = cal_.days() - 1;
        const int nfceNumberBase = nfceFirst_;

        // Fills the columns every cash movement shares and takes the next movement number. The
        // caller then sets the amounts, status, form and operator and inserts. movimento is the
        // day number counted from 1.
        auto movementRow = [&](int terminal, int day, int seconds) {
            pdv1[m_numero] = qlonglong(++movement);
            pdv1[m_serie] = printers[size_t(terminal)];
            pdv1[m_terminal] = terminalNames[size_t(terminal)];
            pdv1[m_data] = cal_.day(day);
            pdv1[m_hora] = cal_.time(seconds);
            pdv1[m_movimento] = double(day + 1);
            pdv1[m_evento] = 0;
        };
        // Writes an absent amount as empty or as 0, with chance one half each, so readers meet
        // both forms of nothing.
        auto emptyOrZero = [&](Rng &rr) { return rr.chance(0.5) ? QVariant() : QVariant(0.0); };

        // The movements of a day that are not sales: opening float, withdrawals, receipts of accounts, and
        // now and then a status the cash report does not know.
        auto closeDay = [&](int day) {
            for (size_t t = 0; t < terminals.size(); ++t) {
                if (!terminalUsed[t])
                    continue;
                // Cleared here so the flag reflects only the next day's sales.
                terminalUsed[t] = false;
                const int op = r.pick(attendants);
                movementRow(int(t), day, 7 * 3600 + 55 * 60);
                pdv1[m_entrada] = r.chance(0.5) ? 100.0 : 200.0;
                pdv1[m_saida] = emptyOrZero(r);
                pdv1[m_status] = 5; // SUPRIMENTO
                pdv1[m_forma] = cash;
                pdv1[m_operador] = op;
                pdv1.insert();
                struct Extra {
                    double chance;
                    QVariant status;
                    bool in;
                };
                // Each extra is drawn on its own, so a terminal can have several on one day.
                // Status 8 is the only exit, with its amount going to saida.
                const Extra extras[] = {{0.30, 2, true}, {0.05, 3, true},  {0.03, 4, true},
                                        {0.03, 7, true}, {0.04, 9, true},  {0.015, 8, false},
                                        {0.01, 0, true}, {0.01, 99, true}, {0.01, QVariant(), true}};
                for (const Extra &e : extras) {
                    // Status 99 is forced on every day whose number modulo 97 is 40, so the
                    // unknown status appears even in a short period. A null status reads as 0 in
                    // this test.
                    if (!r.chance(e.chance) && !(e.status.toInt() == 99 && every(day, 97, 40)))
                        continue;
                    movementRow(int(t), day, r.range(9 * 3600, 19 * 3600));
                    const double amount = cents(r.range(20.0, 600.0));
                    pdv1[e.in ? m_entrada : m_saida] = amount;
                    pdv1[e.in ? m_saida : m_entrada] = emptyOrZero(r);
                    pdv1[m_status] = e.status;
                    // Mostly cash; otherwise debit, credit or pix, which are indexes 1 to 3 of
                    // formNames.
                    pdv1[m_forma] = r.chance(0.7) ? cash : formNames[size_t(r.range(1, 3))];
                    if (r.chance(0.2))
                        pdv1[m_cupom] = 0;
                    pdv1[m_operador] = op;
                    pdv1.insert();
                }
                movementRow(int(t), day, 20 * 3600 + 30 * 60);
                pdv1[m_entrada] = emptyOrZero(r);
                pdv1[m_saida] = cents(r.range(300.0, 3000.0));
                pdv1[m_status] = 21; // SANGRIA
                pdv1[m_forma] = cash;
                pdv1[m_operador] = op;
                pdv1.insert();
            }
        };

        // Receipts are generated in number order, each day's before the next day's, because dayOf
        // grows with i.
        for (int64_t i = 0; i < n_; ++i) {
            // dayOf spreads receipts evenly. With 10 receipts over 100 days, receipt 0 falls on
            // day (100 - 1) / 10 = 9 and receipt 9 on (1000 - 1) / 10 = 99, the last day, today.
            const int day = dayOf(i);
            if (day != currentDay) {
                if (currentDay >= 0)
                    closeDay(currentDay);
                currentDay = day;
            }
            // Receipts of a day spread over opening hours, in number order.
            const int64_t firstOfDay = firstOf(day);
            // The difference of the two firstOf values is the day's receipt count, kept at least 1
            // for the step. With 10 receipts over 100 days, firstOf(9) = 0 and firstOf(10) = 1, so
            // day 9 has one receipt.
            const int64_t ofDay = std::max<int64_t>(1, firstOf(day + 1) - firstOfDay);
            const int step = int(std::max<int64_t>(1, 12 * 3600 / ofDay));
            // The day's receipts share twelve hours from 08:00. For example, 27 receipts give a
            // step of 43200 / 27 = 1600 s: the k-th falls at 08:00 plus 1600 k plus up to 1599 s.
            // Times therefore rise with the number and stay before 20:00.
            const int seconds = 8 * 3600 + int(i - firstOfDay) * step + r.range(0, step - 1);

            const int numero = int(i + 1);
            // every(i, 60, 7) guarantees cancellations at receipts 8, 68 and so on, on top of the
            // 1.2% chance. Gifts and the fiscal case happen only at their fixed positions.
            const bool cancelled = r.chance(0.012) || every(i, 60, 7);
            const bool courtesy = every(i, 250, 137);
            const bool fiscalCase = every(i, 90, 45); // an invoice left untransmitted
            // A service-only receipt has no items. It is never a gift or the fiscal case, since
            // the fiscal case needs a consumer invoice and service-only receipts never get one.
            const bool serviceOnly = !courtesy && !fiscalCase && (r.chance(0.025) || every(i, 40, 11));
            const int branchPick = r.range(1, 100);
            // Draws 1 to 100. Up to 75 picks one of terminals 0 to 2 (branch 1), up to 90 picks
            // terminal 3 (branch 2), and the rest terminal 4 (branch 3): a 75/15/10 split.
            const int terminal = branchPick <= 75 ? r.range(0, 2) : (branchPick <= 90 ? 3 : 4);
            const int branch = terminals[size_t(terminal)].branch;
            terminalUsed[size_t(terminal)] = true;
            // Client 99999 lies beyond clients_, so clientName gives it no name. Otherwise 45% of
            // receipts go to the anonymous consumer, code 1.
            const int client = every(i, 250, 211) ? 99999 : (r.chance(0.45) ? 1 : someClient(r));
            // A former seller sold only in the first year.
            int seller = r.pick(sellers);
            // Besides the former seller, the manager (code 1) sells on about 2% of receipts.
            if (day < cal_.days() / 2 && r.chance(0.1))
                seller = 14;
            else if (r.chance(0.02))
                seller = 1;
            const int attendant = r.pick(attendants);
            const QString &date = cal_.day(day);
            const QString &time = cal_.time(seconds);

            // Items.
            lines.clear();
            double produtos = 0;
            if (!serviceOnly) {
                const int count = r.range(1, 9);
                for (int k = 0; k < count; ++k) {
                    Line l;
                    l.item = ++item;
                    // Now and then an item whose product is no longer in the register.
                    if (every(l.item, 1001, 500)) {
                        l.product = nullptr;
                        l.code = int(products_.size()) + 1 + int(l.item % 7);
                        l.v = 19.90;
                    } else if (!byWeight_.empty() && every(l.item, 50, 25)) {
                        // Goods sold by weight turn up now and then, however unpopular.
                        l.product = &products_[byWeight_[size_t(l.item / 50) % byWeight_.size()]];
                        l.code = l.product->code;
                        l.v = l.product->price;
                    } else {
                        l.product = &popularProduct(r);
                        l.code = l.product->code;
                        l.v = l.product->price;
                    }
                    const bool weight = l.product && l.product->byWeight;
                    const bool meter = l.product && l.product->unit == QLatin1String("MT");
                    // Quantities by kind: by weight, 0.1 to 3 kg with three decimals. By the
                    // metre, half metres from 1 to 25. Goods under 15 are sold 6 to 24 at a time
                    // in 20% of cases. Otherwise the quantity is mostly 1, else 2 to 6.
                    if (weight)
                        l.q = std::round(r.range(0.1, 3.0) * 1000.0) / 1000.0;
                    else if (meter)
                        l.q = double(r.range(2, 50)) / 2.0;
                    else if (l.v < 15 && r.chance(0.2))
                        l.q = double(r.range(6, 24));
                    else
                        l.q = r.chance(0.7) ? 1.0 : double(r.range(2, 6));
                    // 5% of lines are on promotion, at 10% off the price.
                    l.promo = r.chance(0.05);
                    if (l.promo)
                        l.v = cents(l.v * 0.9);
                    // dk runs from 1 to 1000. Up to 3 gives a 5% increase (d = -5), up to 60 a 5%
                    // discount, up to 100 10%, up to 120 15%, and the rest none. A gift overrides
                    // all of these with 100%.
                    const int dk = r.range(1, 1000);
                    if (courtesy)
                        l.d = 100; // a gift: the whole line discounted
                    else if (dk <= 3)
                        l.d = -5; // an increase on the item
                    else if (dk <= 120)
                        l.d = dk <= 60 ? 5 : (dk <= 100 ? 10 : 15);
                    l.qtde = l.q;
                    l.valor = l.v;
                    // A zero discount is stored as empty 40% of the time and as 0 otherwise.
                    l.desconto = l.d != 0 ? QVariant(l.d) : (r.chance(0.4) ? QVariant() : QVariant(0.0));
                    // Fixed items get an empty quantity or an empty value. q or v becomes 0 as
                    // well, so the line total and produtos count them as 0, as the header's
                    // formula counts nulls.
                    if (every(l.item, 701, 350)) {
                        l.qtde = QVariant();
                        l.q = 0;
                    }
                    if (every(l.item, 811, 555)) {
                        l.valor = QVariant();
                        l.v = 0;
                    }
                    // Each line is rounded before summing: 3 × 12.90 with 10% off gives 38.70 ×
                    // 0.9 = 34.83.
                    l.total = cents(l.q * l.v * (1.0 - l.d / 100.0));
                    produtos += l.total;
                    lines.push_back(l);
                }
            }
            // The sum is rounded again, so floating-point residue from the additions does not
            // reach the stored value.
            produtos = cents(produtos);

            // Services.
            double servicos = 0;
            // Services appear on service-only receipts and on 7% of the others, never on gifts.
            // Each of the one or two lines has 1 to 3 units of a catalogue service.
            const bool withServices = serviceOnly || (!courtesy && r.chance(0.07));
            const int serviceCount = withServices ? r.range(1, 2) : 0;
            struct ServiceLine {
                const Service *s;
                double q, v, d, net;
                int executor;
            };
            std::vector<ServiceLine> serviceLines;
            for (int k = 0; k < serviceCount; ++k) {
                const Service &s = r.pick(services());
                ServiceLine sl{&s, double(r.range(1, 3)), s.price, 0, 0, r.pick(technicians)};
                // 15% of service lines get 10% off. The discount is stored as a value, not a
                // percentage as on items.
                if (r.chance(0.15))
                    sl.d = cents(sl.q * sl.v * 0.1);
                sl.net = cents(sl.q * sl.v - sl.d);
                servicos += sl.net;
                serviceLines.push_back(sl);
            }
            servicos = cents(servicos);

            // Receipt values.
            const double sub = produtos + servicos;
            double desconto = 0, encargos = 0, despesas = 0, arred = 0;
            // A receipt discount applies to 12% of sales above 20: half of them take a percentage
            // of 2 to 10, the other half a flat 10 (above 60) or 5.
            if (!courtesy && r.chance(0.12) && sub > 20)
                desconto =
                    r.chance(0.5) ? cents(sub * double(r.range(2, 10)) / 100.0) : (sub > 60 ? 10.0 : 5.0);
            const bool store = r.chance(0.05);
            // Store-credit sales carry a 3% charge in encargos, and the same store flag later
            // forces the store-credit payment form.
            if (store && !courtesy)
                encargos = cents(sub * 0.03);
            if (r.chance(0.02) && !courtesy)
                despesas = r.chance(0.5) ? 15.0 : 25.0;
            const double before = cents(sub + encargos + despesas - desconto);
            // Rounding drops the cents above a multiple of five: before = 34.83 gives 3483 % 5 =
            // 3, so arred is 0.03 and the total 34.80.
            if (r.chance(0.25) && before > 0)
                arred = double(std::llround(before * 100) % 5) / 100.0;
            const double total = cents(before - arred);

            // Both flags use period 150 with different phases, so no receipt has both; the
            // payments below still use the computed total.
            const bool zeroTotal = every(i, 150, 23);
            const bool nullTotal = every(i, 150, 97);
            cupom[c_numero] = numero;
            cupom[c_data] = date;
            cupom[c_hora] = time;
            cupom[c_codigo] = client;
            // Zero amounts are written as a value, as empty or as 0 at random, so readers meet
            // every form of nothing.
            cupom[c_produtos] = serviceOnly ? emptyOrZero(r) : QVariant(produtos);
            cupom[c_servicos] =
                serviceCount ? QVariant(servicos) : (r.chance(0.4) ? QVariant() : QVariant(0.0));
            cupom[c_desconto] = desconto ? QVariant(desconto) : (r.chance(0.3) ? QVariant() : QVariant(0.0));
            cupom[c_encargos] = encargos ? QVariant(encargos) : emptyOrZero(r);
            cupom[c_despesas] = despesas ? QVariant(despesas) : emptyOrZero(r);
            cupom[c_arred] = arred ? QVariant(arred) : (r.chance(0.4) ? QVariant() : QVariant(0.0));
            cupom[c_total] = nullTotal ? QVariant() : QVariant(zeroTotal ? 0.0 : total);
            cupom[c_vendedor] = seller;
            cupom[c_atendente] = attendant;
            cupom[c_movimento] = double(day + 1);
            cupom[c_terminal] = terminalNames[size_t(terminal)];
            cupom[c_id] = double(numero);
            cupom[c_estornado] = cancelled ? QVariant(true) : (r.chance(0.08) ? QVariant() : QVariant(false));
            // Numbers the receipts per branch (1, 2, 3 within each branch), while receipt numbers
            // stay global.
            const int branchNumber = ++branchCount[branch];
            cupom[c_nrf] = branchNumber;
            cupom[c_filial] = branch;
            // Shift 1 is before 14:00, shift 2 after.
            cupom[c_turno] = seconds < 14 * 3600 ? 1 : 2;
            cupom[c_marca] = r.chance(0.03);

            // Consumer invoice: for most product sales, always for the cancelled ones (cancelled with them).
            const bool withNfce = !serviceOnly && (cancelled || fiscalCase || r.chance(0.5));
            if (withNfce)
                cupom[c_nfce] = nfceNumberBase + ++nfceNumber;
            // Service order: most service sales have one.
            const bool withOrder = serviceCount > 0 && !every(i, 4, 3) && !r.chance(0.1);
            if (withOrder)
                cupom[c_os] = int(++serviceOrder);
            cupom.insert();

            // Items, with their serial numbers, returns and credits to another seller.
            for (const Line &l : lines) {
                cupom1[i_numero] = numero;
                cupom1[i_codigo] = l.code;
                // Lines without a product get a generic description and unit, and the
                // product-derived columns stay empty.
                if (l.product) {
                    const Product &p = *l.product;
                    cupom1[i_ref] = p.ref;
                    cupom1[i_descricao] = p.description;
                    cupom1[i_un] = p.unit;
                    cupom1[i_classe] = p.brand;
                    cupom1[i_linha] = p.line;
                    cupom1[i_custo] = p.cost;
                    cupom1[i_estoque] = p.stock;
                    cupom1[i_estoqueatual] = p.stock;
                    cupom1[i_venda] = p.price;
                    cupom1[i_balanca] = p.byWeight;
                    cupom1[i_grupo] = p.group;
                    if (!p.similar.isEmpty())
                        cupom1[i_similar] = p.similar;
                } else {
                    cupom1[i_descricao] = QStringLiteral("PRODUTO DIVERSO");
                    cupom1[i_un] = QStringLiteral("UN");
                }
                cupom1[i_qtde] = l.qtde;
                cupom1[i_valor] = l.valor;
                cupom1[i_desconto] = l.desconto;
                cupom1[i_ipi] = 0.0;
                cupom1[i_promocao] = l.promo;
                cupom1[i_marca] = false;
                cupom1[i_destino] = 1;
                cupom1[i_nrvenda] = numero;
                cupom1[i_tipo] = 0;
                cupom1[i_codigocli] = client;
                cupom1[i_atendente] = attendant;
                cupom1[i_vendedor] =
                    seller; // the seller of the sale; cupom15 says when an item is someone else's
                cupom1[i_item] = qlonglong(l.item);
                cupom1[i_cliente] = client;
                cupom1[i_data] = date;
                cupom1[i_hora] = time;
                // Items invoiced afterwards on an NF-e at the client's request.
                const bool invoiced = !cancelled && client != 1 && every(l.item, 97, 13);
                cupom1[i_nfe] = invoiced;
                if (invoiced)
                    cupom1[i_nfenro] = 2300 + int(l.item % 50);
                cupom1[i_estornado] = cancelled;
                cupom1[i_vprod] = produtos;
                cupom1[i_varred] = arred;
                cupom1[i_vdesc] = desconto;
                cupom1[i_filial] = branch;
                cupom1[i_nrf] = branchNumber;

                // Serial numbers go only on product lines, at about 1.5% plus items 5, 65 and so
                // on. The same SN goes to cupom1.serie and to the cupom13 row.
                const bool serial = l.product && (r.chance(0.015) || every(l.item, 60, 5));
                if (serial) {
                    const QString sn = QString::fromStdString("SN" + r.digits(10));
                    cupom1[i_serie] = sn;
                    cupom13[x13_numero] = numero;
                    cupom13[x13_item] = qlonglong(l.item);
                    cupom13[x13_serie] = sn;
                    if (r.chance(0.5))
                        cupom13[x13_desc] = l.product->description + QStringLiteral(" (MOSTRUARIO)");
                    cupom13.insert();
                }
                // Lines with an empty quantity (q = 0) are never returned. The returned quantity
                // is the whole line, or, in 60% of cases with q > 1, a part: half rounded down
                // when q ≥ 2 (5 gives 2), otherwise half to three decimals (1.5 gives 0.75).
                const bool returned = !cancelled && l.q > 0 && (r.chance(0.012) || every(l.item, 70, 33));
                if (returned) {
                    double back = l.q;
                    if (l.q > 1 && r.chance(0.6))
                        back = l.q >= 2 ? std::floor(l.q / 2) : std::round(l.q * 500.0) / 1000.0;
                    cupom1[i_devolucao] = true;
                    if (r.chance(0.7))
                        cupom1[i_devolvida] = back; // the reports read the quantity from cupom14
                    cupom14[x14_numero] = numero;
                    cupom14[x14_item] = qlonglong(l.item);
                    // The 3rd, 13th, 23rd return and so on leave cupom14's quantity empty. Because
                    // the Writer keeps qtde_devolvida out of the rotation, only this rule empties
                    // it.
                    if (++returns % 10 != 3)
                        cupom14[x14_qtde] = back;
                    cupom14.insert();
                } else {
                    cupom1[i_devolucao] = false;
                }
                // Credits an item to another seller. The loop redraws until the seller differs,
                // which ends because sellers holds several codes. The 4th, 14th, 24th credit and
                // so on are left without a seller code.
                if (r.chance(0.025) || every(l.item, 40, 17)) {
                    int other = r.pick(sellers);
                    while (other == seller)
                        other = r.pick(sellers);
                    cupom15[x15_numero] = numero;
                    cupom15[x15_item] = qlonglong(l.item);
                    if (++credits % 10 != 4)
                        cupom15[x15_vendedor] = other;
                    cupom15.insert();
                }
                cupom1.insert();
            }

            // Services and their order.
            for (const ServiceLine &sl : serviceLines) {
                cupom3[s_numero] = numero;
                cupom3[s_codigo] = sl.s->code;
                cupom3[s_descricao] = QString::fromLatin1(sl.s->description);
                cupom3[s_valor] = sl.v;
                cupom3[s_desconto] = sl.d;
                cupom3[s_liquido] = sl.net;
                cupom3[s_issqn] = cents(sl.net * 0.05);
                cupom3[s_funcion] = sl.executor;
                cupom3[s_un] = QString::fromLatin1(sl.s->unit);
                cupom3[s_qtde] = sl.q;
                cupom3[s_tempo] = double(r.range(1, 6)) / 2.0;
                cupom3.insert();
            }
            if (withOrder) {
                os[o_numero] = int(serviceOrder);
                os[o_cupom] = numero;
                os.insert();
            }
            // An order opened and not yet billed.
            if (every(i, 90, 44)) {
                // Uses the shared counter, so billed and unbilled orders interleave in one
                // numbering.
                os[o_numero] = int(++serviceOrder);
                os.insert();
            }

            // Checking of the pre-sale.
            if (r.chance(0.7) && !every(i, 10, 9)) {
                cupom8[k_numero] = numero;
                const int ck = r.range(1, 100);
                cupom8[k_aprovada] = ck <= 85 ? QVariant(true) : (ck <= 95 ? QVariant(false) : QVariant());
                // Every 33rd receipt from index 8 has a check without a checker.
                if (!every(i, 33, 8))
                    cupom8[k_conferente] = r.pick(checkers);
                cupom8[k_data] = date;
                // The check falls 1 to 10 minutes after the receipt and the pre-sale 5 to 30
                // minutes before it; Calendar::time clamps both into the day.
                cupom8[k_hora] = cal_.time(seconds + r.range(60, 600));
                cupom8[k_dpre] = date;
                cupom8[k_hpre] = cal_.time(seconds - r.range(300, 1800));
                cupom8.insert();
            }

            // Payments: what the customer pays is the receipt's formula, whatever total was stored.
            payments.clear();
            if (total > 0) {
                Form f = pickForm(r, store);
                // 5% of payments above 20 are split in two. The first part is 30% to 70% of the
                // total and the second the remainder, so total 100 with a draw of 0.4237 gives
                // 42.37 and 57.63. Only the first part can be store credit.
                if (r.chance(0.05) && total > 20) {
                    const double first = cents(total * r.range(0.3, 0.7));
                    payments.push_back({f, first});
                    Form g = pickForm(r, false);
                    payments.push_back({g, cents(total - first)});
                } else {
                    payments.push_back({f, total});
                }
            }
            if (payments.empty()) {
                // Nothing to pay (a gift): one payment line without value.
                cupom2[p_numero] = numero;
                cupom2[p_dup] = QString::number(numero);
                cupom2[p_venc] = date;
                cupom2[p_forma] = cash;
                cupom2[p_pgto] = true;
                cupom2.insert();
            }
            // One operator serves all the receipt's cash movements: the receipt's attendant 60% of
            // the time.
            const int op = r.chance(0.6) ? attendant : r.pick(attendants);
            for (const Payment &pay : payments) {
                // Store credit is paid in 1 to 4 instalments, and credit cards above 100 in 2 to 6
                // instalments on 30% of payments. Everything else is paid in one part.
                int parts = 1;
                if (pay.form == Form::Store)
                    parts = r.range(1, 4);
                else if (pay.form == Form::Credit && r.chance(0.3) && pay.amount > 100)
                    parts = r.range(2, 6);
                // Parts are equal and rounded down to the cent, with the first absorbing the
                // remainder: 100.00 in 3 gives 33.34, 33.33 and 33.33.
                const double each = std::floor(pay.amount / parts * 100.0) / 100.0;
                const double firstPart = cents(pay.amount - each * (parts - 1));
                for (int k = 0; k < parts; ++k) {
                    const double value = k == 0 ? firstPart : each;
                    const bool card = pay.form == Form::Credit || pay.form == Form::Debit;
                    // Due dates: store credit and credit card, 30 days per instalment; debit, the
                    // next day; half the cheques, 30 days; everything else, the same day. Dates
                    // past today are formatted on demand by Calendar::day.
                    int dueDay = day;
                    if (pay.form == Form::Store || pay.form == Form::Credit)
                        dueDay = day + 30 * (k + 1);
                    else if (pay.form == Form::Debit)
                        dueDay = day + 1;
                    else if (pay.form == Form::Cheque && r.chance(0.5))
                        dueDay = day + 30;
                    cupom2[p_numero] = numero;
                    // Instalments are numbered part/total after the zero-padded receipt: receipt
                    // 42, part 2 of 3 is 000042-2/3.
                    cupom2[p_dup] = parts > 1 ? QString::asprintf("%06d-%d/%d", numero, k + 1, parts)
                                              : QString::number(numero);
                    cupom2[p_venc] = cal_.day(dueDay);
                    cupom2[p_valor] = value;
                    cupom2[p_forma] = formNames[size_t(pay.form)];
                    // Instalments due after today are never marked paid; the others are paid 90%
                    // of the time.
                    cupom2[p_pgto] = dueDay <= lastDay ? QVariant(!r.chance(0.1)) : QVariant(false);
                    cupom2[p_evento] = 0;
                    cupom2[p_adicional] = false;
                    cupom2[p_carne] = pay.form == Form::Store;
                    cupom2[p_vale] = false;
                    if (pay.form == Form::Cheque)
                        cupom2[p_nvale] = QString::fromStdString(r.digits(6));
                    // Card payments are stored net of fees: 97.1% of a credit payment, 98.5% of a
                    // debit one.
                    cupom2[p_liquido] =
                        card ? cents(value * (pay.form == Form::Credit ? 0.971 : 0.985)) : value;
                    if (card) {
                        cupom2[p_integra] = 1;
                        cupom2[p_cnpj] = acquirer;
                        // Brand 2 appears twice in the list, so it is drawn from more entries.
                        static const std::vector<int> brands = {1, 2, 2, 3, 4, 99}; // 99: others
                        cupom2[p_band] = r.pick(brands);
                        cupom2[p_aut] = QString::fromStdString(r.digits(6));
                    }
                    cupom2.insert();
                }

                // The cash movement of this payment, with the change given back on cash.
                static const int statusOf[] = {1, 6, 6, 1, 30, 1};
                double in = pay.amount;
                double change = 0;
                // 40% of cash payments are tendered in notes, rounding up to a multiple of 20, 50
                // or 100 depending on the amount. For example, 34.80 is paid with 50 and 15.20
                // goes back as change.
                if (pay.form == Form::Cash && r.chance(0.4)) {
                    const double notes = pay.amount < 20 ? 20.0 : (pay.amount < 50 ? 50.0 : 100.0);
                    in = std::ceil(pay.amount / notes) * notes;
                    change = cents(in - pay.amount);
                }
                // Payment movements share the receipt's time and COO, which is the branch receipt
                // number padded to six digits.
                movementRow(terminal, day, seconds);
                pdv1[m_coo] = QString::asprintf("%06d", branchNumber);
                pdv1[m_entrada] = in;
                pdv1[m_saida] = emptyOrZero(r);
                pdv1[m_status] = statusOf[size_t(pay.form)];
                pdv1[m_forma] = formNames[size_t(pay.form)];
                pdv1[m_cupom] = numero;
                pdv1[m_operador] = op;
                pdv1.insert();
                if (change > 0) {
                    movementRow(terminal, day, seconds);
                    pdv1[m_coo] = QString::asprintf("%06d", branchNumber);
                    pdv1[m_entrada] = emptyOrZero(r);
                    pdv1[m_saida] = change;
                    pdv1[m_status] = 20; // Troco
                    pdv1[m_forma] = cash;
                    pdv1[m_cupom] = numero;
                    pdv1[m_operador] = op;
                    pdv1.insert();
                }
                // Each payment of a cancelled receipt is reversed 15 minutes later, capped at
                // 23:59:59. The change row is not reversed, so all the rows net to zero: in -
                // change - amount = 0.
                if (cancelled) {
                    // The cancellation gives the money back.
                    movementRow(terminal, day, std::min(seconds + 900, 86399));
                    pdv1[m_coo] = QString::asprintf("%06d", branchNumber);
                    pdv1[m_entrada] = emptyOrZero(r);
                    pdv1[m_saida] = pay.amount;
                    pdv1[m_status] = 8;
                    pdv1[m_forma] = formNames[size_t(pay.form)];
                    pdv1[m_cupom] = numero;
                    pdv1[m_operador] = op;
                    pdv1.insert();
                }
            }

            // The consumer invoice and its items.
            if (withNfce) {
                // Gross values and item discounts are summed unrounded and rounded once when
                // stored.
                double gross = 0, itemDiscounts = 0;
                for (const Line &l : lines) {
                    gross += l.q * l.v;
                    itemDiscounts += l.q * l.v * l.d / 100.0;
                }
                // The fiscal case is never transmitted, and 2% of the others are not either.
                // every(i, 180, 45) implies i % 90 == 45, the fiscal case, so the empty
                // transmitted flag falls only on untransmitted invoices.
                const bool transmitted = !fiscalCase && !r.chance(0.02);
                nfce[n_numero] = nfceNumber;
                nfce[n_nfce] = nfceNumberBase + nfceNumber;
                nfce[n_data] = date;
                nfce[n_hora] = cal_.time(seconds + 20);
                // The anonymous consumer gets no recipient. Client 99999 gets its code and an
                // empty name from clientName.
                if (client != 1) {
                    nfce[n_dest] = client;
                    nfce[n_nome] = clientName(client);
                }
                nfce[n_prod] = cents(gross);
                nfce[n_desc] = cents(itemDiscounts);
                nfce[n_arred] = arred;
                nfce[n_descs] = cents(itemDiscounts + desconto);
                nfce[n_bicms] = 0.0;
                nfce[n_vicms] = 0.0;
                nfce[n_bst] = 0.0;
                nfce[n_vst] = 0.0;
                nfce[n_seguro] = 0.0;
                nfce[n_desp] = despesas;
                // PIS and COFINS take produtos as their base, at 0.65% and 3%.
                nfce[n_bpis] = produtos;
                nfce[n_vpis] = cents(produtos * 0.0065);
                nfce[n_bcofins] = produtos;
                nfce[n_vcofins] = cents(produtos * 0.03);
                nfce[n_cancelada] =
                    cancelled ? QVariant(true) : (r.chance(0.1) ? QVariant() : QVariant(false));
                nfce[n_transmitida] =
                    transmitted ? QVariant(true) : (every(i, 180, 45) ? QVariant() : QVariant(false));
                nfce[n_contingencia] = r.chance(0.02);
                nfce[n_venda] = numero;
                nfce[n_inutil] = false;
                if (transmitted)
                    nfce[n_protocolo] = QString::fromStdString("135" + r.digits(12));
                nfce.insert();
                for (const Line &l : lines) {
                    // Substitution products take the second code of each pair. Lines without a
                    // product write no reference, description, unit, barcode or NCM.
                    const bool st = l.product && l.product->substitution;
                    nfce1[f_numero] = nfceNumber;
                    nfce1[f_cfop] = st ? cfop405 : cfop102;
                    nfce1[f_codigo] = l.code;
                    if (l.product) {
                        nfce1[f_ref] = l.product->ref;
                        nfce1[f_descricao] = l.product->description;
                        nfce1[f_un] = l.product->unit;
                        if (!l.product->barcode.isEmpty())
                            nfce1[f_barra] = l.product->barcode;
                        nfce1[f_ncm] = l.product->ncm;
                    }
                    nfce1[f_cst] = st ? csosn500 : csosn102;
                    nfce1[f_cstpis] = cst49;
                    nfce1[f_cstcofins] = cst49;
                    nfce1[f_qtde] = l.q;
                    nfce1[f_bruto] = l.v;
                    nfce1[f_dperc] = l.d;
                    nfce1[f_dvalor] = cents(l.q * l.v * l.d / 100.0);
                    // Gives the unit net price after the line's percentage: 12.90 at 10% off is
                    // 11.61.
                    nfce1[f_liquido] = cents(l.v * (1.0 - l.d / 100.0));
                    nfce1[f_aicms] = 0.0;
                    nfce1[f_apis] = 0.65;
                    nfce1[f_acofins] = 3.0;
                    if (r.chance(0.01))
                        nfce1[f_cf] = 1;
                    nfce1.insert();
                }
            }
        }
        if (currentDay >= 0)
            closeDay(currentDay);
        // company() reads this count for numero_nfce.
        nfceCount_ = nfceNumber;
    }

    // store forces store credit. Otherwise a draw from 1 to 100 gives cash up to 32, debit up to
    // 52, credit up to 74, pix up to 96 and cheque above: 32%, 20%, 22%, 22% and 4%. Store credit
    // never comes out of the draw.
    static Form pickForm(Rng &r, bool store) {
        if (store)
            return Form::Store;
        const int k = r.range(1, 100);
        if (k <= 32)
            return Form::Cash;
        if (k <= 52)
            return Form::Debit;
        if (k <= 74)
            return Form::Credit;
        if (k <= 96)
            return Form::Pix;
        return Form::Cheque;
    }

    // Returns the first product whose NCM matches, or the first product when none does, so invoice
    // 1 always has an item.
    const Product &lubricant() const {
        for (const Product &p : products_)
            if (p.ncm == QLatin1String("27101932"))
                return p;
        return products_.front();
    }

    // Uses clients_[code - 1], which is valid because clients() pushes codes 1, 2, 3 in order.
    // Codes outside that range, such as suppliers' codes or 99999, give an empty name.
    QString clientName(int code) const {
        if (code >= 1 && code <= int(clients_.size()))
            return clients_[size_t(code - 1)].name;
        return QString();
    }

    // ------------------------------------------------------------------ invoices (NF-e)

    void invoices() {
        Rng r = rng(5);
        // At least 16 outgoing and 6 incoming invoices, one of each per 150 and per 600 receipts.
        const int outgoing = int(scaled(150, 16)), incoming = int(scaled(600, 6));
        const int count = outgoing + incoming;
        Writer anfe(db_, "anfe", {}, count);
        Writer anfe1(db_, "anfe1", {"numero"}, count * 7 / 2);
        const auto a = [&](const char *f) { return anfe.col(f); };
        const int numero = a("numero"), cNF = a("cNF"), natOp = a("natOp"), serie = a("serie"),
                  nNF = a("nNF"), dEmi = a("dEmi"), dSaiEnt = a("dSaiEnt"), efeitonf = a("efeitonf"),
                  codigo = a("codigo"), baseicms = a("baseicms"), vlicms = a("vlicms"), vlprod = a("vlprod"),
                  vlnf = a("vlnf"), vldespesas = a("vldespesas"), vlfrete = a("vlfrete"), vlipi = a("vlipi"),
                  baseicmssub = a("baseicmssub"), vlicmssub = a("vlicmssub"), enviada = a("enviada"),
                  cancelada = a("cancelada"), anulada = a("anulada"), nfe_cce = a("nfe_cce"),
                  vl_desconto = a("vl_desconto");
        const auto b = [&](const char *f) { return anfe1.col(f); };
        const int i_numero = b("numero"), i_codigo = b("codigo"), i_info = b("informacoes"),
                  i_item = b("item"), i_cfop = b("cfop"), i_ref = b("ref"), i_barra = b("barra"),
                  i_descricao = b("descricao"), i_un = b("un"), i_qtde = b("qtde"), i_bruto = b("valorbruto"),
                  i_desconto = b("desconto"), i_valor = b("valor"), i_st = b("st"), i_mod = b("modalidade"),
                  i_modst = b("modalidade_ST"), i_ipi = b("ipi"), i_aipi = b("aipi"),
                  i_baseipi = b("baseipi"), i_vlipi = b("vlipi"), i_aissqn = b("aissqn"),
                  i_vlissqn = b("vlissqn"), i_servico = b("servico"), i_mo = b("mo"),
                  i_despesas = b("despesas"), i_cf = b("cf"), i_ncm = b("ncm"), i_aicms = b("aicms"),
                  i_vlbase = b("vlbase"), i_reducao = b("reducao"), i_vlicms = b("vlicms"), i_mva = b("mva"),
                  i_icmsinterno = b("icmsinterno"), i_icmsvenda = b("icmsvenda"),
                  i_basesub = b("baseicmssubstituicao"), i_vlsub = b("vlicmssubtituicao"),
                  i_cstipi = b("cstipi"), i_cstpis = b("cstpis"), i_cstcofins = b("cstcofins"),
                  i_apis = b("aliquotapis"), i_acofins = b("aliquotacofins"), i_pliq = b("peso_liquido"),
                  i_pbruto = b("peso_bruto"), i_anp = b("codigo_anp"), i_ibptin = b("ibpt_aliq_interna"),
                  i_ibptex = b("ibpt_aliq_externa"), i_origem = b("origem"), i_cfopcod = b("cfop_codigo"),
                  i_frete = b("VL_Frete_Distribuido"), i_desp = b("VL_Despesas_Distribuido");

        // someDay maps a draw u to sqrt(u) times the days, so u = 0.25 lands halfway and only
        // draws below it fall in the first half. Sorting makes invoice numbers follow their dates.
        std::vector<int> days;
        for (int k = 0; k < count; ++k)
            days.push_back(someDay(r));
        std::sort(days.begin(), days.end());
        int64_t missingCode = 0;
        for (int k = 0; k < count; ++k) {
            // Every (count / incoming + 1)-th index from 1 is incoming. For example, 133 outgoing
            // and 33 incoming give a period of 166 / 33 + 1 = 6, so k = 1, 7, 13 and so on are
            // entries, half of them devolutions.
            const bool out = !every(k, count / incoming + 1, 1);
            const bool devolution = !out && r.chance(0.5);
            // Sales go to companies here and elsewhere; entries come from suppliers or returning clients.
            int who;
            bool inState;
            if (out || devolution) {
                const Client *c = nullptr;
                // Makes up to 20 draws looking for a company, skipping the anonymous consumer; if
                // none turns up, the last person drawn stays.
                for (int tries = 0; tries < 20 && (!c || !c->company); ++tries)
                    c = &clients_[1 + size_t(r.next() % (clients_.size() - 1))];
                // On k = 2, 7, 12 and so on, the buyer becomes the first out-of-state client whose
                // code leaves the same remainder mod 5 as k. When no such client exists, the drawn
                // one stays.
                if (every(k, 5, 2)) // out-of-state buyers, surely present
                    for (const Client &cc : clients_)
                        if (!cc.inState && cc.code % 5 == k % 5) {
                            c = &cc;
                            break;
                        }
                who = c->code;
                inState = c->inState;
            } else {
                const Client &s = r.pick(suppliers_);
                who = s.code;
                inState = s.inState;
            }
            const int day = days[size_t(k)];
            anfe[numero] = k + 1;
            anfe[cNF] = r.range(10000000, 99999999);
            anfe[natOp] = out ? QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS")
                              : (devolution ? QStringLiteral("DEVOLUCAO DE VENDA")
                                            : QStringLiteral("ENTRADA DE MERCADORIA"));
            anfe[serie] = 1;
            anfe[nNF] = 2300 + k;
            anfe[dEmi] = cal_.day(day);
            // The goods leave on the day of issue or the next, never after today.
            anfe[dSaiEnt] = cal_.day(std::min(day + r.range(0, 1), cal_.days() - 1));
            anfe[efeitonf] = out ? 0 : 1;
            anfe[codigo] = who;

            const int itemCount = r.range(1, 6);
            double prod = 0, discount = 0;
            const QString cfop =
                out ? QStringLiteral("102") : (devolution ? QStringLiteral("202") : QStringLiteral("102"));
            for (int it = 0; it < itemCount; ++it) {
                // The first invoice sells lubricants, which carry a fuel agency code.
                const Product &p = k == 0 && it == 0 ? lubricant() : popularProduct(r);
                const bool st = p.substitution;
                const double q = double(r.range(1, 20));
                const double v = p.price;
                const double d = r.chance(0.2) ? cents(q * v * 0.05) : 0.0;
                const double base = cents(q * v - d);
                // The rate is 18% when the buyer or supplier is in the state and 12% otherwise.
                const double aicms = inState ? 18.0 : 12.0;
                prod += q * v;
                discount += d;
                anfe1[i_numero] = k + 1;
                // The counter runs across invoices, so every 40th item from 21 overall has no
                // product code, only the text. The 20% order note below can replace that text,
                // leaving such an item with neither.
                if (every(++missingCode, 40, 21))
                    anfe1[i_info] = QStringLiteral("ITEM SEM CADASTRO"); // and without a product code
                else
                    anfe1[i_codigo] = p.code;
                if (r.chance(0.2))
                    anfe1[i_info] = QStringLiteral("PEDIDO %1").arg(r.range(1000, 9999));
                anfe1[i_item] = it + 1;
                const QString itemCfop = st && out ? QStringLiteral("405") : cfop;
                anfe1[i_cfop] = itemCfop;
                anfe1[i_ref] = p.ref;
                if (!p.barcode.isEmpty())
                    anfe1[i_barra] = p.barcode;
                anfe1[i_descricao] = p.description;
                anfe1[i_un] = p.unit;
                anfe1[i_qtde] = q;
                anfe1[i_bruto] = cents(q * v);
                anfe1[i_desconto] = d;
                anfe1[i_valor] = v;
                anfe1[i_st] = st ? QStringLiteral("500") : QStringLiteral("102");
                anfe1[i_mod] = 3;
                anfe1[i_modst] = 4;
                anfe1[i_ipi] = 0;
                anfe1[i_aipi] = 0.0;
                anfe1[i_baseipi] = 0.0;
                anfe1[i_vlipi] = 0.0;
                anfe1[i_aissqn] = 0.0;
                anfe1[i_vlissqn] = 0.0;
                anfe1[i_servico] = 0;
                anfe1[i_mo] = false;
                anfe1[i_despesas] = false;
                anfe1[i_cf] = 0;
                anfe1[i_ncm] = p.ncm;
                anfe1[i_aicms] = aicms;
                anfe1[i_vlbase] = base;
                anfe1[i_reducao] = 0.0;
                anfe1[i_vlicms] = st ? 0.0 : cents(base * aicms / 100.0);
                anfe1[i_mva] = st ? 35.0 : 0.0;
                anfe1[i_icmsinterno] = 18.0;
                anfe1[i_icmsvenda] = aicms;
                anfe1[i_basesub] = st ? cents(base * 1.35) : 0.0;
                anfe1[i_vlsub] = 0.0;
                anfe1[i_cstipi] = QStringLiteral("53");
                anfe1[i_cstpis] = QStringLiteral("99");
                anfe1[i_cstcofins] = QStringLiteral("99");
                anfe1[i_apis] = 0.65;
                anfe1[i_acofins] = 3.0;
                anfe1[i_pliq] = cents(q * 0.8);
                anfe1[i_pbruto] = cents(q * 0.9);
                if (p.ncm == QLatin1String("27101932"))
                    anfe1[i_anp] = QStringLiteral("620501001");
                anfe1[i_ibptin] = 13.45;
                anfe1[i_ibptex] = 16.2;
                anfe1[i_origem] = 0;
                // Adds a direction-and-state prefix to the item's code: outgoing in-state 102
                // gives 5102, and an out-of-state devolution 202 gives 2202.
                anfe1[i_cfopcod] =
                    (out ? (inState ? 5000 : 6000) : (inState ? 1000 : 2000)) + itemCfop.toInt();
                anfe1[i_frete] = 0.0;
                anfe1[i_desp] = 0.0;
                anfe1.insert();
            }
            // The header is written after its items, from totals accumulated over them.
            prod = cents(prod);
            discount = cents(discount);
            const double freight = r.chance(0.3) ? 35.0 : 0.0;
            anfe[vlprod] = prod;
            anfe[vl_desconto] = discount;
            anfe[vlfrete] = freight;
            anfe[vldespesas] = 0.0;
            anfe[vlipi] = 0.0;
            // The header's ICMS uses the invoice's rate over products less discounts. The total
            // adds freight: 500 of products, 25 off and 35 freight give 510.
            anfe[baseicms] = cents(prod - discount);
            anfe[vlicms] = cents((prod - discount) * (inState ? 0.18 : 0.12));
            anfe[baseicmssub] = 0.0;
            anfe[vlicmssub] = 0.0;
            anfe[vlnf] = cents(prod - discount + freight);
            // enviada is false every 10th invoice from 7, empty every 12th from 5 unless already
            // false, and true otherwise. cancelada is true every 8th from 3.
            anfe[enviada] =
                every(k, 10, 7) ? QVariant(false) : (every(k, 12, 5) ? QVariant() : QVariant(true));
            anfe[cancelada] =
                every(k, 8, 3) ? QVariant(true) : (r.chance(0.2) ? QVariant() : QVariant(false));
            anfe[anulada] = false;
            anfe[nfe_cce] = r.chance(0.05);
            anfe.insert();
        }
    }

    // ------------------------------------------------------------------ purchases

    void purchases() {
        Rng r = rng(6);
        // At least 30 purchases, one per 100 receipts.
        const int count = int(scaled(100, 30));
        Writer compra(db_, "compra", {}, count);
        Writer compra1(db_, "compra1", {"numero"}, count * 7);
        const auto a = [&](const char *f) { return compra.col(f); };
        const int numero = a("numero"), emissao = a("emissao"), documento = a("documento"),
                  chave = a("chave"), codigo = a("codigo"), icms = a("ICMS_Valor"), vbcst = a("ICMS_VBCST"),
                  vst = a("ICMS_VST"), vlprod = a("ICMS_VlProd"), vlfrete = a("ICMS_VlFrete"),
                  vlseguro = a("ICMS_VlSeguro"), vldesconto = a("ICMS_VlDesconto"), vlipi = a("ICMS_VlIPI"),
                  vloutros = a("ICMS_VlOutros"), vlnf = a("ICMS_VlNF"), tipo = a("tipo"),
                  status = a("status"), movimento = a("movimento"), data = a("data"),
                  lctofinanceiro = a("lctofinanceiro"), lctofiscal = a("lctofiscal"),
                  acessorias = a("despesas_acessorias_compra"), margem = a("margem_padrao_produtos"),
                  adicional = a("valor_adicional"), soma = a("Valor_Soma_Produtos"), xml = a("Arquivo_XML"),
                  id = a("id");
        const auto b = [&](const char *f) { return compra1.col(f); };
        const int i_numero = b("numero"), i_codigo = b("codigo"), i_ref = b("ref"), i_barra = b("barra"),
                  i_descricao = b("descricao"), i_ncm = b("ncm"), i_extipi = b("extipi"), i_cfop = b("cfop"),
                  i_un = b("un"), i_qtde = b("qtde"), i_custo = b("custo"), i_frete = b("VL_Frete"),
                  i_seguro = b("VL_Seguro"), i_desconto = b("VL_Desconto"), i_inf = b("INF_Adicional"),
                  i_cst = b("ICMS_CST"), i_modbcst = b("ICMS_modBCST"), i_reducao = b("ICMS_ReducaoBase"),
                  i_vbc = b("ICMS_VBC"), i_aliq = b("ICMS_Aliquota"), i_icms = b("ICMS_Valor"),
                  i_mva = b("ICMS_MVA"), i_basest = b("ICMS_BASEST"), i_aliqst = b("ICMS_ALIQ_ICMSST"),
                  i_vlst = b("ICMS_VL_ICMSST"), i_piscst = b("PIS_CST"), i_pisvbc = b("PIS_VBC"),
                  i_pisaliq = b("PIS_Aliquota"), i_pisvalor = b("PIS_Valor"), i_cofcst = b("COFINS_CST"),
                  i_cofvbc = b("COFINS_VBC"), i_cofaliq = b("COFINS_Aliquota"),
                  i_cofvalor = b("COFINS_Valor"), i_ipicst = b("IPI_CST"), i_ipivbc = b("IPI_VBC"),
                  i_ipialiq = b("IPI_Aliquota"), i_ipivalor = b("IPI_valor"), i_custoreal = b("custoreal"),
                  i_margem = b("margem"), i_venda = b("venda"), i_estoque = b("estoque"),
                  i_classe = b("classe"), i_linha = b("linha"), i_similar = b("similar"),
                  i_refnfe = b("refnfe"), i_descnfe = b("descricaonfe"), i_ncmnfe = b("ncmnfe"),
                  i_unnfe = b("unnfe"), i_barranfe = b("barranfe"), i_atpreco = b("atualizarpreco"),
                  i_atcusto = b("atualizarcusto"), i_item = b("item"), i_qnfe = b("qtde_nfe"),
                  i_cnfe = b("vl_custo_nfe"), i_fnfe = b("vl_frete_nfe"), i_snfe = b("vl_seguro_nfe"),
                  i_stnfe = b("vl_icms_st_nfe"), i_aipinfe = b("aliquota_ipi_nfe"),
                  i_ipinfe = b("vl_ipi_nfe"), i_dnfe = b("vl_desconto_nfe"),
                  i_sttotal = b("vl_icms_st_total"), i_fornecedor = b("codigo_fornecedor"),
                  i_datacompra = b("data_compra"), i_dataentrada = b("data_entrada"),
                  i_baixado = b("baixado");

        std::vector<int> days;
        for (int k = 0; k < count; ++k)
            days.push_back(someDay(r));
        std::sort(days.begin(), days.end());
        int64_t item = 0;
        // The extra purchases past count write lines only, since the continue below skips their
        // header. Their numbers start at count + 1000 + count, which no header uses: count 200
        // gives 4 orphans numbered 1400 to 1403.
        const int orphans = std::max(3, count / 50);
        for (int k = 0; k < count + orphans; ++k) {
            const bool orphan = k >= count; // lines whose invoice record is missing
            const Client &s = r.pick(suppliers_);
            const int day = orphan ? someDay(r) : days[size_t(k)];
            const int entry = std::min(day + r.range(0, 4), cal_.days() - 1);
            const int number = orphan ? count + 1000 + k : k + 1;
            // Kinds 0 (normal) and 1 (express), another kind, and none; statuses B (posted), A, C and none.
            const int kindPick = k % 11;
            const int kind = kindPick <= 6 ? 0 : kindPick <= 8 ? 1 : kindPick == 9 ? 2 : -1;
            // 7 and 13 are coprime, so each run of 13 purchases meets each remainder once: 10
            // posted, one A, one C and one empty.
            const int statusPick = (k * 7) % 13;
            const QVariant state = statusPick <= 9    ? QVariant(QStringLiteral("B"))
                                   : statusPick == 10 ? QVariant(QStringLiteral("A"))
                                   : statusPick == 11 ? QVariant(QStringLiteral("C"))
                                                      : QVariant();
            const int lineCount = r.range(2, 12);
            double prod = 0, freightTotal = 0, ipiTotal = 0, stTotal = 0, discountTotal = 0, icmsTotal = 0,
                   stBase = 0;
            const double freight = r.chance(0.4) ? cents(r.range(30.0, 250.0)) : 0.0;
            for (int it = 0; it < lineCount; ++it) {
                const Product *pp = &products_[r.next() % products_.size()];
                // Up to five redraws avoid deleted products, though a deleted one can still
                // remain.
                for (int tries = 0; tries < 5 && pp->deleted; ++tries)
                    pp = &products_[r.next() % products_.size()];
                const Product &p = *pp;
                // Cheap items come in 12 to 120 units and others in 1 to 12, at a cost within 5%
                // of the register's.
                const double q = p.cost < 10 ? double(r.range(12, 120)) : double(r.range(1, 12));
                const double c = cents(p.cost * r.range(0.95, 1.05));
                const double value = cents(q * c);
                // Freight is split evenly per line and rounded, so 100 over 3 lines gives 33.33
                // each. The header sums the line values, 99.99, which keeps header and lines
                // equal.
                const double lineFreight = cents(freight / lineCount);
                const double ipiRate = p.group == 2 || p.group == 16 ? 5.0 : 0.0;
                const double ipiValue = cents(value * ipiRate / 100.0);
                const double aliq = s.inState ? 18.0 : 12.0;
                const double icmsValue = p.substitution ? 0.0 : cents(value * aliq / 100.0);
                const double baseSt = p.substitution ? cents(value * 1.4) : 0.0;
                // Under substitution, the ST base is value × 1.4 and the ST value 18% of it less
                // the own ICMS: value 100 in-state gives 25.20 - 18 = 7.20.
                const double st = p.substitution ? cents(baseSt * 0.18 - value * aliq / 100.0) : 0.0;
                const double discount = r.chance(0.1) ? cents(value * 0.03) : 0.0;
                // The real unit cost spreads freight, IPI and ST, less the discount, over the
                // quantity.
                const double real = cents(c + (lineFreight + ipiValue + st - discount) / q);
                prod += value;
                freightTotal += lineFreight;
                ipiTotal += ipiValue;
                stTotal += st;
                stBase += baseSt;
                discountTotal += discount;
                icmsTotal += icmsValue;

                compra1[i_numero] = number;
                compra1[i_codigo] = p.code;
                compra1[i_ref] = p.ref;
                if (!p.barcode.isEmpty())
                    compra1[i_barra] = p.barcode;
                compra1[i_descricao] = p.description;
                compra1[i_ncm] = p.ncm;
                compra1[i_cfop] = QString::number((s.inState ? 1000 : 2000) + (p.substitution ? 403 : 102));
                compra1[i_un] = p.unit;
                compra1[i_qtde] = q;
                compra1[i_custo] = c;
                compra1[i_frete] = lineFreight;
                compra1[i_seguro] = 0.0;
                compra1[i_desconto] = discount;
                if (r.chance(0.05))
                    compra1[i_inf] = QStringLiteral("LOTE %1").arg(r.range(100, 999));
                compra1[i_cst] = p.substitution ? QStringLiteral("060") : QStringLiteral("000");
                compra1[i_modbcst] = 4;
                compra1[i_reducao] = 0.0;
                compra1[i_vbc] = p.substitution ? 0.0 : value;
                compra1[i_aliq] = aliq;
                compra1[i_icms] = icmsValue;
                compra1[i_mva] = p.substitution ? 40.0 : 0.0;
                compra1[i_basest] = baseSt;
                compra1[i_aliqst] = p.substitution ? 18.0 : 0.0;
                compra1[i_vlst] = st;
                compra1[i_piscst] = QStringLiteral("50");
                compra1[i_pisvbc] = value;
                compra1[i_pisaliq] = 1.65;
                compra1[i_pisvalor] = cents(value * 0.0165);
                compra1[i_cofcst] = QStringLiteral("50");
                compra1[i_cofvbc] = value;
                compra1[i_cofaliq] = 7.6;
                compra1[i_cofvalor] = cents(value * 0.076);
                compra1[i_ipicst] = ipiRate > 0 ? QStringLiteral("50") : QStringLiteral("53");
                compra1[i_ipivbc] = ipiRate > 0 ? value : 0.0;
                compra1[i_ipialiq] = ipiRate;
                compra1[i_ipivalor] = ipiValue;
                compra1[i_custoreal] = real;
                // The margin of the sale price over the real cost, in percent; 0 when the real
                // cost is not positive.
                compra1[i_margem] = real > 0 ? cents((p.price / real - 1.0) * 100.0) : 0.0;
                compra1[i_venda] = p.price;
                compra1[i_estoque] = p.stock;
                compra1[i_classe] = p.brand;
                compra1[i_linha] = p.line;
                if (!p.similar.isEmpty())
                    compra1[i_similar] = p.similar;
                compra1[i_refnfe] = QString::fromStdString("F" + r.digits(7));
                compra1[i_descnfe] = p.description + QStringLiteral(" - CX");
                compra1[i_ncmnfe] = p.ncm;
                compra1[i_unnfe] = r.chance(0.3) ? QStringLiteral("CX") : p.unit;
                if (!p.barcode.isEmpty())
                    compra1[i_barranfe] = p.barcode;
                compra1[i_atpreco] = r.chance(0.3);
                compra1[i_atcusto] = r.chance(0.8);
                compra1[i_item] = qlonglong(++item);
                compra1[i_qnfe] = q;
                compra1[i_cnfe] = c;
                compra1[i_fnfe] = lineFreight;
                compra1[i_snfe] = 0.0;
                compra1[i_stnfe] = st;
                compra1[i_aipinfe] = ipiRate;
                compra1[i_ipinfe] = ipiValue;
                compra1[i_dnfe] = discount;
                compra1[i_sttotal] = st;
                compra1[i_fornecedor] = s.code;
                compra1[i_datacompra] = cal_.day(day);
                compra1[i_dataentrada] = cal_.day(entry);
                compra1[i_baixado] = !r.chance(0.1);
                if (every(item, 400, 7))
                    compra1[i_extipi] = QStringLiteral("01");
                compra1.insert();
            }
            // Orphans stop here, after their lines are written.
            if (orphan)
                continue;
            prod = cents(prod);
            compra[numero] = number;
            compra[emissao] = cal_.day(day);
            compra[documento] = QString::asprintf("%06d", 10000 + k * 3);
            // Builds 44 characters: 2, then 4 for the day's yyMM, 14 random, 5, 9 for the document
            // number, 1 and 9 random. The same number appears in documento, and the XML file name
            // repeats the key.
            const std::string key = "35" + cal_.date(day).toString(QStringLiteral("yyMM")).toStdString() +
                                    r.digits(14) + "55001" + formatted("%09lld", 10000 + k * 3) + "1" +
                                    r.digits(9);
            compra[chave] = QString::fromStdString(key);
            compra[codigo] = s.code;
            compra[icms] = cents(icmsTotal);
            compra[vbcst] = cents(stBase);
            compra[vst] = cents(stTotal);
            compra[vlprod] = prod;
            compra[vlfrete] = cents(freightTotal);
            compra[vlseguro] = 0.0;
            compra[vldesconto] = cents(discountTotal);
            compra[vlipi] = cents(ipiTotal);
            const double others = r.chance(0.1) ? 12.5 : 0.0;
            compra[vloutros] = others;
            // The invoice total is products plus freight, IPI, ST and other costs, less discounts,
            // each summed over the lines.
            compra[vlnf] = cents(prod + freightTotal + ipiTotal + stTotal + others - discountTotal);
            if (kind >= 0)
                compra[tipo] = kind;
            compra[status] = state;
            compra[movimento] = double(day + 1);
            compra[data] = cal_.day(entry);
            compra[lctofinanceiro] = !r.chance(0.15);
            // Normal purchases are entered in the fiscal books, the express ones are not.
            compra[lctofiscal] = kind == 0 ? (every(k, 13, 6) ? QVariant() : QVariant(true))
                                           : (every(k, 2, 1) ? QVariant() : QVariant(false));
            // Accessory expenses are freight plus the other costs.
            compra[acessorias] = cents(freightTotal + others);
            compra[margem] = 80.0;
            compra[adicional] = others;
            compra[soma] = prod;
            compra[xml] = QString::fromStdString("NFe" + key + ".xml");
            if (r.chance(0.3))
                compra[id] = QString::number(number);
            compra.insert();
        }
    }

    // ------------------------------------------------------------------ stock counts

    void stockCounts() {
        Rng r = rng(7);
        // At least 40 stock rows, one per 40 receipts, at sorted someDay dates.
        const int count = int(scaled(40, 40));
        Writer w(db_, "estoque", {}, count);
        const auto c = [&](const char *f) { return w.col(f); };
        const int numero = c("numero"), data = c("data"), hora = c("hora"), codigo = c("codigo"),
                  estoque = c("estoque"), contagem = c("contagem"), entrada = c("entrada"),
                  saida = c("saida"), custo = c("custo"), venda = c("venda"), destino = c("destino"),
                  status = c("status"), cupom = c("cupom"), atendente = c("atendente"),
                  vendedor = c("vendedor"), coo = c("coo"), similar = c("similar");
        std::vector<int> days;
        for (int k = 0; k < count; ++k)
            days.push_back(someDay(r));
        std::sort(days.begin(), days.end());
        for (int k = 0; k < count; ++k) {
            const Product &p = products_[r.next() % products_.size()];
            const double before = double(r.range(0, 120));
            w[numero] = k + 1;
            w[data] = cal_.day(days[size_t(k)]);
            w[hora] = cal_.time(r.range(7 * 3600, 18 * 3600));
            w[codigo] = p.code;
            w[estoque] = before;
            w[custo] = p.cost;
            w[venda] = p.price;
            w[destino] = 1;
            // Employee 13 makes 80% of the stock rows and the manager the rest.
            w[atendente] = r.chance(0.8) ? 13 : 1;
            if (!p.similar.isEmpty())
                w[similar] = p.similar;
            if (r.chance(0.7)) {
                // An inventory count and the adjustment it made.
                const double counted = std::max(0.0, before + double(r.range(-5, 3)));
                w[status] = 1;
                w[contagem] = counted;
                w[entrada] = counted > before ? counted - before : 0.0;
                w[saida] = counted < before ? before - counted : 0.0;
            } else {
                // A loose movement: goods in, or out for a sale's delivery.
                const bool in = r.chance(0.5);
                w[status] = in ? 2 : 3;
                w[in ? entrada : saida] = double(r.range(1, 24));
                // Half the exits name a receipt from 1 to n_. The n_ > 0 test keeps the modulo
                // from dividing by zero when no receipts were made.
                if (!in && r.chance(0.5) && n_ > 0) {
                    w[cupom] = int(1 + r.next() % uint64_t(n_));
                    w[vendedor] = r.pick(sellers);
                    w[coo] = r.range(1, 99999);
                }
            }
            w.insert();
        }
    }

    // ------------------------------------------------------------------ events

    void events() {
        Rng r = rng(8);
        // At least 30 events, one per 60 receipts.
        const int count = int(scaled(60, 30));
        Writer w(db_, "eventos", {}, count);
        Writer x(db_, "eventos1", {"numero"}, count);
        const int numero = w.col("numero"), data = w.col("data"), codigo = w.col("codigo"),
                  evento = w.col("evento"), codigo_evento = w.col("codigo_evento"), status = w.col("status");
        const int x_numero = x.col("numero"), x_descricao = x.col("descricao"), x_data = x.col("data"),
                  x_funcion = x.col("funcion"), x_codigo = x.col("codigo");
        static const char *const kinds[] = {"L", "V", "E", "W"};
        static const char *const notes[] = {
            "CLIENTE CONFIRMOU A ENTREGA",      "ORCAMENTO APROVADO POR TELEFONE",
            "NAO ATENDEU, RETORNAR AMANHA",     "VISITA REALIZADA, MEDICAO FEITA",
            "ENVIADO BOLETO POR E-MAIL",        "CLIENTE SATISFEITO COM A COMPRA",
            "PEDIU NOVO ORCAMENTO COM DESCONTO"};
        const std::vector<int> staffOnCall = {1, 2, 3, 4, 7, 8, 11};
        std::vector<int> days;
        for (int k = 0; k < count; ++k)
            days.push_back(someDay(r));
        std::sort(days.begin(), days.end());
        for (int k = 0; k < count; ++k) {
            const int day = days[size_t(k)];
            const int seconds = r.range(8 * 3600, 18 * 3600);
            const int client = someClient(r);
            w[numero] = k + 1;
            w[data] = cal_.moment(day, seconds);
            w[codigo] = client;
            w[evento] = QString::fromLatin1(kinds[r.next() % 4]);
            // Kind codes run from 1 to 6, among the eight that eventKinds writes.
            w[codigo_evento] = r.range(1, 6);
            // Every 6th event from 2, and 10% of the rest, go unattended with status 0 or 2 and
            // get no eventos1 rows.
            const bool attended = !every(k, 6, 2) && !r.chance(0.1);
            w[status] = attended ? 1 : (r.chance(0.5) ? 0 : 2);
            w.insert();
            if (!attended)
                continue; // an event nobody attended
            const int visits = r.chance(0.15) ? 2 : 1;
            for (int v = 0; v < visits; ++v) {
                x[x_numero] = k + 1;
                x[x_descricao] = QString::fromLatin1(notes[r.next() % 7]);
                // A second visit falls a day and an hour after the first, kept within today and
                // 23:59:59.
                x[x_data] = cal_.moment(std::min(day + v, cal_.days() - 1),
                                        std::min(seconds + 3600 * (v + 1), 86399));
                x[x_funcion] = r.pick(staffOnCall);
                x[x_codigo] = client;
                x.insert();
            }
        }
    }

    // PostgreSQL sequences of the keys written above, moved past the highest key so that the other programs
    // can go on inserting.
    void resetSequences() {
        // Only PostgreSQL is handled; other dialects return at once.
        if (db_.dialect() != sql::Dialect::PostgreSQL)
            return;
        for (const schema::TableDef &t : schema::shopTables())
            for (const schema::FieldDef &f : t.fields)
                if (f.autoIncrement) {
                    const std::string table = schema::sqlName(t.name, db_.dialect());
                    const std::string field = schema::sqlName(f.name, db_.dialect());
                    // setval with false makes the next nextval return max + 1 itself, so an empty
                    // table starts at 1. The column name is passed lowercased, as a string, to
                    // pg_get_serial_sequence, and next() runs the query.
                    db_.query("SELECT setval(pg_get_serial_sequence('" + table + "', '" +
                              QString::fromLatin1(f.name).toLower().toStdString() + "'), coalesce(max(" +
                              field + "), 0) + 1, false) FROM " + table)
                        ->next();
                }
    }

  public:
    // Called by createDemoShop after run, inside the same transaction.
    void finish() { resetSequences(); }

  private:
    sql::Connection &db_;
    // A copy of the options.
    DemoOptions o_;
    QDate today_, start_;
    Calendar cal_;
    int64_t n_;
    const int nfceFirst_ = 4500; // the consumer invoices issued before the period
    // Set at the end of sales() and read by company().
    int nfceCount_ = 0;
    // products_[code - 1] is the product with that code.
    std::vector<Product> products_;
    // A permutation of the indexes of products_, ranked by how often sales draw them.
    std::vector<size_t> popularity_;
    // Indexes into products_ of the products sold by weight.
    std::vector<size_t> byWeight_;
    // clients_[code - 1] holds the client with that code. suppliers_ holds the suppliers in code
    // order after the last client.
    std::vector<Client> clients_;
    std::vector<Client> suppliers_;
};

} // namespace

void createDemoShop(sql::Connection &shop, const DemoOptions &o) {
    schema::createShopSchema(shop);
    {
        // A shop that already has receipts is refused before anything is written; an empty or
        // freshly created schema passes.
        auto c = shop.query("SELECT count(*) FROM " + schema::sqlName("cupom", shop.dialect()));
        if (c->next() && c->intValue(0) > 0)
            throw sql::Error("A loja já tem receitas: a demonstração só preenche uma loja vazia.");
    }
    // Everything written by run and finish goes into one transaction, which is committed only
    // after both return.
    sql::Transaction tr(shop);
    DemoShop demo(shop, o);
    demo.run();
    demo.finish();
    tr.commit();
}
