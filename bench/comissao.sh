#!/usr/bin/env bash
# The sales commission over one year, as whole processes: lote F against the bare C program reading the
# sold-items query on the SQLite API (bench_fetch_bare, its default query), three runs side by side.
# The shop directory is only read: the batch runs in a scratch directory with a copy of its local.db and
# a link to its dados/.
# Usage: bench/comissao.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
#        BUILD=build-x bench/comissao.sh ...   (the build directory, default build)
source "$(dirname "$0")/common.sh" "$@"

for i in 1 2 3; do
  echo "== lote F de 01/01/$ano a 31/12/$ano (Resultado)"
  (cd "$work" && rm -rf loteF && t "$prog" lote F --de "01/01/$ano" --ate "31/12/$ano" --saida loteF \
    && wc -l < loteF/dbgridsintetico.csv | sed 's/^/   linhas de produtos do primeiro vendedor: /')
  echo "== a consulta de itens vendidos no programa C puro"
  t "$bare" "$shop" "$ano-01-01" "$ano-12-31"
done
