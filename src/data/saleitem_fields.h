#pragma once
// The sale item values as calculated fields of the two sets that show them.

#include "engine/dataset/dataset.h"

namespace saleitem {

// tblcupom1: totalliquido, valor_liquido_unitario, vl_arredondamento, percentual_desconto_geral, reading
// the receipt values at the current record of `tblcupom` (the receipt whose items the set shows).
void adicionaCamposCupom1(dataset::DataSet &tblcupom1, const dataset::DataSet &tblcupom);
// qrlistavenda: vl_desconto_geral, valor_liquido_total, valor_liquido_unitario, saldo_venda, total_custo,
// lucro.
void adicionaCamposListaVenda(dataset::DataSet &qrlistavenda);

} // namespace saleitem
