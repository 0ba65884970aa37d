#pragma once
// The product search on tblprod, apart from the dialog's widgets: the order chosen, the preset
// filter, and the search run whenever the search text changes.

#include "engine/dataset/filter.h"

#include <QString>

namespace dataset {
class Table;
}

class ProcuraProduto {
public:
    // The items of "Ordenação", in their order on screen.
    enum Ordem { Descricao, Referencia, Marca };

    explicit ProcuraProduto(dataset::Table &tblprod) : tblprod_(tblprod) {}

    // A preset filter of the product table (none unless a caller sets one): applied on activation and
    // joined before every word search.
    dataset::Filter filtroprod;

    // Closes the table, orders it, sets the preset filter (or none) and reopens it.
    void ativa(Ordem ordem);
    // The table's order follows the item; the search runs again with the text.
    void ordena(Ordem ordem, const QString &texto);
    // Empty text: the preset filter back. A text that begins the order's field of a record within the
    // current filter moves there and nothing else; otherwise the table is filtered to the products
    // having the text's words in one of the searched columns.
    void procura(const QString &texto);

    Ordem ordem() const { return ordem_; }

private:
    void filtroInicial();

    dataset::Table &tblprod_;
    Ordem ordem_ = Descricao;
};
