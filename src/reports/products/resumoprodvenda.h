#pragma once
// The synthetic product sales: the items sold in a period summed per product (quantity kept after
// returns, cost, gross value, discounts, net value, profit and profit margin) in the scratch table
// rmovprod, shown in one of ten orders, and the nominal, returns and totals figures of the period.
// rmovprod stays filled after Apply: the ABC curve reads it. It touches no widget.

#include "vendaprod.h"

#include "base/progresso.h"

#include <QString>

class Tdm;

namespace resumoprodvenda {

// The period as typed ("dd/mm/yyyy", both bounds inclusive) and the order to show the rows in.
struct Filtro {
    QString dti, dtf;
    QString ordem = QStringLiteral("qtdemenos"); // an index of rmovprod (see ordens)
};

using vendaprod::Totais;

// The orders of the rows, in the order of the radio group's items: caption (its letter after "&" is
// the accelerator) and the index of rmovprod it selects. Products with equal keys follow the product
// code, ascending.
struct Ordem {
    const char *legenda;
    const char *indice;
};
inline constexpr Ordem ordens[] = {
    {"&A - Mais vendidos ( Qtde )", "qtdemenos"},
    {"&B - Maior venda ( Valor )", "venda"},
    {"&C - Maior lucro", "lucro"},
    {"&D - Maior lucratividade", "margem"},
    {"&E - Menos vendidos", "qtde"},
    {"&F - Menor venda ( Valor )", "menosvenda"},
    {"&G - Menor lucro", "menoslucro"},
    {"&H - Menor Lucratividade", "menosmargem"},
    {"&I - Referência", "ref"},
    {"&J - Descrição", "descricao"},
};

class ResumoProdVenda {
public:
    explicit ResumoProdVenda(Tdm &dm) : dm_(dm) {}

    // Apply: reads the period's sold items once (one step of the progress each), sums in memory the
    // items whose kept quantity reads above 0 per product, writes rmovprod in one go in product code
    // order with its profit and margin, and leaves it in the filter's order on its first row. A date
    // that does not convert throws before anything is touched; a progress that asks to stop leaves
    // rmovprod empty.
    Totais aplica(const Filtro &filtro, Progresso &progresso);

    // Shows rmovprod in the order of an index (one of ordens), from its first row.
    void ordena(const QString &indice);

private:
    Tdm &dm_;
};

} // namespace resumoprodvenda
