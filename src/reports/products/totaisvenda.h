#pragma once
// The summary band of the product sales listings (analytic and synthetic): "VENDA NOMINAL",
// "DEVOLUÇÕES" and "LÍQUIDO", each with its gross, discounts, net, cost and profit, the texts exactly as
// the window's panel shows them.

#include "vendaprod.h"

#include "output/pageframe.h"

namespace totaisvenda {

// The band's totals, as wide as a landscape page's bands, with the panel's texts as their values.
pageframe::Summary resumo(const vendaprod::Totais &totais);

} // namespace totaisvenda
