#!/usr/bin/env bash
# The ABC curve over one year, as whole processes: lote ABC (C's Apply over the year, the curve built from
# its rows, the curve's grid and listing written) against the bare C program reading the sold-items query
# on the SQLite API (bench_fetch_bare), side by side, three rounds. The peak memory per sold item is the
# batch's peak over the rows the bare read counts.
# Usage: bench/products_abc.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out).
# The batch writes its scratch tables into a copy of local.db; the shop is only read.
# BUILD names the build directory (default build).
source "$(dirname "$0")/common.sh" "$@"

for i in 1 2 3; do
  echo "== rodada $i, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  echo " lote ABC de 01/01/$ano a 31/12/$ano"
  (cd "$work" && rm -rf loteABC && t "$prog" lote ABC --de "01/01/$ano" --ate "31/12/$ano" --saida loteABC \
    >/dev/null && wc -l < loteABC/dbgridabc.csv | sed 's/^/   produtos: /')
  echo " a consulta dos itens vendidos no programa C puro"
  t "$bare" "$shop" "$de" "$ate"
done
echo "== lote ABC com --pdf (a listagem de todos os produtos)"
(cd "$work" && rm -rf loteABC && t "$prog" lote ABC --de "01/01/$ano" --ate "31/12/$ano" --saida loteABC --pdf \
  >/dev/null && ls -l loteABC/Tqrabcestoque.pdf | awk '{print "   pdf: " $5 " bytes"}')
