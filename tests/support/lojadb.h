#pragma once
// A working directory with local.db and the data module `dm` (and `dms`) over an empty shop database of
// the engine: a loja.db beside it for "sqlite", or a fresh schema of the test PostgreSQL server (reached
// through PGOPTIONS' search_path) for "postgres". `shop` is a second connection to the same shop, for
// the fixture's rows and for writes another program makes meanwhile.

#include "data/schema.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/sql/connection.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

struct LojaDb {
    QTemporaryDir dir;
    QString schema;
    std::unique_ptr<sql::Connection> shop;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tdms> dms;

    explicit LojaDb(const QString &engine, bool preview = false) {
        auto local = sql::openSqlite(dir.filePath("local.db"));
        schema::ensureLocalSchema(*local);
        const char *insert =
            "INSERT INTO path (local, dados, preview, ipserver, hostserver, portabanco, banco, "
            "user, pw) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
        if (engine == "postgres") {
            schema = "t_loja_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
            sql::openPostgresFromEnvironment()->executeScript("CREATE SCHEMA " + schema.toStdString());
            qputenv("PGOPTIONS", ("-c search_path=" + schema).toUtf8());
            local->execute(insert, {false, "", preview, "", qEnvironmentVariable("PGHOST"),
                                    qEnvironmentVariable("PGPORT", "5432"),
                                    qEnvironmentVariable("PGDATABASE"), qEnvironmentVariable("PGUSER"), ""});
            shop = sql::openPostgresFromEnvironment();
        } else {
            QDir(dir.path()).mkpath("dados");
            local->execute(insert, {true, "dados", preview, "", "", "", "", "", ""});
            shop = sql::openSqlite(dir.filePath("dados/loja.db"));
        }
        schema::createShopSchema(*shop);
        dm = std::make_unique<Tdm>(dir.path());
        dms = std::make_unique<Tdms>();
    }
    // Installs this shop as the program's `dm` and `dms` (what the windows and computations read).
    void instala() {
        ::dm = dm.get();
        ::dms = dms.get();
    }
    ~LojaDb() {
        if (::dm == dm.get())
            ::dm = nullptr;
        if (::dms == dms.get())
            ::dms = nullptr;
        dms.reset();
        dm.reset();
        shop.reset();
        if (!schema.isEmpty()) {
            qunsetenv("PGOPTIONS");
            try {
                sql::openPostgresFromEnvironment()->executeScript("DROP SCHEMA " + schema.toStdString() +
                                                                  " CASCADE");
            } catch (...) {
            }
        }
    }
};
