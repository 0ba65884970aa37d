#pragma once
// The derived fields the data modules' objects add to their rows: lookups into other objects and
// calculated texts, found by the object's name. Calculated fields that belong to one report are
// declared here empty; the report gives them their text through Ganchos::define.

#include "engine/dataset/dataset.h"

#include <QHash>

#include <functional>
#include <memory>

namespace derivedfields {

// The object of a data module by name (letter case ignored); null when unknown.
using Resolver = std::function<dataset::DataSet *(const QString &)>;

// Texts of the synthetic sales rows (tblresumomovprod), every empty value read as 0.
// Markup over cost; no text at all when the net value does not exceed the cost.
QString margem(double custo, double liquido);
QString vlComissao(double comissao, double liquido);
// The ICMS rate, or the words of the special codes 97, 98, 99 and 0.
QString descaicms(bool vazio, double aicms);

// Calculated fields whose text a report gives.
class Ganchos {
public:
    // Declares the hooked fields of the set's object on it (empty text until a report defines it).
    void declara(dataset::DataSet &ds);
    // Gives a hooked field its text; throws std::invalid_argument for a field that is not hooked.
    void define(const QString &objeto, const QString &campo, dataset::CalcText texto);

private:
    QHash<QString, std::shared_ptr<dataset::CalcText>> slots_; // "objeto.campo" in lower case
};

// Adds the lookup fields of the set's object; their sources come from the resolver.
void adicionaLookups(dataset::DataSet &ds, const Resolver &objeto);
// Adds the calculated fields of the set's object: those with a rule here, the sale item values,
// the ones that always show nothing, and the hooks of the report-owned ones.
void adicionaCalculados(dataset::DataSet &ds, const Resolver &objeto, Ganchos &ganchos);

} // namespace derivedfields
