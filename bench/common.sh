# What the batch benchmarks share; sourced by each with its arguments: [SHOP_DIR] (holds local.db and
# dados/loja.db; default bench/out). BUILD names the build directory (default: build).
# Gives: ano, de, ate (last year), t (time a command), prog, bare, shop, and work: a scratch folder with
# a copy of the shop's local.db (where the reports write their scratch tables) and its dados linked, so
# the shop itself is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
origem=$(readlink -f "${1:-bench/out}")
shop="$origem/dados/loja.db"
ano=$(( $(date +%Y) - 1 ))
de="$ano-01-01"
ate="$ano-12-31"
t() { /usr/bin/time -f "   %e s (cpu %U+%S s), pico %M KB" "$@"; }
prog=$(readlink -f "$build/relatorios")
bare=$(readlink -f "$build/bench/bench_fetch_bare")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$origem/local.db" "$work/local.db"
ln -s "$origem/dados" "$work/dados"
