#!/usr/bin/env bash
# The check of the table against the links (links.sh) on a small table: libraries that agree with it
# pass; each disagreement below is reported with its message and fails the check.
# Usage: links_selftest.sh [CHECK_SCRIPT]
set -euo pipefail
check=$(realpath "${1:-$(dirname "$0")/links.sh}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/layers.txt" <<'TABLE'
# layer   files            widgets  uses
low       ^low/[^/]+$      no
mid       ^mid/[^/]+$      no       low
top       ^top/[^/]+$      yes      mid
TABLE

agreeing='low_lib|low/a.cpp low/a.h|
mid_lib|mid/b.cpp|low_lib
top_lib|top/c.cpp|mid_lib low_lib'

failures=0
printf '%s\n' "$agreeing" >"$work/links.txt"
if ! out=$("$check" "$work/layers.txt" "$work/links.txt"); then
    echo "FALHA: ligações que concordam com a tabela foram recusadas:"
    echo "$out"
    failures=$((failures + 1))
fi

# Each case: the lines of a links file, the last one followed by "@" and the message expected.
cases="low_lib|low/a.cpp|mid_lib
mid_lib|mid/b.cpp|
top_lib|top/c.cpp|mid_lib@a biblioteca low_lib (camada low) liga mid_lib (camada mid), que a tabela não deixa low usar
low_lib|low/a.cpp|
mid_lib|mid/b.cpp|
top_lib|top/c.cpp|mid_lib@a tabela deixa mid usar low, mas nenhuma biblioteca de mid liga uma de low
low_lib|low/a.cpp mid/x.cpp|
mid_lib|mid/b.cpp|low_lib
top_lib|top/c.cpp|mid_lib@a biblioteca low_lib tem arquivos das camadas low e mid (mid/x.cpp)
low_lib|low/a.cpp other/y.cpp|
mid_lib|mid/b.cpp|low_lib
top_lib|top/c.cpp|mid_lib@a biblioteca low_lib tem o arquivo other/y.cpp fora de toda camada
low_lib|low/a.cpp|
mid_lib|mid/b.cpp|low_lib@a camada top da tabela não tem biblioteca no CMake"

n=0
IFS=$'\n'
block=""
for line in $cases; do
    if [[ $line == *@* ]]; then
        block+="${line%%@*}"$'\n'
        want=${line#*@}
        printf '%s' "$block" >"$work/links.txt"
        block=""
        n=$((n + 1))
        status=0
        out=$("$check" "$work/layers.txt" "$work/links.txt") || status=$?
        if ((status != 1)) || ! grep -qF -- "$want" <<<"$out"; then
            echo "FALHA: não relatado (código $status): $want"
            echo "$out"
            failures=$((failures + 1))
        fi
    else
        block+="$line"$'\n'
    fi
done

if ((failures > 0)); then
    exit 1
fi
echo "layers: a verificação das ligações aceitou as que concordam e relatou os $n desacordos"
