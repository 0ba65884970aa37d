#pragma once
// The two printed lists of the sales commission, on the shared page frame: the seller summary
// (Tqrresumocomissaovendedor, over `comissao`, with the window's totals) and the products of one seller
// (Tqrresumocomissao, over `movcomis` as filtered for the seller on which `comissao` stands, with that
// seller's figures).

#include "comissao.h"

#include "engine/report/layout.h"

class Tdm;

namespace comissao {

// The period as the date edits show it; the totals exactly as the total edits show them.
report::Layout listagemVendedores(Tdm &dm, const Totais &totais);
report::Layout listagemProdutos(Tdm &dm, const QString &dti, const QString &dtf);

} // namespace comissao
