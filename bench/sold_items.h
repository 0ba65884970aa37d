/* The sold-items query of the analytic sales report (one row per item of a non-cancelled receipt in
   a period), as the benchmarks run it, in C and C++: "?" for the two dates. */
#pragma once
#define SOLD_ITEMS_SQL                                                                                            \
    "select cupom1.*,cupom.data data_venda,cupom.hora hora_venda,cupom.produtos,cupom.arredondamento,"            \
    "produtos.ref,produtos.descricao,produtos.apagado,produtos.un,produtos.codigo codigo_produto,produtos.custo," \
    "produtos.venda venda,cupom.atendente,cupom.vendedor,cupom.codigo codigo_cliente,produtos.marca classe,"      \
    "produtos.codigo_grupo,produtos.linha,produtos.qtde qtde_estoque,funcion.nome nome_vendedor,"                 \
    "cliente.nome nome_cliente,produtos.comissao,produtos.barra from cupom1,cupom,produtos,funcion,cliente "      \
    "where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true "         \
    "and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?"
