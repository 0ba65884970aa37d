#pragma once
// A product's figures over its sold items as the synthetic sales sum its row: the quantity kept after
// returns, its cost and gross value, the items' general discounts and net values, and the profit. The
// synthetic sales keep one per product; the analytic sales limited to one product sum its rows with the
// same rule, so the two show the same figures. It touches no widget.

#include "data/saleitem.h"

namespace resumoprodvenda {

struct SomaProduto {
    // The running sums, each carried at two decimals as the table shows it.
    double qtde = 0, custo = 0, venda = 0, desconto = 0, liquido = 0;

    // The item's kept quantity as shown: sold less returned, at two decimals. An item whose kept quantity
    // does not read above 0 (returned whole, or more) counts nowhere.
    static double saldo(const saleitem::Linha &l);
    // Adds an item whose kept quantity reads above 0; `exibido` is the item as the panel's sums added it.
    // The quantity, cost and gross value follow the quantity kept; the discount and the net value are the
    // whole line's.
    void soma(const saleitem::Linha &l, double saldo, const saleitem::Exibido &exibido);

    // The net value less the cost, as shown.
    double lucro() const;
    // The profit over a positive net value, in percent; 0 without one.
    double margem() const;
};

} // namespace resumoprodvenda
