#!/usr/bin/env bash
# Sold items of one year to CSV: the grid export (bench_export_sold: every column of the analytic sales
# grid, computed values included, Windows-1252) against the sqlite3 shell writing the same base query
# as CSV, whole process against whole process, alternating. Usage: bench/export_sold.sh [rounds]
# Needs the demo shop of bench/run.sh (bench/out). BUILD names the build directory (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
build=${BUILD:-build}
shop=bench/out/dados/loja.db
[ -f "$shop" ] || { echo "falta $shop: rode bench/run.sh antes" >&2; exit 2; }
cmake --build "$build" --target bench_export_sold >/dev/null
de=$(date -d '1 year ago' +%F)
ate=$(date +%F)
sql=$(sed -n 's/^ *"\(.*\)"\\\?$/\1/p' bench/sold_items.h | tr -d '\n' | sed "s/>=?/>='$de'/; s/<=?/<='$ate'/")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
t() { /usr/bin/time -f "   %e s (usuário %U s, sistema %S s), pico %M KB" "$@"; }
for r in $(seq "$rounds"); do
  echo "== rodada $r, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  echo " exportação da grade ($de a $ate)"
  t "$build/bench/bench_export_sold" bench/out/dados "$de" "$ate" "$out/grade.csv" 2>&1
  echo " shell sqlite3 -csv"
  t sqlite3 -csv "$shop" "$sql" 2>&1 >"$out/shell.csv"
done
