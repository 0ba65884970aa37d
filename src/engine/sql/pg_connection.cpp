// The PostgreSQL driver, on libpq.
//
// Rows stream in libpq's single-row mode, so a cursor holds one row at a time whatever the size of
// the result. The price is that the protocol carries one command at a time: while a cursor still has
// rows to read, its connection refuses every other command with a clear error instead of mixing two
// result streams. Reading a cursor to its end, or destroying it, frees the connection.
#include "connection.h"
#include "libpq.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

namespace sql {

namespace {

const libpq::Functions &pq() {
    return libpq::functions();
}

// Type OIDs of pg_type; fixed since the first releases of PostgreSQL.
namespace oid {
constexpr Oid Bool = 16, Name = 19, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, ObjectId = 26, Float4 = 700,
              Float8 = 701, Bpchar = 1042, Varchar = 1043, Date = 1082, Time = 1083, Timestamp = 1114,
              Timestamptz = 1184, Numeric = 1700;
} // namespace oid

ColumnType typeFromOid(Oid oid) {
    switch (oid) {
    case oid::Int2:
    case oid::Int4:
    case oid::Int8:
    case oid::ObjectId:
        return ColumnType::Integer;
    case oid::Float4:
    case oid::Float8:
    case oid::Numeric:
        return ColumnType::Float;
    case oid::Bool:
        return ColumnType::Boolean;
    case oid::Date:
        return ColumnType::Date;
    case oid::Time:
        return ColumnType::Time;
    case oid::Timestamp:
    case oid::Timestamptz:
        return ColumnType::DateTime;
    case oid::Text:
    case oid::Varchar:
    case oid::Bpchar:
    case oid::Name:
        return ColumnType::Text;
    default:
        return ColumnType::Unknown;
    }
}

// The type of the values of a column, as SQLite would report them: numbers apart, the rest text.
ColumnType valueTypeFromOid(Oid o) {
    switch (typeFromOid(o)) {
    case ColumnType::Integer:
    case ColumnType::Boolean:
        return ColumnType::Integer;
    case ColumnType::Float:
        return ColumnType::Float;
    default:
        return ColumnType::Text;
    }
}

std::string trimmed(const char *message) {
    std::string m = message ? message : "";
    while (!m.empty() && std::isspace(static_cast<unsigned char>(m.back())))
        m.pop_back();
    return m.empty() ? std::string("erro desconhecido do PostgreSQL") : m;
}

struct ResultDeleter {
    void operator()(PGresult *r) const { pq().PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Rewrites the "?" placeholders as $1..$n. Quoted texts, quoted identifiers, dollar-quoted bodies and
// comments are copied untouched, so a "?" there stays a character.
std::string numberPlaceholders(std::string_view s, int &count) {
    std::string out;
    out.reserve(s.size() + 16);
    count = 0;
    size_t i = 0;
    auto copyTo = [&](size_t end) { // copies s[i, end) and moves on
        end = std::min(end, s.size());
        out.append(s.substr(i, end - i));
        i = end;
    };
    while (i < s.size()) {
        const char c = s[i];
        const char n = i + 1 < s.size() ? s[i + 1] : '\0';
        if (c == '\'' || c == '"') {
            // E'...' is the one form where a backslash escapes the quote.
            const bool backslash = c == '\'' && i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') &&
                                   (i < 2 || !identifierChar(s[i - 2]));
            size_t j = i + 1;
            for (; j < s.size(); ++j) {
                if (backslash && s[j] == '\\') {
                    ++j;
                } else if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c)
                        ++j;
                    else
                        break;
                }
            }
            copyTo(j + 1);
        } else if (c == '-' && n == '-') {
            copyTo(s.find('\n', i));
        } else if (c == '/' && n == '*') {
            size_t j = i + 2;
            for (int depth = 1; j < s.size() && depth > 0;) {
                if (s.compare(j, 2, "/*") == 0) {
                    ++depth;
                    j += 2;
                } else if (s.compare(j, 2, "*/") == 0) {
                    --depth;
                    j += 2;
                } else {
                    ++j;
                }
            }
            copyTo(j);
        } else if (c == '$' && (i == 0 || !identifierChar(s[i - 1])) &&
                   !std::isdigit(static_cast<unsigned char>(n))) {
            size_t j = i + 1;
            while (j < s.size() && s[j] != '$' && identifierChar(s[j]))
                ++j;
            if (j < s.size() && s[j] == '$') {
                const std::string_view tag = s.substr(i, j - i + 1);
                const size_t close = s.find(tag, j + 1);
                copyTo(close == std::string_view::npos ? s.size() : close + tag.size());
            } else {
                copyTo(i + 1);
            }
        } else if (c == '?') {
            out += '$';
            out += std::to_string(++count);
            ++i;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Parameters travel as text with no declared type: the server gives each the type its place in the
// statement asks for, as it would to a quoted literal.
class ParamTexts {
public:
    ParamTexts(const Params &params, int expected) {
        if (expected != int(params.size()))
            throw Error("Número de parâmetros incorreto: esperados " + std::to_string(expected) +
                        ", recebidos " + std::to_string(params.size()));
        texts_.reserve(params.size());
        for (const QVariant &v : params)
            texts_.push_back(v.isNull() ? std::string() : paramText(v));
        for (size_t k = 0; k < params.size(); ++k)
            values_.push_back(params[k].isNull() ? nullptr : texts_[k].c_str());
    }
    int count() const { return int(values_.size()); }
    const char *const *values() const { return values_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char *> values_;
};

class PgCursor;

// What a connection shares with its cursors and statements, which may outlive it.
struct Link {
    PGconn *conn = nullptr;
    PgCursor *active = nullptr; // the cursor whose rows are still arriving
    int statements = 0;         // names the prepared statements
    // Rows of bulk inserts waiting to be sent, in COPY's text format, by COPY command.
    std::map<std::string, std::string> copies;

    // The connection, free for a command: the rows waiting are sent first, so that the command sees them.
    PGconn *ready() {
        if (!conn)
            throw Error("A conexão com o banco de dados já foi fechada");
        if (active)
            throw Error("Esta conexão ainda está lendo o resultado de outra consulta; leia-o até o fim ou "
                        "descarte-o antes de executar outro comando");
        for (auto &[command, rows] : copies)
            if (!rows.empty())
                sendCopy(command, rows);
        return conn;
    }
    void discardCopies() {
        for (auto &entry : copies)
            entry.second.clear();
    }
    void sendCopy(const std::string &command, std::string &rows) {
        const std::string data = std::move(rows);
        rows.clear();
        Result start(pq().PQexec(conn, command.c_str()));
        if (!start || pq().PQresultStatus(start.get()) != PGRES_COPY_IN) {
            discardCopies();
            check(start.release());
            throw Error("O servidor não aceitou a carga dos dados");
        }
        if (pq().PQputCopyData(conn, data.data(), int(data.size())) != 1 ||
            pq().PQputCopyEnd(conn, nullptr) != 1) {
            discardCopies();
            drain();
            fail();
        }
        Result end(pq().PQgetResult(conn));
        drain();
        if (!end || pq().PQresultStatus(end.get()) != PGRES_COMMAND_OK)
            discardCopies();
        check(end.release());
    }
    [[noreturn]] void fail() const { throw Error(trimmed(pq().PQerrorMessage(conn))); }
    // Reads what is left of the current command, so that the connection takes a new one.
    void drain() const {
        while (PGresult *r = pq().PQgetResult(conn))
            pq().PQclear(r);
    }
    // Takes a finished command's result; a script of comments only is no error, as on SQLite.
    Result check(PGresult *r, bool emptyAllowed = false) const {
        Result res(r);
        const ExecStatusType st = res ? pq().PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || (st == PGRES_EMPTY_QUERY && emptyAllowed))
            return res;
        if (st == PGRES_EMPTY_QUERY)
            throw Error("Comando SQL vazio");
        throw Error(trimmed(res ? pq().PQresultErrorMessage(res.get()) : pq().PQerrorMessage(conn)));
    }
};

class PgCursor final : public Cursor {
public:
    PgCursor(std::shared_ptr<Link> link, bool insideTransaction)
        : link_(std::move(link)), insideTransaction_(insideTransaction) {}
    ~PgCursor() override { stop(); }

    // Takes the first result: it carries the columns, and a failing statement fails here, in query().
    void start() {
        link_->active = this;
        streaming_ = true;
        Result first(pq().PQgetResult(link_->conn));
        const ExecStatusType st = first ? pq().PQresultStatus(first.get()) : PGRES_FATAL_ERROR;
        if (st == PGRES_SINGLE_TUPLE || st == PGRES_TUPLES_OK) {
            const int n = pq().PQnfields(first.get());
            columns_.reserve(size_t(n));
            for (int c = 0; c < n; ++c) {
                const Oid type = pq().PQftype(first.get(), c);
                columns_.push_back({QString::fromUtf8(pq().PQfname(first.get(), c)), typeFromOid(type),
                                    valueTypeFromOid(type)});
            }
        }
        if (st == PGRES_SINGLE_TUPLE) {
            pending_ = std::move(first);
            return;
        }
        finish();
        if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK)
            return;
        if (st == PGRES_EMPTY_QUERY)
            throw Error("Comando SQL vazio");
        throw Error(
            trimmed(first ? pq().PQresultErrorMessage(first.get()) : pq().PQerrorMessage(link_->conn)));
    }

    bool insideTransaction() const { return insideTransaction_; }
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int c) const override { return columns_[size_t(c)].name; }
    ColumnType columnType(int c) const override { return columns_[size_t(c)].type; }

    bool next() override {
        row_.reset();
        if (pending_) {
            row_ = std::move(pending_);
            return true;
        }
        if (!streaming_)
            return false;
        if (!link_->conn)
            throw Error("A conexão com o banco de dados foi fechada durante a leitura");
        Result r(pq().PQgetResult(link_->conn));
        const ExecStatusType st = r ? pq().PQresultStatus(r.get()) : PGRES_TUPLES_OK;
        if (st == PGRES_SINGLE_TUPLE) {
            row_ = std::move(r);
            return true;
        }
        finish();
        if (st == PGRES_TUPLES_OK)
            return false;
        throw Error(trimmed(pq().PQresultErrorMessage(r.get())));
    }

    bool isNull(int c) const override { return pq().PQgetisnull(row_.get(), 0, c); }
    ColumnType valueType(int c) const override { return columns_[size_t(c)].valueType; }

    int64_t intValue(int c) const override {
        const std::string_view v = raw(c);
        switch (columns_[size_t(c)].type) {
        case ColumnType::Boolean:
            return v == "t";
        case ColumnType::Float: {
            const double d = floatValue(c);
            return std::isfinite(d) && std::fabs(d) < 9.2e18 ? int64_t(d) : 0;
        }
        default: {
            int64_t x = 0;
            std::from_chars(v.data(), v.data() + v.size(), x);
            return x;
        }
        }
    }
    double floatValue(int c) const override {
        const std::string_view v = raw(c);
        if (columns_[size_t(c)].type == ColumnType::Boolean)
            return v == "t";
        double x = 0;
        std::from_chars(v.data(), v.data() + v.size(), x);
        return x;
    }
    // Booleans read "1"/"0" and times lose their fractions of a second, as the same values read on SQLite.
    std::string_view textValue(int c) const override {
        const std::string_view v = raw(c);
        switch (columns_[size_t(c)].type) {
        case ColumnType::Boolean:
            return v.empty() ? v : v == "t" ? "1" : "0";
        case ColumnType::DateTime:
            return v.size() > 19 && v[10] == ' ' ? v.substr(0, 19) : v;
        case ColumnType::Time:
            return v.size() > 8 && v[2] == ':' ? v.substr(0, 8) : v;
        default:
            return v;
        }
    }

private:
    struct Column {
        QString name;
        ColumnType type;
        ColumnType valueType;
    };

    std::string_view raw(int c) const {
        const char *v = pq().PQgetvalue(row_.get(), 0, c);
        return v ? std::string_view(v, size_t(pq().PQgetlength(row_.get(), 0, c))) : std::string_view();
    }
    // The command's last results have been read: the connection is free.
    void finish() {
        if (streaming_ && link_->conn)
            link_->drain();
        streaming_ = false;
        if (link_->active == this)
            link_->active = nullptr;
    }
    // Left before the end. Rows already received are read off; a long remainder outside a transaction is
    // cancelled on the server. Inside a transaction a cancel would abort the caller's whole transaction,
    // so the remainder is read through instead.
    void stop() {
        pending_.reset();
        row_.reset();
        if (!streaming_ || !link_->conn) {
            finish();
            return;
        }
        PGconn *conn = link_->conn;
        for (;;) {
            if (pq().PQisBusy(conn) && (!pq().PQconsumeInput(conn) || pq().PQisBusy(conn)))
                break;
            PGresult *r = pq().PQgetResult(conn);
            if (!r) {
                streaming_ = false;
                break;
            }
            pq().PQclear(r);
        }
        if (streaming_ && !insideTransaction_) {
            if (PGcancel *cancel = pq().PQgetCancel(conn)) {
                char error[256];
                pq().PQcancel(cancel, error, sizeof error);
                pq().PQfreeCancel(cancel);
            }
        }
        finish();
    }

    std::shared_ptr<Link> link_;
    bool insideTransaction_;
    bool streaming_ = false;
    std::vector<Column> columns_;
    Result pending_; // the first row, read by start() and handed out by the first next()
    Result row_;
};

class PgStatement final : public Statement {
public:
    PgStatement(std::shared_ptr<Link> link, std::string name, int paramCount)
        : link_(std::move(link)), name_(std::move(name)), paramCount_(paramCount) {}
    ~PgStatement() override {
        // A prepared statement lives as long as the session; free it unless the connection is busy or in a
        // failed transaction, where the server would refuse.
        if (link_->conn && !link_->active && pq().PQtransactionStatus(link_->conn) != PQTRANS_INERROR)
            pq().PQclear(pq().PQexec(link_->conn, ("DEALLOCATE " + name_).c_str()));
    }
    int64_t execute(const Params &params) override {
        PGconn *conn = link_->ready();
        const ParamTexts p(params, paramCount_);
        Result r = link_->check(
            pq().PQexecPrepared(conn, name_.c_str(), p.count(), p.values(), nullptr, nullptr, 0));
        return std::atoll(pq().PQcmdTuples(r.get()));
    }

private:
    std::shared_ptr<Link> link_;
    std::string name_; // generated here, never from input
    int paramCount_;
};

// Rows added in COPY's text format: tab between values, \N for null, and the backslash escapes.
class PgBulkInsert final : public Statement {
public:
    PgBulkInsert(std::shared_ptr<Link> link, const std::string &command, size_t columns)
        : link_(std::move(link)), rows_(&link_->copies[command]), columns_(columns) {}
    int64_t execute(const Params &params) override {
        if (params.size() != columns_)
            throw Error("Número de valores incorreto: esperados " + std::to_string(columns_) +
                        ", recebidos " + std::to_string(params.size()));
        std::string &out = *rows_;
        for (size_t i = 0; i < params.size(); ++i) {
            if (i)
                out += '\t';
            if (params[i].isNull()) {
                out += "\\N";
                continue;
            }
            for (const char c : paramText(params[i])) {
                switch (c) {
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    out += c;
                }
            }
        }
        out += '\n';
        if (out.size() >= BatchBytes)
            link_->ready();
        return 1;
    }

private:
    static constexpr size_t BatchBytes = 4 << 20;
    std::shared_ptr<Link> link_;
    std::string *rows_; // in the link's map, whose entries stay put
    size_t columns_;
};

class PgConnection final : public Connection {
public:
    explicit PgConnection(PGconn *conn) : link_(std::make_shared<Link>()) {
        link_->conn = conn;
        // Notices ("table does not exist, skipping"...) are not errors and must not reach standard error.
        pq().PQsetNoticeProcessor(
            conn, [](void *, const char *) {}, nullptr);
    }
    ~PgConnection() override {
        pq().PQfinish(link_->conn);
        link_->conn = nullptr;
    }
    Dialect dialect() const override { return Dialect::PostgreSQL; }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params &params) override {
        PGconn *conn = link_->ready();
        int expected = 0;
        const std::string text = numberPlaceholders(sql, expected);
        const ParamTexts p(params, expected);
        const bool inside = inTransaction();
        if (!pq().PQsendQueryParams(conn, text.c_str(), p.count(), nullptr, p.values(), nullptr, nullptr, 0))
            link_->fail();
        if (!pq().PQsetSingleRowMode(conn)) {
            link_->drain();
            throw Error("Não foi possível ler o resultado linha a linha");
        }
        auto cursor = std::make_unique<PgCursor>(link_, inside);
        cursor->start();
        return cursor;
    }
    int64_t execute(std::string_view sql, const Params &params) override {
        PGconn *conn = link_->ready();
        int expected = 0;
        const std::string text = numberPlaceholders(sql, expected);
        const ParamTexts p(params, expected);
        Result r = link_->check(
            pq().PQexecParams(conn, text.c_str(), p.count(), nullptr, p.values(), nullptr, nullptr, 0));
        return std::atoll(pq().PQcmdTuples(r.get()));
    }
    void executeScript(std::string_view sql) override {
        PGconn *conn = link_->ready();
        link_->check(pq().PQexec(conn, std::string(sql).c_str()), true);
    }
    std::unique_ptr<Statement> prepareBulkInsert(const std::string &table,
                                                 const std::vector<std::string> &columns) override {
        std::string command = "COPY " + table + " (";
        for (size_t i = 0; i < columns.size(); ++i)
            command += (i ? ", " : "") + columns[i];
        command += ") FROM STDIN";
        return std::make_unique<PgBulkInsert>(link_, command, columns.size());
    }
    std::unique_ptr<Statement> prepare(std::string_view sql) override {
        PGconn *conn = link_->ready();
        int expected = 0;
        const std::string text = numberPlaceholders(sql, expected);
        std::string name = "relatorios_" + std::to_string(++link_->statements);
        link_->check(pq().PQprepare(conn, name.c_str(), text.c_str(), 0, nullptr));
        return std::make_unique<PgStatement>(link_, std::move(name), expected);
    }

