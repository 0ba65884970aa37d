#pragma once
// The driver interface: one connection to a database, SQLite or PostgreSQL.
// Values typed by a user reach SQL only through bound parameters ("?" placeholders).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sql {

// An error of the database engine, with the engine's own message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Dialect { SQLite, PostgreSQL };

// The logical type of a result column or a schema field.
enum class ColumnType { Unknown, Integer, Float, Text, Boolean, Date, Time, DateTime };

// Bound values: null QVariant, bool, int/qlonglong, double, QString, QDate, QTime, QDateTime.
using Params = std::vector<QVariant>;

// A forward-only stream of rows. Text values are UTF-8 and stay valid until the next call of next().
// Dates read as "YYYY-MM-DD", times as "HH:MM:SS", date-times as "YYYY-MM-DD HH:MM:SS" on both engines;
// intValue() of a boolean column gives 1 or 0.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The declared type; Unknown for expressions whose type the engine does not declare.
    virtual ColumnType columnType(int column) const = 0;
    // Moves to the next row; false after the last one.
    virtual bool next() = 0;
    virtual bool isNull(int column) const = 0;
    // The type of the current value (Integer, Float or Text) for columns of Unknown type.
    virtual ColumnType valueType(int column) const = 0;
    virtual int64_t intValue(int column) const = 0;
    virtual double floatValue(int column) const = 0;
    virtual std::string_view textValue(int column) const = 0;

    // A number as the reports sum it: a null counts 0.
    double floatOrZero(int column) const { return isNull(column) ? 0.0 : floatValue(column); }
    // A text as the reports show it: a null is empty.
    QString text(int column) const {
        if (isNull(column))
            return QString();
        const std::string_view t = textValue(column);
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }
};

// A statement prepared once and executed many times (bulk inserts).
class Statement {
public:
    virtual ~Statement() = default;
    virtual int64_t execute(const Params &params) = 0;
    // The key the database gave the row the last execution inserted (SQLite rowid); 0 when unknown.
    virtual int64_t lastInsertId() const { return 0; }
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual Dialect dialect() const = 0;

    // Runs one statement that returns rows.
    virtual std::unique_ptr<Cursor> query(std::string_view sql, const Params &params = {}) = 0;
    // Runs one statement; returns the number of rows it changed.
    virtual int64_t execute(std::string_view sql, const Params &params = {}) = 0;
    // Runs a text of several statements separated by ";". Only for texts that hold no user value.
    virtual void executeScript(std::string_view sql) = 0;
    virtual std::unique_ptr<Statement> prepare(std::string_view sql) = 0;
    // A statement that adds rows to a table, for loading many: each execute() adds one row of the
    // columns' values (table and columns as SQL names). SQLite inserts each row at once; PostgreSQL
    // sends the rows in batches through COPY, so they reach the table at the connection's next command
    // (a query, a commit...) or when a batch is full, and a faulty row fails there.
    virtual std::unique_ptr<Statement> prepareBulkInsert(const std::string &table,
                                                         const std::vector<std::string> &columns);

    // Transactions. begin() inside a transaction is an error; use the guards below.
    virtual void begin() = 0;
    // A read-only transaction that sees one snapshot of the database until commit().
    virtual void beginRead() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // The column names of a table in their stored order; empty when the table does not exist.
    virtual std::vector<QString> tableColumns(const QString &table) = 0;
    virtual bool hasIndex(const QString &table, const QString &index) = 0;
};

// A write transaction: commits when asked, rolls back when left without commit (exception included).
class Transaction {
public:
    explicit Transaction(Connection &c) : c_(c) { c_.begin(); }
    ~Transaction() {
        if (open_) {
            try {
                c_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        c_.commit();
        open_ = false;
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &c_;
    bool open_ = true;
};

// One read snapshot for a unit of work (all queries of one Apply). Nested snapshots share the outer one.
class ReadSnapshot {
public:
    explicit ReadSnapshot(Connection &c) : c_(c), owner_(!c.inTransaction()) {
        if (owner_)
            c_.beginRead();
    }
    ~ReadSnapshot() {
        if (owner_) {
            try {
                c_.commit();
            } catch (...) {
            }
        }
    }
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

private:
    Connection &c_;
    bool owner_;
};

// Settings of a PostgreSQL server connection. The password is never logged or shown.
struct ServerSettings {
    QString hostaddr; // IP address
    QString host;     // host name
    int port = 5432;
    QString database;
    QString user;
    QString password; // empty: libpq's own sources (PGPASSWORD, .pgpass)
};

// Opens (and creates when missing) a SQLite database file. Busy timeout set, LIKE case-sensitive.
std::unique_ptr<Connection> openSqlite(const QString &file, bool mustExist = false);
// Opens an existing SQLite database file for reading only: an account that may only read the file (and
// its folder) reads it, in WAL mode too. Busy timeout set, LIKE case-sensitive.
std::unique_ptr<Connection> openSqliteReadOnly(const QString &file);
std::unique_ptr<Connection> openPostgres(const ServerSettings &settings);
// A connection from libpq's environment (PGHOST, PGPORT, PGUSER, PGDATABASE...): used by tests.
std::unique_ptr<Connection> openPostgresFromEnvironment();

// Maps a declared column type ("INTEGER", "DATE", "VARCHAR(20)", "DOUBLE PRECISION"...) to a logical type.
ColumnType typeFromDeclaration(std::string_view declared);

// The text of a bound value as both engines store it: dates "YYYY-MM-DD", date-times "YYYY-MM-DD HH:MM:SS".
std::string paramText(const QVariant &value);

// Splits a script at the ";" that end statements (not inside quotes or comments); empty pieces dropped.
std::vector<std::string> splitScript(std::string_view script);

} // namespace sql
