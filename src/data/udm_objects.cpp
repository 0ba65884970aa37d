// The report objects of the main data module: the queries whose SQL the reports set, the scratch
// tables of local.db, and the display rules and derived fields of every object.
#include "displayrules.h"
#include "fieldtypes.h"
#include "indexorders.h"
#include "objectquery.h"
#include "schema.h"
#include "udm.h"

#include <stdexcept>

namespace {

// Each name becomes an ObjectQuery on the shop connection. The accessors in udm.h find them by
// these names, so dropping a name here makes its accessor throw logic_error.
const char *const reportQueries[] = {"qrreceitas",     "qrlistavenda", "qrlistaserv", "qrprodcompras",
                                     "qrresumoformas", "qrresumonfce", "qrresumonfe", "qrmonitoramento"};

struct ScratchObject {
    const char *object;
    const char *table;
};
// The table names are the keys of scratch::comandoEsvazia. A table added here without a statement
// there makes esvazia throw invalid_argument.
const ScratchObject scratchObjects[] = {
    {"tblresumomovprod", "rmovprod"},  {"tblrc", "resumoc"},      {"tblmovabc", "movabc"},
    {"tblmovfiscalnf", "movfiscalnf"}, {"tblrfiscal", "rfiscal"}, {"tblcomissao", "comissao"},
    {"tblmovcomiss", "movcomis"},
};

bool sameName(const QString &a, const char *b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void Tdm::createReportObjects() {
    for (const char *name : reportQueries) {
        auto q = std::make_unique<ObjectQuery>(QString::fromLatin1(name), *shop_);
        fieldtypes::declaraConsulta(*q);
        queries_.push_back(std::move(q));
    }
    for (const auto &o : scratchObjects) {
        auto t = std::make_unique<dataset::Table>(QString::fromLatin1(o.object), *local_,
                                                  QString::fromLatin1(o.table));
        // Indexes come from the local table definitions. Unlike the shop tables, no field types
        // are declared here.
        addIndexes(*t, schema::findLocalTable(o.table));
        scratchTables_.push_back(std::move(t));
    }
    // Every object exists before any lookup names its source.
    const derivedfields::Resolver resolve = [this](const QString &name) { return objeto(name); };
    // Every object gets the same three steps in this order: display rules, lookups, then
    // calculated fields. The calculated fields receive ganchos_, the same store that defineCalculo
    // writes into.
    auto design = [&](dataset::DataSet &ds) {
        displayrules::aplica(ds);
        derivedfields::adicionaLookups(ds, resolve);
        derivedfields::adicionaCalculados(ds, resolve, ganchos_);
    };
    // tblpath, tblconfigsenhas, qrul, qru and qrubusca get no design step, though objeto can still
    // resolve them as lookup sources.
    for (auto &t : shopTables_)
        design(*t);
    for (auto &q : queries_)
        design(*q);
    for (auto &t : scratchTables_)
        design(*t);
}

dataset::Query &Tdm::query(const char *name) {
    for (auto &q : queries_)
        if (sameName(q->name(), name))
            return *q;
    // An unknown name is a programming error rather than a configuration problem, so it throws
    // logic_error and not ConfigError.
    throw std::logic_error(std::string("Consulta desconhecida: ") + name);
}

dataset::Table &Tdm::scratchTable(const char *name) {
    for (auto &t : scratchTables_)
        if (sameName(t->name(), name))
            return *t;
    throw std::logic_error(std::string("Tabela local desconhecida: ") + name);
}

// Searches shop tables, then report queries, then scratch tables, then the general objects. The
// first match wins, so a name used in two groups resolves to the earlier group.
dataset::DataSet *Tdm::objeto(const QString &name) {
    if (dataset::Table *t = shopTable(name))
        return t;
    for (auto &q : queries_)
        if (q->name().compare(name, Qt::CaseInsensitive) == 0)
            return q.get();
    for (auto &t : scratchTables_)
        if (t->name().compare(name, Qt::CaseInsensitive) == 0)
            return t.get();
    dataset::DataSet *const general[] = {tblpath_.get(), tblconfigsenhas_.get(), qrul_.get(), qru_.get(),
                                         qrubusca_.get()};
    // Null members are skipped.
    for (dataset::DataSet *ds : general)
        if (ds && ds->name().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

void Tdm::esvazia(dataset::Table &tabela) {
    std::vector<dataset::Table *> tabelas{&tabela};
    // One statement empties both commission tables: both objects must show it.
    if (&tabela == &tblcomissao())
        tabelas.push_back(&tblmovcomiss());
    else if (&tabela == &tblmovcomiss())
        tabelas.push_back(&tblcomissao());
    scratch::esvazia(*qrul_, tabelas);
}

scratch::Preenchimento Tdm::preenche(dataset::Table &tabela, const QStringList &chave) {
    esvazia(tabela);
    // The returned fill refers to the module's own table object, so it stays valid as long as this
    // Tdm.
    return scratch::Preenchimento(tabela, chave);
}