    // PostgreSQL only warns on a nested BEGIN or a COMMIT without a transaction; both are errors here, as
    // on SQLite, so that a misplaced one shows up in the tests of either engine.
    void begin() override { start("BEGIN"); }
    // Repeatable read takes one snapshot at the first query and keeps it until commit.
    void beginRead() override { start("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }
    void commit() override {
        PGconn *conn = link_->ready();
        switch (pq().PQtransactionStatus(conn)) {
        case PQTRANS_IDLE:
            throw Error("Não há transação em andamento para confirmar");
        case PQTRANS_INERROR:
            // The server would answer COMMIT with a silent rollback; a lost write must not look saved.
            link_->check(pq().PQexec(conn, "ROLLBACK"));
            throw Error("A transação foi desfeita porque um de seus comandos falhou");
        default:
            link_->check(pq().PQexec(conn, "COMMIT"));
        }
    }
    void rollback() override {
        link_->discardCopies();
        PGconn *conn = link_->ready();
        if (pq().PQtransactionStatus(conn) != PQTRANS_IDLE)
            link_->check(pq().PQexec(conn, "ROLLBACK"));
    }
    bool inTransaction() const override {
        if (!link_->conn)
            return false;
        switch (pq().PQtransactionStatus(link_->conn)) {
        case PQTRANS_INTRANS:
        case PQTRANS_INERROR:
            return true;
        case PQTRANS_ACTIVE: // a cursor is streaming: the state is the one it started in
            return link_->active && link_->active->insideTransaction();
        default:
            return false;
        }
    }

    std::vector<QString> tableColumns(const QString &table) override {
        std::vector<QString> cols;
        auto c = query("SELECT column_name::text FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND lower(table_name) = lower(?) ORDER BY ordinal_position",
                       {table});
        while (c->next())
            cols.push_back(QString::fromUtf8(c->textValue(0)));
        return cols;
    }
    bool hasIndex(const QString &table, const QString &index) override {
        auto c = query("SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND "
                       "lower(tablename) = lower(?) AND lower(indexname) = lower(?)",
                       {table, index});
        const bool found = c->next();
        while (c->next()) {
        }
        return found;
    }

private:
    void start(const char *command) {
        PGconn *conn = link_->ready();
        if (pq().PQtransactionStatus(conn) != PQTRANS_IDLE)
            throw Error("Já existe uma transação em andamento nesta conexão");
        link_->check(pq().PQexec(conn, command));
    }

    std::shared_ptr<Link> link_;
};

std::unique_ptr<Connection> setUp(PGconn *conn) {
    if (!conn)
        throw Error("Não foi possível conectar ao servidor de banco de dados: memória insuficiente");
    if (pq().PQstatus(conn) != CONNECTION_OK) {
        const std::string msg = trimmed(pq().PQerrorMessage(conn));
        pq().PQfinish(conn);
        throw Error("Não foi possível conectar ao servidor de banco de dados: " + msg);
    }
    auto c = std::make_unique<PgConnection>(conn);
    // Dates as YYYY-MM-DD; extra_float_digits above 0 makes every float8 read back as the exact same double.
    c->executeScript("SET DateStyle TO ISO, YMD; SET client_encoding TO 'UTF8'; SET extra_float_digits TO 3");
    return c;
}

} // namespace

std::unique_ptr<Connection> openPostgres(const ServerSettings &s) {
    // Keywords and values apart, and dbname not expanded: no field can smuggle in another option.
    std::vector<std::pair<const char *, QByteArray>> fields;
    auto add = [&](const char *keyword, const QString &value) {
        if (!value.trimmed().isEmpty())
            fields.emplace_back(keyword, value.trimmed().toUtf8());
    };
    add("hostaddr", s.hostaddr);
    add("host", s.host);
    if (s.port > 0)
        add("port", QString::number(s.port));
    add("dbname", s.database);
    add("user", s.user);
    if (!s.password.isEmpty())
        fields.emplace_back("password", s.password.toUtf8());
    fields.emplace_back("fallback_application_name", "relatorios");
    // Without a limit a wrong address leaves the window waiting for the system's TCP timeout, minutes.
    fields.emplace_back("connect_timeout", "15");

    std::vector<const char *> keywords, values;
    for (const auto &[k, v] : fields) {
        keywords.push_back(k);
        values.push_back(v.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *conn = pq().PQconnectdbParams(keywords.data(), values.data(), 0);
    for (auto &[k, v] : fields)
        if (std::strcmp(k, "password") == 0)
            v.fill('\0');
    return setUp(conn);
}

std::unique_ptr<Connection> openPostgresFromEnvironment() {
    return setUp(pq().PQconnectdb(""));
}

} // namespace sql
