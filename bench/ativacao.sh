#!/usr/bin/env bash
# Each report window's first activation offscreen, as opened from the main menu on the current month
# (bench_ativacao LETRA: the menu up first, then the window created, shown, its activation steps run and
# painted), N processes per letter taken in turn, so that every letter meets the same moments of a shared
# machine; with the load average. The processor time covers the read-ahead thread too.
# Usage: bench/ativacao.sh [SHOP_DIR [N [LETRAS]]]   (default bench/out, 5 processes, every letter).
# BUILD names the build directory.
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-5}
letras=${3:-A B C D E F G M P Q R S T}
ativacao=$(readlink -f "$build/bench/bench_ativacao")
echo "== primeira ativação de cada janela a partir do menu, mês corrente; carga $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < n; i++)); do
  for l in $letras; do
    (cd "$work" && "$ativacao" "$l" 2>/dev/null |
      sed -n "s/.*primeira abertura \([0-9.]*\) ms, processador \([0-9.]*\) ms/$l \1 \2/p")
  done
done > "$work/ativacoes"
for l in $letras; do
  awk -v l="$l" '$1 == l { e[++n] = $2; c[n] = $3 }
    function ordena(v, n,   i, j, x) {
      for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j > 0 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
    }
    function mediana(v, n) { return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
    END {
      if (!n) { printf "   %s: falhou\n", l; exit }
      ordena(e, n); ordena(c, n)
      printf "   %s: %d processos, processador %.1f ms (%.1f a %.1f), decorrido %.1f ms (%.1f a %.1f)\n",
        l, n, mediana(c, n), c[1], c[n], mediana(e, n), e[1], e[n]
    }' "$work/ativacoes"
done
echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
