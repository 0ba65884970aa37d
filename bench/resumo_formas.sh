#!/usr/bin/env bash
# The payment-forms summary over one year as a whole process, start-up included, against the sqlite3
# shell running its grouping query alone: N alternating runs of each (default 31), wall clock in ms,
# sorted, with the medians and the best runs. Short runs on a shared machine vary: alternating and
# taking medians keeps both sides under the same conditions.
# Usage: bench/resumo_formas.sh [SHOP_DIR [N]]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-31}
q="select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>='$de' and data<='$ate' group by forma"
ms() { local t0; t0=$(date +%s%N); "$@" >/dev/null 2>&1; echo $((($(date +%s%N) - t0) / 1000000)); }
lote=() shell=()
echo "carga no início: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < n; i++)); do
  rm -rf "$work/loteR"
  lote+=("$(cd "$work" && ms "$prog" lote R --de "01/01/$ano" --ate "31/12/$ano" --saida loteR)")
  shell+=("$(ms sqlite3 "$shop" "$q")")
done
echo "carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
resume() {
  sort -n | awk -v name="$1" '{v[NR] = $1} END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%-8s mediana %6.1f ms, melhor %4d ms (", name, m, v[1]
    for (i = 1; i <= NR; i++) printf "%s%d", (i > 1 ? " " : ""), v[i]
    print ")"
  }'
}
printf '%s\n' "${lote[@]}" | resume "lote R"
printf '%s\n' "${shell[@]}" | resume "sqlite3"
