#!/usr/bin/env bash
# The analytic product sales over one year, as whole processes: lote B (the sold items into the grid,
# the fifteen totals, DBGridvendas.csv and totais.csv) against the bare C program reading the same
# sold-items query through the SQLite API (bench_fetch_bare with the query as argument), and beside the
# wide read of the sold items with every item column (cupom1.*, bench_fetch_bare's own query).
# Usage: bench/products_b.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
# BUILD names the build directory (default: build). The shop is only read: the batch runs in a scratch
# directory of its own whose dados points at the shop's.
source "$(dirname "$0")/common.sh" "$@"

b="select cupom1.numero,cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.data data_venda,cupom.hora hora_venda,cupom.produtos,cupom.arredondamento,produtos.ref,produtos.descricao,produtos.apagado,produtos.un,produtos.codigo codigo_produto,produtos.custo,produtos.venda venda,cupom.atendente,cupom.vendedor,cupom.codigo codigo_cliente,produtos.marca classe,produtos.codigo_grupo,produtos.linha,produtos.qtde qtde_estoque,funcion.nome nome_vendedor,cliente.nome nome_cliente,produtos.comissao,produtos.barra from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=? order by cupom.data,cupom1.numero,cupom1.item"
devolucoes="select * from cupom14 where ?<>? or 1=1"

for i in 1 2 3; do
  echo "== lote B de 01/01/$ano a 31/12/$ano, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  (cd "$work" && rm -rf loteB && t "$prog" lote B --de "01/01/$ano" --ate "31/12/$ano" --saida loteB \
    && wc -l < loteB/DBGridvendas.csv | sed 's/^/   linhas: /')
  echo "== lote B --sem-csv (só a leitura, os totais e totais.csv)"
  (cd "$work" && rm -rf loteB && t "$prog" lote B --de "01/01/$ano" --ate "31/12/$ano" --saida loteB --sem-csv >/dev/null)
  echo "== a consulta de B no programa C puro"
  t "$bare" "$shop" "$ano-01-01" "$ano-12-31" "$b" "$devolucoes"
  echo "== os itens vendidos com cupom1.* no programa C puro"
  t "$bare" "$shop" "$ano-01-01" "$ano-12-31"
done
