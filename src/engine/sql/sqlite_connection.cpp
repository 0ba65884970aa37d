// The SQLite driver, on the C API.
#include "connection.h"
#include "vectorstate.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

#include <cstring>

namespace sql {

namespace {

constexpr int BusyTimeoutMs = 10000;

// The engine's message; a write the file's permissions refuse says so in Portuguese first.
std::string describe(sqlite3 *db, const char *engineMessage) {
    const std::string msg = engineMessage ? engineMessage : "erro no SQLite";
    if (db && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_READONLY)
        return "o banco de dados não pode ser gravado com as permissões desta conta (" + msg + ")";
    return msg;
}

[[noreturn]] void fail(sqlite3 *db, std::string_view context = {}) {
    std::string msg = db ? describe(db, sqlite3_errmsg(db)) : "SQLite: memória insuficiente";
    if (!context.empty())
        msg += " [" + std::string(context) + "]";
    throw Error(msg);
}

void bindAll(sqlite3 *db, sqlite3_stmt *st, const Params &params) {
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != int(params.size()))
        throw Error("Número de parâmetros incorreto: esperados " + std::to_string(expected) + ", recebidos " +
                    std::to_string(params.size()));
    for (int i = 0; i < expected; ++i) {
        const QVariant &v = params[size_t(i)];
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(st, i + 1, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            default: {
                const std::string t = paramText(v);
                rc = sqlite3_bind_text(st, i + 1, t.data(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(db);
    }
}

class SqliteCursor final : public Cursor {
public:
    SqliteCursor(sqlite3 *db, sqlite3_stmt *st) : db_(db), st_(st) {
        const int n = sqlite3_column_count(st);
        types_.resize(size_t(n));
        for (int c = 0; c < n; ++c) {
            const char *decl = sqlite3_column_decltype(st, c);
            types_[size_t(c)] = decl ? typeFromDeclaration(decl) : ColumnType::Unknown;
        }
    }
    ~SqliteCursor() override { sqlite3_finalize(st_); }
    int columnCount() const override { return int(types_.size()); }
    QString columnName(int c) const override { return QString::fromUtf8(sqlite3_column_name(st_, c)); }
    ColumnType columnType(int c) const override { return types_[size_t(c)]; }
    bool next() override {
        // A step after the last row would start the statement over.
        if (done_)
            return false;
        clearUpperVectorState();
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        done_ = true;
        if (rc == SQLITE_DONE)
            return false;
        fail(db_);
    }
    bool isNull(int c) const override { return sqlite3_column_type(st_, c) == SQLITE_NULL; }
    ColumnType valueType(int c) const override {
        switch (sqlite3_column_type(st_, c)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Float;
        default:
            return ColumnType::Text;
        }
    }
    int64_t intValue(int c) const override { return sqlite3_column_int64(st_, c); }
    double floatValue(int c) const override { return sqlite3_column_double(st_, c); }
    std::string_view textValue(int c) const override {
        const char *t = reinterpret_cast<const char *>(sqlite3_column_text(st_, c));
        return t ? std::string_view(t, size_t(sqlite3_column_bytes(st_, c))) : std::string_view();
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *st_;
    std::vector<ColumnType> types_;
    bool done_ = false;
};

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3 *db, sqlite3_stmt *st) : db_(db), st_(st) {}
    ~SqliteStatement() override { sqlite3_finalize(st_); }
    int64_t execute(const Params &params) override {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        bindAll(db_, st_, params);
        clearUpperVectorState();
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            fail(db_);
        return sqlite3_changes64(db_);
    }
    int64_t lastInsertId() const override { return sqlite3_last_insert_rowid(db_); }

private:
    sqlite3 *db_;
    sqlite3_stmt *st_;
};

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(sqlite3 *db) : db_(db) {}
    ~SqliteConnection() override { sqlite3_close_v2(db_); }
    Dialect dialect() const override { return Dialect::SQLite; }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params &params) override {
        sqlite3_stmt *st = prepareRaw(sql);
        try {
            bindAll(db_, st, params);
        } catch (...) {
            sqlite3_finalize(st);
            throw;
        }
        return std::make_unique<SqliteCursor>(db_, st);
    }
    int64_t execute(std::string_view sql, const Params &params) override {
        SqliteStatement st(db_, prepareRaw(sql));
        return st.execute(params);
    }
    void executeScript(std::string_view sql) override {
        const std::string s(sql);
        char *err = nullptr;
        if (sqlite3_exec(db_, s.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = describe(db_, err);
            sqlite3_free(err);
            throw Error(msg);
        }
    }
    std::unique_ptr<Statement> prepare(std::string_view sql) override {
        return std::make_unique<SqliteStatement>(db_, prepareRaw(sql));
    }
    // IMMEDIATE takes the write lock at once, so a busy database waits here rather than failing mid-way.
    void begin() override { executeScript("BEGIN IMMEDIATE"); }
    // A deferred transaction's first read fixes the snapshot that all later reads of it see.
    void beginRead() override { executeScript("BEGIN DEFERRED"); }
    void commit() override { executeScript("COMMIT"); }
    void rollback() override {
        if (!sqlite3_get_autocommit(db_))
            executeScript("ROLLBACK");
    }
    bool inTransaction() const override { return !sqlite3_get_autocommit(db_); }

    std::vector<QString> tableColumns(const QString &table) override {
        std::vector<QString> cols;
        auto c = query("SELECT name FROM pragma_table_info(?)", {table});
        while (c->next())
            cols.push_back(QString::fromUtf8(c->textValue(0)));
        return cols;
    }
    bool hasIndex(const QString &table, const QString &index) override {
        // The connection's temporary tables (the scratch tables) keep their indexes apart.
        auto c = query("SELECT 1 FROM (SELECT type, tbl_name, name FROM sqlite_master UNION ALL "
                       "SELECT type, tbl_name, name FROM sqlite_temp_master) WHERE type='index' AND "
                       "lower(tbl_name)=lower(?) AND lower(name)=lower(?)",
                       {table, index});
        return c->next();
    }

private:
    sqlite3_stmt *prepareRaw(std::string_view sql) {
        sqlite3_stmt *st = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &st, &tail) != SQLITE_OK)
            fail(db_, sql.substr(0, 200));
        if (!st)
            throw Error("Comando SQL vazio");
        return st;
    }
    sqlite3 *db_;
};

// Opens `name` (a file name, or a "file:" URI with SQLITE_OPEN_URI) and reads its schema once, so that a
// damaged or foreign file is refused here, before anything reads or writes it. Sets `code` to the
// engine's error code on failure.
std::unique_ptr<Connection> openWith(const QByteArray &name, int flags, const QString &shownName, int *code) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        if (code)
            *code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
        std::string msg = db ? describe(db, sqlite3_errmsg(db)) : "SQLite: memória insuficiente";
        sqlite3_close_v2(db);
        throw Error(msg + ": " + QDir::toNativeSeparators(shownName).toStdString());
    }
    std::unique_ptr<Connection> conn = std::make_unique<SqliteConnection>(db);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // LIKE compares letter case as on PostgreSQL. Temporary b-trees (GROUP BY, ORDER BY) stay in SQLite's
    // default store: in memory they made the reports' grouping queries slower and grew with the rows scanned.
    conn->executeScript("PRAGMA case_sensitive_like=ON;");
    try {
        auto check = conn->query("SELECT count(*) FROM sqlite_master");
        check->next();
    } catch (const Error &) {
        if (code)
            *code = sqlite3_errcode(db);
        throw;
    }
    return conn;
}

} // namespace

