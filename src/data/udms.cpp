/*
 * Builds a second module of MemTable data sets from fixed field lists, each open from
 * construction. The constructor turns each entry of fieldLists into a set, then applies display
 * rules and calculated fields to it. The resolver it uses finds no object, so the sets never reach
 * the other module. objeto and set find the sets by name, letter case ignored, and esvazia resets
 * one.
 */
#include "udms.h"

#include "displayrules.h"

#include <stdexcept>

// Null until assigned. The destructor resets it only while it still points to this instance.
Tdms *dms = nullptr;

namespace {

using sql::ColumnType;
using Spec = dataset::FieldSpec;

Spec integer(const char *n) {
    return {QString::fromLatin1(n), ColumnType::Integer, 0};
}
Spec real(const char *n) {
    return {QString::fromLatin1(n), ColumnType::Float, 0};
}
Spec text(const char *n, int size) {
    return {QString::fromLatin1(n), ColumnType::Text, size};
}
Spec date(const char *n) {
    return {QString::fromLatin1(n), ColumnType::Date, 0};
}
Spec boolean(const char *n) {
    return {QString::fromLatin1(n), ColumnType::Boolean, 0};
}

// Returned by value so the constructor can move each field list into its set.
std::vector<std::pair<const char *, std::vector<Spec>>> fieldLists() {
    return {
        {"tblprevisao",
         {integer("codigo"), text("ref", 20), text("barra", 20), text("descricao", 60), text("un", 2),
          text("marca", 30), text("grupo", 40), real("estoque"), real("custo"), real("venda"),
          real("qtde_vendida"), real("qtde_venda_diaria"), real("qtde_previsao_para_dias"),
          real("para_quantos_dias_comprar"), real("qtde_para_comprar"), date("dti"), date("dtf"),
          boolean("apagado")}},
        {"tblresumomo",
         {integer("codigo"), text("descricao", 80), text("un", 2), real("valor"), real("qtde"),
          real("tempo")}},
        {"tblresumomoexecutor",
         {integer("codigo"), text("nome", 40), real("qtde"), real("valor"), real("tempo")}},
        {"tblresumoconferente", {integer("codigo"), text("nome", 40), real("total"), real("qtde")}},
    };
}

} // namespace

Tdms::Tdms() {
    // No lookup of these sets reaches another module.
    const derivedfields::Resolver none = [](const QString &) { return nullptr; };
    for (auto &[name, specs] : fieldLists()) {
        auto s = std::make_unique<dataset::MemTable>(QString::fromLatin1(name), std::move(specs));
        displayrules::aplica(*s);
        // Only calculated fields are added, and no lookups. Their texts come from ganchos_, the
        // module's own store.
        derivedfields::adicionaCalculados(*s, none, ganchos_);
        // Opened here, so every set is open before any report uses it.
        s->open();
        sets_.push_back(std::move(s));
    }
}

Tdms::~Tdms() {
    if (dms == this)
        dms = nullptr;
}

dataset::MemTable *Tdms::objeto(const QString &name) {
    for (auto &s : sets_)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

// Unlike objeto, which returns null, an unknown name here is a logic_error.
dataset::MemTable &Tdms::set(const char *name) {
    if (dataset::MemTable *s = objeto(QString::fromLatin1(name)))
        return *s;
    throw std::logic_error(std::string("Conjunto desconhecido: ") + name);
}

// Closed, reopened, and then emptyRows is called, so the set ends up open whatever its state
// before.
void Tdms::esvazia(dataset::MemTable &set) {
    set.close();
    set.open();
    set.emptyRows();
}
