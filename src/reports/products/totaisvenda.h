#pragma once
// The summary band of the product sales listings (analytic and synthetic): "VENDA NOMINAL",
// "DEVOLUÇÕES" and "LÍQUIDO", each with its gross, discounts, net, cost and profit, the texts exactly as
// the window's panel shows them.

#include "vendaprod.h"

#include "engine/report/layout.h"

namespace totaisvenda {

// The band, as wide as the page's bands; its value labels read "0,00" until legendas sets them.
report::Band resumo(double largura);
// Sets the value labels of the band to the panel's texts.
void legendas(report::Layout &layout, const vendaprod::Totais &totais);

} // namespace totaisvenda
