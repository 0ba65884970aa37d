#!/usr/bin/env bash
# The realized revenues window's first activation offscreen on the current month, each in a new process
# (bench_receitas_ativacao 1: the window created, shown, its month listed and painted), N processes in a
# row, with the load average; the processor time covers the read-ahead thread too.
# Usage: bench/ativacao.sh [SHOP_DIR [N]]   (default bench/out, 11 processes). BUILD names the build directory.
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-11}
ativacao=$(readlink -f "$build/bench/bench_receitas_ativacao")
echo "== janela A: primeira ativação no mês corrente, carga $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < n; i++)); do
  (cd "$work" && "$ativacao" 1 2>/dev/null | sed -n 's/.*; \([0-9.]*\) ms, processador \([0-9.]*\) ms/\1 \2/p')
done > "$work/ativacoes"
mediana() { sort -n | awk '{ v[NR] = $1 } END {
  printf "mediana %.1f ms (%.1f a %.1f)", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'; }
echo "   $(wc -l < "$work/ativacoes") processos: processador $(cut -d' ' -f2 "$work/ativacoes" | mediana);" \
  "decorrido $(cut -d' ' -f1 "$work/ativacoes" | mediana)"
echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
