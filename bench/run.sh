#!/usr/bin/env bash
# Benchmarks, as whole processes, side by side in one run. Usage: bench/run.sh [receipts]
# Creates (once) a demo shop of 200 000 receipts in bench/out and fetches one year of sold items:
#   the engine into a data set, a bare C program over the SQLite API (the physical limit), and the
#   sqlite3 shell writing to /dev/null; the same items exported to CSV with every grid column against
#   the shell's CSV (bench/export_sold.sh), and as an Excel workbook against that CSV (bench/export_xlsx.sh);
#   then the engine on PostgreSQL (streaming).
# Each line: elapsed seconds and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
receipts=${1:-200000}
cmake --build build --target relatorios bench_fetch_engine bench_fetch_bare bench_load_postgres \
  bench_ativacao bench_report_pdf >/dev/null
out=bench/out
mkdir -p "$out"
shop="$out/dados/loja.db"
if [ ! -f "$shop" ] || [ "$(cat "$out/receitas" 2>/dev/null)" != "$receipts" ]; then
  echo "== criando a loja de demonstração ($receipts receitas)"
  (cd "$out" && /usr/bin/time -f "   %e s, pico %M KB" ../../build/relatorios demo --receitas "$receipts" --substituir)
  echo "$receipts" > "$out/receitas"
fi
de=$(date -d '1 year ago' +%F)
ate=$(date +%F)
sql=$(sed -n 's/^ *"\(.*\)"\\\?$/\1/p' bench/sold_items.h | tr -d '\n' | sed "s/>=?/>='$de'/; s/<=?/<='$ate'/")
t() { /usr/bin/time -f "   %e s, pico %M KB" "$@"; }

echo "== vendas de um ano ($de a $ate): motor (SQLite)"
t build/bench/bench_fetch_engine sqlite "$shop" "$de" "$ate"
echo "== programa C puro na API do SQLite"
t build/bench/bench_fetch_bare "$shop" "$de" "$ate"
echo "== shell sqlite3 para /dev/null"
t sqlite3 "$shop" "$sql" > /dev/null
echo "== as mesmas vendas em CSV: exportação da grade contra o shell sqlite3 -csv"
bench/export_sold.sh 1
echo "== as mesmas vendas em planilha do Excel contra o CSV da grade"
bench/export_xlsx.sh 1

echo "== PostgreSQL: carga e leitura pelo motor (streaming)"
pg_virtualenv -t -o fsync=off -o shared_buffers=256MB -- bash -c "
  /usr/bin/time -f '   carga: %e s' build/bench/bench_load_postgres $receipts >/dev/null
  /usr/bin/time -f '   %e s, pico %M KB' build/bench/bench_fetch_engine postgres '$de' '$ate'
" 2>&1 | grep -v '^$' | grep -E '^ |linhas' || true

# Realized revenues (menu A): the batch over last calendar year, as a whole process, and the window's first
# activation on the current month (median of five, window created to list shown).
ano=$(( $(date +%Y) - 1 ))
echo "== lote A de 01/01/$ano a 31/12/$ano (processo inteiro)"
(cd "$out" && rm -rf loteA && t ../../build/relatorios lote A --de "01/01/$ano" --ate "31/12/$ano" --saida loteA \
  && wc -l < loteA/dbgridcupom.csv | sed 's/^/   linhas: /')
# The listing of every receipt printed to PDF, against the same run without it: pages are streamed, so the
# PDF adds about nothing to the peak (bench/RESULTS.md has the figures at 400 000 receipts).
echo "== lote A de todas as datas, sem e com --pdf (processo inteiro)"
(cd "$out" && rm -rf loteT && t ../../build/relatorios lote A --de 01/01/2000 --ate 31/12/2099 --saida loteT \
  && rm -rf loteT && t ../../build/relatorios lote A --de 01/01/2000 --ate 31/12/2099 --saida loteT --pdf \
  && pdfinfo loteT/Tqrlistareceitas.pdf | sed -n 's/^Pages: */   páginas: /p')
echo "== janela A: primeira ativação no mês corrente"
(cd "$out" && ../../build/bench/bench_ativacao A 5)

# Payment-forms summary (menu R): the batch over last calendar year as a whole process, start-up included,
# against the sqlite3 shell running the grouping query alone; then the PDF of a 10 000-row listing.
echo "== lote R de 01/01/$ano a 31/12/$ano (processo inteiro, com o PDF)"
(cd "$out" && rm -rf loteR && t ../../build/relatorios lote R --de "01/01/$ano" --ate "31/12/$ano" --saida loteR --pdf)
echo "== shell sqlite3: só a consulta agrupada"
t sqlite3 "$shop" "select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>='$ano-01-01' and data<='$ano-12-31' group by forma" > /dev/null
echo "== PDF de uma listagem de 10 000 linhas na moldura das listagens"
build/bench/bench_report_pdf 10000 /dev/null
