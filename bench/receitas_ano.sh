#!/usr/bin/env bash
# The realized revenues over one year as a whole process, start-up included: lote A (its grids and totals
# to CSV) against the sqlite3 shell writing the list's and the totals' statements to CSV, alternating.
# Usage: bench/receitas_ano.sh [SHOP_DIR [N]]   (SHOP_DIR holds local.db and dados/loja.db; default
# bench/out; N rounds, default 11). BUILD names the build directory (default build).
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-11}
origem="FROM cupom LEFT JOIN cupom8 ON cupom8.numero = cupom.numero WHERE cupom.data >= '$de' AND cupom.data <= '$ate'"
lista="SELECT cupom.*, cupom8.Conferencia_Aprovada, cupom8.Conferente, cupom8.data_conferencia, cupom8.hora_conferencia, cupom8.data_prevenda, cupom8.hora_prevenda $origem ORDER BY cupom.numero;"
somas="SELECT sum(cupom.produtos), sum(cupom.servicos), sum(cupom.desconto), sum(cupom.arredondamento), sum(cupom.encargos), sum(cupom.despesas), sum(cupom.total), sum(CASE WHEN cupom.estornado IS TRUE THEN cupom.total END), count(CASE WHEN cupom.estornado IS TRUE THEN 1 END) $origem;"
echo "== lote A de 01/01/$ano a 31/12/$ano contra o shell sqlite3 -csv com as duas consultas"
alterna "$n" "lote A" "rm -rf loteA && '$prog' lote A --de 01/01/$ano --ate 31/12/$ano --saida loteA" \
  "sqlite3 -csv" "sqlite3 -csv -header '$shop' \"$lista\" \"$somas\" > shell.csv"
