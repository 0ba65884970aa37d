#pragma once
// The inventories: the stock records (`estoque`: counts, entries and exits) of a period through dm's
// tblinventario, optionally of one attendant, of one product, or of the products whose description,
// brand or line begin with given texts. The window, the batch mode and the tests drive it; it touches no
// widget and writes nothing.

#include "engine/dataset/filter.h"

#include <QString>

class Tdm;

namespace inventario {

// The controls' texts as typed: the period ("dd/mm/yyyy", both bounds inclusive), the attendant's code,
// the product's code (when given, the three prefixes do not count) and the prefixes of the product's
// description, brand and line (empty: any).
struct Filtro {
    QString dti, dtf, atendente, produto, descricao, classe, linha;
};

// The filter on tblinventario: the period and the codes on the record's own columns, the prefixes on
// the values its lookup fields take from the product register. An attendant or product code that is no
// whole number is refused (FiltroRecusado); a date that is no date throws.
dataset::Filter filtroDe(const Filtro &filtro);

class Inventario {
public:
    explicit Inventario(Tdm &dm) : dm_(dm) {}

    // Apply: tblinventario closed, filtered and opened again, in its key order.
    void aplica(const Filtro &filtro);

private:
    Tdm &dm_;
};

} // namespace inventario
