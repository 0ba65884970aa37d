#!/usr/bin/env bash
# The stock forecast over one year, as whole processes: lote P against the bare C program reading the
# sold-items query on the SQLite API (bench_fetch_bare: first the analytic sales query it knows, then the
# forecast's own query in sale order with the returns it reads), three rounds.
# Usage: bench/stock.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out; lote P
# writes its files into SHOP_DIR/loteP). BUILD names the build directory (default: build).
source "$(dirname "$0")/common.sh" "$@"

p_itens="select cupom1.codigo,cupom.data,cupom1.qtde,cupom1.item,produtos.qtde,produtos.venda,produtos.custo,produtos.apagado,produtos.ref,produtos.barra,produtos.descricao,produtos.un,produtos.marca,produtos.linha from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=? order by cupom.data,cupom.hora nulls first,cupom.numero,cupom1.item"
p_devolucoes="select item,qtde_devolvida from cupom14 where item is not null and ?<=? order by rowid"

for i in 1 2 3; do
  echo "== rodada $i, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  echo " lote P de 01/01/$ano a 31/12/$ano"
  (cd "$work" && rm -rf loteP && t "$prog" lote P --de "01/01/$ano" --ate "31/12/$ano" --edtqtde_dias_comprar 30 \
    --saida loteP && wc -l < loteP/dbgridprevisao.csv | sed 's/^/   linhas: /')
  echo " consulta de itens vendidos (analítico) no programa C puro"
  t "$bare" "$shop" "$de" "$ate"
  echo " consultas da previsão no programa C puro"
  t "$bare" "$shop" "$de" "$ate" "$p_devolucoes" "$p_itens"
done