std::unique_ptr<Connection> openSqlite(const QString &file, bool mustExist) {
    if (mustExist && !QFileInfo::exists(file))
        throw Error("Arquivo de banco de dados não encontrado: " +
                    QDir::toNativeSeparators(file).toStdString());
    const int flags = SQLITE_OPEN_READWRITE | (mustExist ? 0 : SQLITE_OPEN_CREATE);
    return openWith(file.toUtf8(), flags, file, nullptr);
}

std::unique_ptr<Connection> openSqliteReadOnly(const QString &file) {
    if (!QFileInfo::exists(file))
        throw Error("Arquivo de banco de dados não encontrado: " +
                    QDir::toNativeSeparators(file).toStdString());
    int code = SQLITE_OK;
    try {
        return openWith(file.toUtf8(), SQLITE_OPEN_READONLY, file, &code);
    } catch (const Error &) {
        // A database in WAL mode that no program has open (no "-wal", no "-shm" beside it), in a folder this
        // account may not write: SQLite cannot create the shared-memory file every reader of WAL needs. No
        // program has it open now, so it is read as a file that does not change (a writer starting during
        // a report is not seen by it).
        const int primary = code & 0xff;
        if ((primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN) ||
            QFileInfo::exists(file + QStringLiteral("-wal")) ||
            QFileInfo::exists(file + QStringLiteral("-shm")))
            throw;
    }
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "?immutable=1";
    return openWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file, nullptr);
}

} // namespace sql
