#!/usr/bin/env bash
# The payment-forms summary over one year as a whole process, start-up included, against the bare C
# program reading what it needs (the grouping and the first form's movements of the period, on the
# SQLite API) and against the sqlite3 shell running the grouping alone: N alternating rounds (default 21),
# medians and ranges, and the ratios to the bare read.
# Usage: bench/resumo_formas.sh [SHOP_DIR [N]]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-21}
grupos="select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>=? and data<=? group by forma order by forma nulls first"
grupos_shell="select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>='$de' and data<='$ate' group by forma order by forma nulls first"
primeira=$(sqlite3 "$shop" "select quote(forma) from pdv1 where data>='$de' and data<='$ate' group by forma order by forma nulls first limit 1")
detalhe="select * from pdv1 where forma=$primeira and data>=? and data<=? order by rowid"
echo "== lote R de 01/01/$ano a 31/12/$ano; o detalhe da forma $primeira"
alterna "$n" "lote R" "rm -rf loteR && '$prog' lote R --de 01/01/$ano --ate 31/12/$ano --saida loteR" \
  "sqlite3, só o agrupamento" "sqlite3 '$shop' \"$grupos_shell\"" \
  "leitura pura das duas" "'$bare' '$shop' '$de' '$ate' \"$grupos\" \"$detalhe\""
