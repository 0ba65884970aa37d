#!/usr/bin/env bash
# The layering check on a small tree made here: each breach below must be reported at its file:line
# with its rule, the allowed includes beside them must not be, and a tree without breaches passes.
# Usage: selftest.sh [CHECK_SCRIPT]
set -euo pipefail
check=$(realpath "${1:-$(dirname "$0")/check.sh}")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# file | included | expected message (empty: allowed)
cases='
data/udm.cpp|"app/kit/reportwindow.h"|a camada data não pode usar a camada app/kit
engine/dataset/dataset.cpp|<QWidget>|cabeçalho de widgets na camada sem widgets engine/dataset
reports/sales/receitas.cpp|<QtWidgets/QLineEdit>|cabeçalho de widgets na camada sem widgets reports/sales
reports/fiscal/resumo.cpp|"reports/sales/receitas.h"|a família de relatórios fiscal inclui a família sales
reports/fiscal/ufrmformas.cpp|"reports/sales/receitas.h"|a família de relatórios fiscal inclui a família sales
base/ufuncoes.cpp|"../data/udm.h"|não é um cabeçalho de src/
data/schema.cpp|"connection.h"|nome sem pasta que não é cabeçalho da mesma pasta
output/pageframe.cpp|"output/gridcsv.h"|a camada output/pageframe não pode usar a camada output
engine/report/paginate.cpp|"preview.h"|a camada engine/report não pode usar a camada engine/report/ui
engine/sql/connection.h|"engine/dataset/dataset.h"|a camada engine/sql não pode usar a camada engine/dataset
app/kit/registry.cpp|"lookup/buscaprod.h"|a camada app/kit não pode usar a camada lookup
dialogs/ualerta.cpp|"output/gridcsv.h"|a camada dialogs não pode usar a camada output
dialogs/ualerta.cpp|"data/udm.h"|a camada dialogs não pode usar a camada data
engine/report/preview.cpp|<QWidget>|
engine/report/preview.cpp|"paginate.h"|
engine/dataset/dataset.cpp|"engine/sql/connection.h"|
data/udm.cpp|"base/version.h"|
reports/sales/ufrmreceitas.cpp|"reports/sales/receitas.h"|
reports/sales/ufrmreceitas.cpp|"lookup/buscaprod.h"|
reports/sales/ufrmreceitas.cpp|<QLineEdit>|
reports/registro.cpp|"reports/sales/ufrmreceitas.h"|
reports/registro.cpp|"reports/fiscal/resumo.h"|
cli/main.cpp|"reports/registro.h"|
output/gridcsv.cpp|"dialogs/ualerta.h"|
app/usenha.cpp|"dialogs/ualerta.h"|
dialogs/ualerta.cpp|"base/version.h"|
'

headers='engine/sql/connection.h engine/dataset/dataset.h data/udm.h base/version.h.in app/kit/reportwindow.h
    lookup/buscaprod.h output/gridcsv.h engine/report/preview.h engine/report/paginate.h reports/sales/receitas.h
    reports/sales/ufrmreceitas.h reports/fiscal/resumo.h reports/registro.h dialogs/ualerta.h'
for h in $headers; do
    mkdir -p "$tree/src/$(dirname "$h")"
    echo '#pragma once' >"$tree/src/$h"
done

declare -a expected=()
while IFS='|' read -r file included message; do
    [[ -n $file ]] || continue
    mkdir -p "$tree/src/$(dirname "$file")"
    echo "#include $included" >>"$tree/src/$file"
    line=$(wc -l <"$tree/src/$file")
    [[ -z $message ]] || expected+=("$file:$line: #include $included: $message")
done <<<"$cases"

failures=0
status=0
output=$("$check" "$tree/src") || status=$?
if ((status != 1)); then
    echo "FALHA: a verificação devia terminar com 1 na árvore com inclusões proibidas, terminou com $status"
    failures=$((failures + 1))
fi
for want in "${expected[@]}"; do
    if ! grep -qF -- "$want" <<<"$output"; then
        echo "FALHA: não relatado: $want"
        failures=$((failures + 1))
    fi
done
reported=$(grep -c '#include' <<<"$output" || true)
if ((reported != ${#expected[@]})); then
    echo "FALHA: $reported inclusões relatadas, esperadas ${#expected[@]}:"
    echo "$output"
    failures=$((failures + 1))
fi

# Without the breaches the same tree passes.
while IFS='|' read -r file included message; do
    [[ -n $file && -n $message ]] || continue
    grep -vF "#include $included" "$tree/src/$file" >"$tree/kept" || true
    mv "$tree/kept" "$tree/src/$file"
done <<<"$cases"
if ! clean=$("$check" "$tree/src"); then
    echo "FALHA: a árvore sem inclusões proibidas não passou:"
    echo "$clean"
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    exit 1
fi
echo "layers: a verificação relatou as ${#expected[@]} inclusões proibidas e aceitou as permitidas"
