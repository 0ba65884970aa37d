#pragma once
// The main data module: the two connections of the program (the shop database, locally in a
// directory or on a server, and local.db in the working directory with the configuration and the
// scratch tables) and the shared table objects of the shop database.

#include "dataset/database.h"
#include "dataset/query.h"
#include "dataset/table.h"

#include <QDir>
#include <QString>

#include <memory>
#include <stdexcept>

// A configuration or connection problem, with one message in Portuguese that names the setting at
// fault (and never the password).
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Tdm {
public:
    // Opens local.db and the shop database as the first row of `path` says; throws ConfigError.
    // Nothing is left half-open: on failure no connection stays.
    explicit Tdm(const QString &workingDirectory = QDir::currentPath());
    ~Tdm();

    // Re-reads `path` (another program may have changed it) and tells whether printing previews.
    bool previsualizar();

    const QString &workingDirectory() const { return workDir_; }
    bool localMode() const { return localMode_; }
    dataset::Database &dbdados() { return *shop_; }
    dataset::Database &dblocal() { return *local_; }

    // Local tables.
    dataset::Table &tblpath() { return *tblpath_; }
    dataset::Table &tblconfigsenhas() { return *tblconfigsenhas_; }
    // The general query of the local database (it empties the scratch tables).
    dataset::Query &qrul() { return *qrul_; }
    // General queries of the shop database, SQL set by the caller.
    dataset::Query &qru() { return *qru_; }
    dataset::Query &qrubusca() { return *qrubusca_; }

    // The table object of a shop table by object name (tblcupom, tblprod...); null when unknown.
    dataset::Table *shopTable(const QString &objectName);

private:
    void openLocal();
    void openShop();
    void createShopObjects();

    QString workDir_;
    bool localMode_ = true;
    std::unique_ptr<dataset::Database> local_;
    std::unique_ptr<dataset::Database> shop_;
    std::unique_ptr<dataset::Table> tblpath_, tblconfigsenhas_;
    std::unique_ptr<dataset::Query> qrul_, qru_, qrubusca_;
    std::vector<std::unique_ptr<dataset::Table>> shopTables_;
};

// The program's data module, made by the entry.
extern Tdm *dm;
