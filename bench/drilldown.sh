#!/usr/bin/env bash
# The drill-down from a product to its sales over one year: the most sold product of last year (by
# quantity, over the items the reports list), then `lote B --produto N` for that year as a whole process
# (the product's items, the fifteen totals and the product line, DBGridvendas.csv and totais.csv), beside
# lote B of the whole year; and the window itself opened on it (bench_drilldown: made, applied, shown).
# Usage: bench/drilldown.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
# BUILD names the build directory (default: build). The shop is only read.
source "$(dirname "$0")/common.sh" "$@"

produto=$(sqlite3 -readonly "$shop" "select cupom1.codigo from cupom1,cupom,produtos,funcion,cliente
  where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not 1
  and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>='$de' and cupom.data<='$ate'
  group by cupom1.codigo order by sum(cupom1.qtde) desc, cupom1.codigo limit 1")
echo "== o produto mais vendido de $ano: $produto"
echo "== o plano da consulta limitada ao produto"
sqlite3 -readonly "$shop" "explain query plan select cupom1.numero from cupom1,cupom,produtos,funcion,cliente
  where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not 1
  and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>='$de' and cupom.data<='$ate'
  and cupom1.codigo=$produto order by cupom.data,cupom1.numero,cupom1.item" | sed 's/^/   /'

alterna 5 "lote B --produto $produto" \
  "$prog lote B --de 01/01/$ano --ate 31/12/$ano --produto $produto --saida loteBp" \
  "lote B (o ano inteiro)" "$prog lote B --de 01/01/$ano --ate 31/12/$ano --saida loteB"
(cd "$work" && "$prog" lote B --de "01/01/$ano" --ate "31/12/$ano" --produto "$produto" --saida loteBp >/dev/null &&
  echo "   itens do produto: $(($(wc -l < loteBp/DBGridvendas.csv) - 1))" &&
  grep _produto loteBp/totais.csv | tr -d '\r' | sed 's/^/   /')

echo "== a janela aberta no produto (bench_drilldown), carga $(cut -d' ' -f1-3 /proc/loadavg)"
(cd "$work" && "$(readlink -f "$build/bench/bench_drilldown")" "01/01/$ano" "31/12/$ano" "$produto" 6)
echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
