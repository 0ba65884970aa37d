#!/usr/bin/env bash
# What ./test cannot make deterministic, run many times over a demo shop, with a count of faults:
#   1. two batch runs started together in one working folder, on different periods, against solo runs
#      (letters F, S and ABC);
#   2. batch runs killed at random moments while they write: every file left is the earlier one or a
#      complete one, never a truncated one;
#   3. a real account with read-only rights on a shop in WAL mode (needs root and runuser): every letter
#      runs, and the zero-totals update is not attempted by the batch.
# Usage: tests/robustez/robustez.sh [rounds] [receipts]     (after ./test or a build of "relatorios")
set -uo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-20}
receipts=${2:-5000}
prog=$PWD/build/relatorios
[ -x "$prog" ] || { echo "compile primeiro (./test)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
export QT_QPA_PLATFORM=offscreen
(cd "$work" && "$prog" demo --receitas "$receipts" >/dev/null) || { echo "demo falhou" >&2; exit 1; }
faults=0

echo "== 1. duas execuções juntas na mesma pasta ($rounds rodadas por letra)"
p1=(--de 01/01/2000 --ate 30/06/2026)
p2=(--de 01/07/2026 --ate 31/12/2026)
for letter in F S ABC; do
  (cd "$work" && "$prog" lote $letter "${p1[@]}" --saida solo1 >/dev/null && "$prog" lote $letter "${p2[@]}" --saida solo2 >/dev/null)
  mixed=0
  for ((r = 0; r < rounds; r++)); do
    (cd "$work" && { "$prog" lote $letter "${p1[@]}" --saida j1 >/dev/null & "$prog" lote $letter "${p2[@]}" --saida j2 >/dev/null & wait; })
    diff -rq "$work/solo1" "$work/j1" >/dev/null && diff -rq "$work/solo2" "$work/j2" >/dev/null || mixed=$((mixed + 1))
  done
  echo "   $letter: $mixed de $rounds rodadas diferentes das execuções sozinhas"
  faults=$((faults + mixed))
done

echo "== 2. execuções mortas enquanto gravam ($rounds)"
(cd "$work" && "$prog" lote A --pdf --xlsx --saida morta >/dev/null)
cp -r "$work/morta" "$work/antes"
bad=0
for ((r = 0; r < rounds; r++)); do
  (cd "$work" && exec "$prog" lote A --pdf --xlsx --saida morta >/dev/null 2>&1) &
  pid=$!
  sleep "0.$((RANDOM % 100))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  for f in "$work"/antes/*; do
    n=$(basename "$f")
    g="$work/morta/$n"
    [ -f "$g" ] || { bad=$((bad + 1)); continue; }
    cmp -s "$f" "$g" && continue
    case $n in
    *.pdf) tail -c 8 "$g" | grep -q '%%EOF' || bad=$((bad + 1)) ;;
    *.xlsx) python3 -c "import zipfile,sys; zipfile.ZipFile(sys.argv[1]).testzip()" "$g" 2>/dev/null || bad=$((bad + 1)) ;;
    *) bad=$((bad + 1)) ;;
    esac
  done
done
echo "   $bad arquivos truncados ou perdidos; $(ls -A "$work/morta" | grep -c '\.parcial$') temporários deixados pelas mortes"
faults=$((faults + bad))

echo "== 3. conta somente leitura numa loja em WAL"
if [ "$(id -u)" = 0 ] && command -v runuser >/dev/null && command -v sqlite3 >/dev/null; then
  sqlite3 "$work/dados/loja.db" "PRAGMA journal_mode=WAL;" >/dev/null
  chmod 755 "$work/dados" && chmod 644 "$work/dados/loja.db"
  conta=$work/conta && mkdir "$conta" && cp "$work/local.db" "$conta/" && chmod -R a+rwX "$conta"
  sqlite3 "$conta/local.db" "UPDATE path SET dados='$work/dados';"
  for letter in A B C D E F G M P Q R S T ABC; do
    st=0
    (cd "$conta" && runuser -u nobody -- env HOME="$conta" "$prog" lote $letter --saida "s$letter" >/dev/null 2>"$conta/err") || st=$?
    [ $st = 0 ] || { faults=$((faults + 1)); echo "   $letter: status $st: $(head -c 300 "$conta/err")"; }
  done
  echo "   letras rodadas pela conta somente leitura (falhas acima, se houver)"
else
  echo "   pulado: precisa de root, runuser e sqlite3"
fi
echo "== faltas: $faults"
[ $faults = 0 ]
