#!/usr/bin/env bash
# The synthetic product sales over one year, as whole processes: lote C against the bare C program
# reading the sold-items query on the SQLite API (bench_fetch_bare), side by side, three rounds.
# The bare program runs the analytic report's query (every column) and, as a second reference, the
# narrower query C itself reads (the columns its sums need, and the count of the progress bar).
# Usage: bench/products_c.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out;
# lote C writes its scratch table into SHOP_DIR/local.db). BUILD names the build directory (default build).
source "$(dirname "$0")/common.sh" "$@"

juncao="from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?"
c_conta="select count(*) $juncao"
c_itens="select cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.produtos,cupom.arredondamento,produtos.custo,produtos.ref,produtos.descricao,produtos.un,produtos.marca,produtos.linha,produtos.qtde,produtos.apagado $juncao"

for i in 1 2 3; do
  echo "== rodada $i, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  echo " lote C de 01/01/$ano a 31/12/$ano"
  (cd "$work" && rm -rf loteC && t "$prog" lote C --de "01/01/$ano" --ate "31/12/$ano" --saida loteC \
    && wc -l < loteC/dbgridprodr.csv | sed 's/^/   produtos: /')
  echo " a consulta dos itens vendidos no programa C puro"
  t "$bare" "$shop" "$de" "$ate"
  echo " as consultas de C (contagem e colunas das somas) no programa C puro"
  t "$bare" "$shop" "$de" "$ate" "$c_conta" "$c_itens"
done
