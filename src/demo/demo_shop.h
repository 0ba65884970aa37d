#pragma once
// The generator of the demo shop, shared by its source files (private to the demo): the row writer, the
// calendar of the period, the staff and terminals, and the generator class whose parts fill the tables.

#include "data/schema.h"
#include "demo.h"
#include "demo_catalogue.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>

namespace demo {

inline double cents(double v) {
    return std::round(v * 100.0) / 100.0;
}

// One shop table written row by row through one bulk insert of all its columns (COPY on PostgreSQL). Besides
// the values the generator sets, every field that may be empty is left empty in some rows: the rotation
// empties one field per few rows, in turn, so that each such field holds nulls early in the table. Names,
// dates and forms of payment are never emptied (alwaysFilled). Fields whose values other tables or the totals
// depend on are kept out of the rotation; the generator empties them itself where that stays consistent.
class Writer {
public:
    Writer(sql::Connection &db, const char *table, std::vector<const char *> keep, int64_t expectedRows)
        : def_(schema::findShopTable(table)) {
        if (!def_)
            throw sql::Error(std::string("Tabela desconhecida: ") + table);
        const auto d = db.dialect();
        std::vector<std::string> columns;
        for (size_t i = 0; i < def_->fields.size(); ++i) {
            const schema::FieldDef &f = def_->fields[i];
            columns.push_back(schema::sqlName(f.name, d));
            sizes_.push_back(f.type == sql::ColumnType::Text && !f.memo ? f.size : 0);
            const bool kept = f.autoIncrement || alwaysFilled(f) ||
                              std::any_of(keep.begin(), keep.end(),
                                          [&](const char *k) { return qstricmp(k, f.name) == 0; });
            if (!kept)
                rotating_.push_back(int(i));
        }
        for (const char *k : keep)
            col(k); // a misspelt name fails at once
        statement_ = db.prepareBulkInsert(schema::sqlName(table, d), columns);
        row_.resize(def_->fields.size());
        const int64_t n = std::max<int64_t>(1, int64_t(rotating_.size()));
        stride_ = std::clamp<int64_t>(expectedRows / (2 * n), 1, 50);
    }

    // What a shop's first screens show is never empty in the demo: names, dates, forms of payment. (Those
    // empty cases belong to the test fixtures that need them.)
    static bool alwaysFilled(const schema::FieldDef &f) {
        const QLatin1String name(f.name);
        return f.type == sql::ColumnType::Date || f.type == sql::ColumnType::DateTime ||
               name.startsWith(QLatin1String("nome"), Qt::CaseInsensitive) ||
               name.compare(QLatin1String("forma"), Qt::CaseInsensitive) == 0;
    }

    int col(const char *name) const {
        for (size_t i = 0; i < def_->fields.size(); ++i)
            if (qstricmp(name, def_->fields[i].name) == 0)
                return int(i);
        throw sql::Error(std::string("Campo desconhecido: ") + def_->name + "." + name);
    }
    QVariant &operator[](int column) { return row_[size_t(column)]; }

    // Writes the row and empties it for the next one. mayEmpty false keeps the rotation off this row.
    void insert(bool mayEmpty = true) {
        if (mayEmpty && !rotating_.empty() && ++count_ % stride_ == 0)
            row_[size_t(rotating_[size_t(turn_++ % rotating_.size())])].clear();
        for (size_t i = 0; i < row_.size(); ++i) {
            if (sizes_[i] > 0 && row_[i].typeId() == QMetaType::QString) {
                const QString s = row_[i].toString();
                if (s.size() > sizes_[i])
                    row_[i] = s.left(sizes_[i]);
            }
        }
        statement_->execute(row_);
        for (QVariant &v : row_)
            v.clear();
    }

private:
    const schema::TableDef *def_;
    std::unique_ptr<sql::Statement> statement_;
    sql::Params row_;
    std::vector<int> sizes_;
    std::vector<int> rotating_;
    int64_t stride_ = 1, count_ = 0, turn_ = 0;
};

// Dates and times as the text both engines store ('YYYY-MM-DD', 'HH:MM:SS'), made once: formatting a QDate
// per row would cost more than writing the row.
class Calendar {
public:
    Calendar(QDate first, QDate last) : first_(first) {
        for (QDate d = first; d <= last; d = d.addDays(1))
            days_.push_back(d.toString(QStringLiteral("yyyy-MM-dd")));
        times_.reserve(86400);
        for (int s = 0; s < 86400; ++s)
            times_.push_back(QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60));
    }
    int days() const { return int(days_.size()); }
    QDate date(int day) const { return first_.addDays(day); }
    // Days past the period (due dates) are formatted on demand.
    QString day(int day) const {
        if (day >= 0 && day < int(days_.size()))
            return days_[size_t(day)];
        return first_.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    }
    const QString &time(int seconds) const { return times_[size_t(std::clamp(seconds, 0, 86399))]; }
    QString moment(int day, int seconds) const { return this->day(day) + QLatin1Char(' ') + time(seconds); }

private:
    QDate first_;
    std::vector<QString> days_;
    std::vector<QString> times_;
};

