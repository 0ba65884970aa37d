#!/usr/bin/env bash
# The ABC curve over one year, as whole processes: lote ABC (C's Apply over the year, the curve built from
# its rows, the curve's grid and listing written) against the bare C program reading the sold-items query
# on the SQLite API (bench_fetch_bare), side by side, three rounds. The peak memory per sold item is the
# batch's peak over the rows the bare read counts.
# Usage: bench/products_abc.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out).
# The shop is copied to a scratch folder first: the batch writes its scratch tables into local.db.
# BUILD names the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
origem=${1:-bench/out}
build=${BUILD:-build}
ano=$(( $(date +%Y) - 1 ))
de="$ano-01-01"
ate="$ano-12-31"
t() { /usr/bin/time -f "   %e s (cpu %U+%S s), pico %M KB" "$@"; }
prog=$(readlink -f "$build/relatorios")
bare=$(readlink -f "$build/bench/bench_fetch_bare")

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/dados"
cp "$origem/local.db" "$dir/"
cp "$origem/dados/loja.db" "$dir/dados/"
shop="$dir/dados/loja.db"

for i in 1 2 3; do
  echo "== rodada $i, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  echo " lote ABC de 01/01/$ano a 31/12/$ano"
  (cd "$dir" && rm -rf loteABC && t "$prog" lote ABC --de "01/01/$ano" --ate "31/12/$ano" --saida loteABC \
    >/dev/null && wc -l < loteABC/dbgridabc.csv | sed 's/^/   produtos: /')
  echo " a consulta dos itens vendidos no programa C puro"
  t "$bare" "$shop" "$de" "$ate"
done
echo "== lote ABC com --pdf (a listagem de todos os produtos)"
(cd "$dir" && rm -rf loteABC && t "$prog" lote ABC --de "01/01/$ano" --ate "31/12/$ano" --saida loteABC --pdf \
  >/dev/null && ls -l loteABC/Tqrabcestoque.pdf | awk '{print "   pdf: " $5 " bytes"}')
