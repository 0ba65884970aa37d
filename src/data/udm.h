#pragma once
// The main data module: the two connections of the program (the shop database, locally in a
// directory or on a server, and local.db in the working directory with the configuration and the
// scratch tables) and the shared table objects of the shop database.

#include "engine/dataset/database.h"
#include "engine/dataset/query.h"
#include "engine/dataset/table.h"
#include "derivedfields.h"
#include "scratchfill.h"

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
    // The shop database, opened for reading only on SQLite: the reports only read it, and an account
    // that may only read the shop's folder runs them.
    dataset::Database &dbdados() { return *shop_; }
    // The connection of the module's one write to the shop (the zero totals): on SQLite a connection of
    // its own that may write, opened on first use; on a server the shop's connection. Throws sql::Error
    // saying so when the account may not write.
    sql::Connection &shopWriter();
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

    // Queries of the shop database; each report sets their SQL before opening them.
    dataset::Query &qrreceitas() { return query("qrreceitas"); }
    dataset::Query &qrlistavenda() { return query("qrlistavenda"); }
    dataset::Query &qrlistaserv() { return query("qrlistaserv"); }
    dataset::Query &qrprodcompras() { return query("qrprodcompras"); }
    dataset::Query &qrresumoformas() { return query("qrresumoformas"); }
    dataset::Query &qrresumonfce() { return query("qrresumonfce"); }
    dataset::Query &qrresumonfe() { return query("qrresumonfe"); }
    dataset::Query &qrmonitoramento() { return query("qrmonitoramento"); }

    // Scratch tables of local.db that the reports empty and fill.
    dataset::Table &tblresumomovprod() { return scratchTable("tblresumomovprod"); }
    dataset::Table &tblrc() { return scratchTable("tblrc"); }
    dataset::Table &tblmovabc() { return scratchTable("tblmovabc"); }
    dataset::Table &tblmovfiscalnf() { return scratchTable("tblmovfiscalnf"); }
    dataset::Table &tblrfiscal() { return scratchTable("tblrfiscal"); }
    dataset::Table &tblcomissao() { return scratchTable("tblcomissao"); }
    dataset::Table &tblmovcomiss() { return scratchTable("tblmovcomiss"); }

    // Any object of the module by name, letter case ignored; null when unknown.
    dataset::DataSet *objeto(const QString &name);

    // Empties a scratch table with its own statement through qrul and reopens it (comissao and movcomis
    // are emptied together, so both reopen), then returns the fill by the key fields.
    scratch::Preenchimento preenche(dataset::Table &tabela, const QStringList &chave);
    // Empties a scratch table as above, without a fill.
    void esvazia(dataset::Table &tabela);

    // Gives a calculated field owned by a report (tblcomissao.percentual_devolucao, qrresumoformas.saldo,
    // qrprodcompras.adicional, tblpdv1.descricao) its text; until then it shows nothing.
    void defineCalculo(const QString &objeto, const QString &campo, dataset::CalcText texto) {
        ganchos_.define(objeto, campo, std::move(texto));
    }

private:
    void openLocal();
    void openShop();
    void createShopObjects();
    // The report queries and scratch tables, and the display rules and derived fields of every object.
    void createReportObjects();
    dataset::Query &query(const char *name);
    dataset::Table &scratchTable(const char *name);

    QString workDir_;
    bool localMode_ = true;
    std::unique_ptr<dataset::Database> local_;
    std::unique_ptr<dataset::Database> shop_;
    QString shopFile_; // the SQLite shop's file
    std::unique_ptr<sql::Connection> shopWriter_;
    std::unique_ptr<dataset::Table> tblpath_, tblconfigsenhas_;
    std::unique_ptr<dataset::Query> qrul_, qru_, qrubusca_;
    std::vector<std::unique_ptr<dataset::Table>> shopTables_;
    std::vector<std::unique_ptr<dataset::Query>> queries_;
    std::vector<std::unique_ptr<dataset::Table>> scratchTables_;
    derivedfields::Ganchos ganchos_;
};

// The program's data module, made by the entry.
extern Tdm *dm;
