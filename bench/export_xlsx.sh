#!/usr/bin/env bash
# Sold items of one year: the grid export to an Excel workbook against the same export to CSV (every
# column of the analytic sales grid, computed values included), process against process, alternating.
# Prints each run, then the time ratio XLSX/CSV (best export time of each) and the largest peak memory
# above the grid's own. Targets: ratio at most 4, memory at most 50 MB above the grid.
# Usage: bench/export_xlsx.sh [rounds]
#   SHOP: the folder holding loja.db (default bench/out/dados, the demo shop of bench/run.sh);
#   BUILD: the build directory (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
build=${BUILD:-build}
shop=${SHOP:-bench/out/dados}
[ -f "$shop/loja.db" ] || { echo "falta $shop/loja.db: rode bench/run.sh antes, ou diga SHOP" >&2; exit 2; }
cmake --build "$build" --target bench_export_sold >/dev/null
de=$(date -d '1 year ago' +%F)
ate=$(date +%F)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for r in $(seq "$rounds"); do
  echo "== rodada $r, carga $(cut -d' ' -f1-3 /proc/loadavg)"
  for format in csv xlsx; do
    line=$("$build/bench/bench_export_sold" "$shop" "$de" "$ate" "$out/grade.$format" "$format")
    echo " $format: $line, $(( $(stat -c %s "$out/grade.$format") / 1024 )) KB"
    echo "$line" >> "$out/$format.log"
  done
done
# The best of the rounds, elapsed and CPU (the CPU time is steadier on a busy machine).
best() { sed -n "s/.*exportação \([0-9.]*\) s (CPU \([0-9.]*\) s).*/\\$2/p" "$out/$1.log" | sort -g | head -1; }
above=$(sed -n 's/.*(+\([0-9]*\) KB).*/\1/p' "$out/xlsx.log" | sort -g | tail -1)
awk -v c="$(best csv 1)" -v x="$(best xlsx 1)" -v cc="$(best csv 2)" -v xc="$(best xlsx 2)" -v m="$above" 'BEGIN {
  printf "== XLSX/CSV: %.2f s / %.2f s = %.2fx; CPU %.2f s / %.2f s = %.2fx (meta: até 4x)\n", x, c, x / c, xc, cc, xc / cc
  printf "== memória acima da grade na exportação XLSX: %.1f MB (meta: até 50 MB)\n", m / 1024 }'
