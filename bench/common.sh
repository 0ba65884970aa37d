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

# alterna N NOME 'COMANDO' [NOME 'COMANDO']...: N rounds, each running every command once in turn (with
# bash, in $work, output discarded), so that all of them meet the same moments of a shared machine. Prints
# the load average at the start and at the end, then per command the median and range of the elapsed and
# of the processor seconds (user + system, the steadier figure on a loaded machine) and the largest peak;
# the last command is the reference, and the others' medians are also given as a ratio to it.
alterna() {
  local n=$1
  shift
  local -a nomes=() comandos=()
  while (($# >= 2)); do
    nomes+=("$1")
    comandos+=("$2")
    shift 2
  done
  local medidas k i
  medidas=$(mktemp -d -p "$work")
  echo "   carga no início: $(cut -d' ' -f1-3 /proc/loadavg)"
  for ((i = 0; i < n; i++)); do
    for k in "${!comandos[@]}"; do
      (cd "$work" && /usr/bin/time -f "%e %U %S %M" -a -o "$medidas/$k" bash -c "${comandos[$k]}" \
        >/dev/null 2>&1) || echo "   falhou: ${nomes[$k]}"
    done
  done
  echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
  local ultimo=$((${#comandos[@]} - 1))
  for k in "${!comandos[@]}"; do
    local arquivos=("$medidas/$k") eref=
    [[ $k != "$ultimo" ]] && arquivos=("$medidas/$ultimo" "$medidas/$k") && eref=1
    awk -v nome="${nomes[$k]}" -v ref="$medidas/$ultimo" -v eref="$eref" '
      function mediana(v, n) { return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
      function ordena(v, n,   i, j, x) {
        for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j > 0 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
      }
      FILENAME == ref && eref { re[++rn] = $1; rc[rn] = $2 + $3; next }
      FILENAME != ref || !eref { e[++n] = $1; c[n] = $2 + $3; if ($4 > pico) pico = $4 }
      END {
        ordena(e, n); ordena(c, n)
        printf "   %-28s %d vezes: %.3f s (%.3f a %.3f), processador %.3f s (%.3f a %.3f), pico %.1f MB",
          nome, n, mediana(e, n), e[1], e[n], mediana(c, n), c[1], c[n], pico / 1024
        if (eref) { ordena(re, rn); ordena(rc, rn)
          printf "; %.2fx decorrido, %.2fx processador", mediana(e, n) / mediana(re, rn), mediana(c, n) / mediana(rc, rn) }
        printf "\n"
      }' "${arquivos[@]}"
  done
  rm -rf "$medidas"
}