struct Product {
    int code = 0;
    QString ref, description, unit, brand, line, barcode, similar, ncm;
    double cost = 0, price = 0, stock = 0, commission = 0;
    bool byWeight = false, substitution = false, deleted = false;
    int group = 0;
};

struct Client {
    int code = 0;
    QString name;
    bool inState = true;
    bool company = false;
};

struct Employee {
    int code;
    const char *name;
    const char *login;    // null: no login
    const char *password; // null: no login
    double commission;
    std::vector<int> rights;
};

// Roles of the staff below, by code.
inline const std::vector<Employee> &staff() {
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
inline const std::vector<int> sellers = {2, 3, 4, 5, 6, 3, 4, 6};
inline const std::vector<int> attendants = {7, 8, 7, 8, 2, 3};
inline const std::vector<int> checkers = {9, 10};
inline const std::vector<int> technicians = {11, 12};

struct Terminal {
    const char *name;
    int branch;
    const char *printer; // serial number of the fiscal printer
};
inline const std::vector<Terminal> terminals = {{"CAIXA 01", 1, "BE091910100011251234"},
                                                {"CAIXA 02", 1, "BE091910100011255678"},
                                                {"CAIXA 03", 1, "EP051710000000031914"},
                                                {"CAIXA 04", 2, "EP051710000000047722"},
                                                {"CAIXA 05", 3, "DR0413BR000000118330"}};

enum class Form { Cash, Debit, Credit, Pix, Store, Cheque };
inline const char *formName(Form f) {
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
inline bool every(int64_t i, int64_t period, int64_t phase) {
    return i % period == phase % period;
}

class DemoShop {
public:
    DemoShop(sql::Connection &db, const DemoOptions &o)
        : db_(db), o_(o), today_(o.today.isValid() ? o.today : QDate::currentDate()),
          // Two years back to the first of the month, so that each month of the period is whole.
          start_(QDate(today_.year() - 2, today_.month(), 1)), cal_(start_, today_),
          n_(std::max(0, o.receipts)) {}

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
        resetSequences();
    }

private:
    Rng rng(uint64_t salt) const { return Rng(o_.seed * 0x9E3779B97F4A7C15ULL + salt); }
    int64_t scaled(int64_t per, int64_t minimum, int64_t maximum = INT64_MAX) const {
        return std::clamp<int64_t>(n_ / per, minimum, maximum);
    }
    // Receipt i's day: receipts spread evenly over the period, the last one today.
    int dayOf(int64_t i) const { return int(((i + 1) * cal_.days() - 1) / n_); }
    // The first receipt of a day (the inverse of dayOf).
    int64_t firstOf(int64_t day) const { return (day * n_ + 1 + cal_.days() - 1) / cal_.days() - 1; }
    // A spread of past days, later days more likely: the shop grows.
    int someDay(Rng &r) const { return std::min(cal_.days() - 1, int(std::sqrt(r.real()) * cal_.days())); }
    int someClient(Rng &r) const {
        const double u = r.real();
        return clients_[1 + size_t(u * u * double(clients_.size() - 1))].code;
    }
    const Product &popularProduct(Rng &r) const {
        const double u = r.real();
        return products_[popularity_[size_t(u * u * u * double(products_.size()))]];
    }

    // ------------------------------------------------------------------ registers

    void groups();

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

    void products();
    void employees();
    void clients();
    void eventKinds();
    void company();

    // ------------------------------------------------------------------ sales

    void sales();
    class Sales; // the receipts and what goes with them, part by part (demo_sales.cpp)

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

    const Product &lubricant() const {
        for (const Product &p : products_)
            if (p.ncm == QLatin1String("27101932"))
                return p;
        return products_.front();
    }

    QString clientName(int code) const {
        if (code >= 1 && code <= int(clients_.size()))
            return clients_[size_t(code - 1)].name;
        return QString();
    }

    // ------------------------------------------------------------------ invoices (NF-e)

    void invoices();

    // ------------------------------------------------------------------ purchases

    void purchases();

    // ------------------------------------------------------------------ stock counts

    void stockCounts();

    // ------------------------------------------------------------------ events

    void events();

    // PostgreSQL sequences of the keys written above, moved past the highest key so that the other programs
    // can go on inserting.
    void resetSequences();

    sql::Connection &db_;
    DemoOptions o_;
    QDate today_, start_;
    Calendar cal_;
    int64_t n_;
    const int nfceFirst_ = 4500; // the consumer invoices issued before the period
    int nfceCount_ = 0;
    std::vector<Product> products_;
    std::vector<size_t> popularity_;
    std::vector<size_t> byWeight_;
    std::vector<Client> clients_;
    std::vector<Client> suppliers_;
};

} // namespace demo
