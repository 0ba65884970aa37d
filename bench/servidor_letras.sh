#!/usr/bin/env bash
# Each letter of the batch mode on PostgreSQL, build against build: is NEW no slower than OLD?
# Usage: bench/servidor_letras.sh [--sqlite] OLD NEW [N [LETRA...]]
#   OLD, NEW: the two programs (e.g. a build of an older commit and build/relatorios);
#   N rounds (default 5); letters (default A B C D E F G M P Q R S T).
#   --sqlite: NEW also runs each letter on the SQLite demo, for the PostgreSQL/SQLite ratio.
# A throwaway server (pg_virtualenv) gets NEW's demo shop of 200 000 receipts; each letter runs over 2025
# from one shop folder, OLD and NEW in turn (the first of the pair alternates per round, so neither always
# meets a warm cache or a busy moment first). Both must succeed; their files are compared byte for byte and
# any difference is named, not failed on (a change of output between the builds may be intended).
set -euo pipefail

uso() {
  echo "Uso: $0 [--sqlite] PROGRAMA_ANTIGO PROGRAMA_NOVO [N [LETRA...]]" >&2
  exit 2
}

# Outside the server: check the arguments, then run this same script again inside a throwaway server.
if [[ -z "${SERVIDOR_LETRAS_DENTRO:-}" ]]; then
  args=("$@")
  [[ ${1:-} == --sqlite ]] && shift
  (($# >= 2)) || uso
  for p in "$1" "$2"; do
    [[ -x $p ]] || {
      echo "Programa não encontrado ou não executável: $p" >&2
      exit 2
    }
  done
  [[ -z ${3:-} || ${3:-} =~ ^[1-9][0-9]*$ ]] || uso
  command -v pg_virtualenv >/dev/null || {
    echo "pg_virtualenv não encontrado (pacote postgresql-common)." >&2
    exit 2
  }
  # The server's database in UTF-8 whatever the machine's locale, as ./test creates it; the programs
  # run with the caller's locale.
  locale_original=()
  if [[ -n "${LC_ALL+x}" ]]; then locale_original+=(LC_ALL="$LC_ALL"); else locale_original+=(-u LC_ALL); fi
  if [[ -n "${LANG+x}" ]]; then locale_original+=(LANG="$LANG"); else locale_original+=(-u LANG); fi
  inicio=$SECONDS
  status=0
  env LC_ALL=C.UTF-8 LANG=C.UTF-8 pg_virtualenv -t -c '--locale=C.UTF-8' -o 'fsync=off' -- \
    env "${locale_original[@]}" SERVIDOR_LETRAS_DENTRO=1 "$(readlink -f "$0")" "${args[@]}" || status=$?
  echo "== tudo em $((SECONDS - inicio)) s"
  exit "$status"
fi
shopt -s nullglob

com_sqlite=
[[ $1 == --sqlite ]] && com_sqlite=1 && shift
n=${3:-5}
letras=("${@:4}")
((${#letras[@]} > 0)) || letras=(A B C D E F G M P Q R S T)
periodo=(--de 01/01/2025 --ate 31/12/2025)

work=$(mktemp -d /tmp/pgbench_XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/servidor" "$work/medidas" "$work/saida" "$work/antigo" "$work/novo"

# Copies, so that a rebuild of either during the run does not mix two builds in one column.
cp "$1" "$work/antigo/relatorios"
cp "$2" "$work/novo/relatorios"
antigo="$work/antigo/relatorios"
novo="$work/novo/relatorios"
echo "== antigo: $(readlink -f "$1") ($("$antigo" --versao), $(date -r "$1" '+%d/%m %H:%M'))"
echo "== novo:   $(readlink -f "$2") ($("$novo" --versao), $(date -r "$2" '+%d/%m %H:%M'))"
echo "== $n rodadas; letras ${letras[*]}; período ${periodo[*]}"

# The password goes through the environment only, as the program asks.
echo "== loja de demonstração no PostgreSQL (200 000 receitas, pelo programa novo)"
t0=$EPOCHREALTIME
(cd "$work/servidor" &&
  RELATORIOS_SENHA_BANCO="$PGPASSWORD" "$novo" configurar --servidor 127.0.0.1 --host "$PGHOST" \
    --porta "$PGPORT" --banco "$PGDATABASE" --usuario "$PGUSER" &&
  "$novo" demo --servidor --receitas 200000) | sed 's/^/   /'
echo "   carga em $(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s"
# A shop's server has long since vacuumed and written out its tables; right after the load, the
# autovacuum of the new rows and the checkpoint of their WAL would run under the first measurements.
psql -q -c "VACUUM" -c "CHECKPOINT"

if [[ -n $com_sqlite ]]; then
  mkdir -p "$work/local"
  echo "== loja de demonstração no SQLite (200 000 receitas, pelo programa novo)"
  t0=$EPOCHREALTIME
  (cd "$work/local" && "$novo" demo --receitas 200000) | sed 's/^/   /'
  echo "   carga em $(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s"
fi

falhas=0

# roda NOME PROGRAMA PASTA_DA_LOJA LETRA: one batch run into saida/LETRA.NOME, its elapsed milliseconds
# appended to medidas/LETRA.NOME; a failure is told with the program's own messages.
roda() {
  local nome=$1 programa=$2 loja=$3 letra=$4 saida="$work/saida/$4.$1" t0 t1 status=0
  rm -rf "$saida"
  t0=$EPOCHREALTIME
  (cd "$loja" && "$programa" lote "$letra" "${periodo[@]}" --saida "$saida") >"$work/log" 2>&1 || status=$?
  t1=$EPOCHREALTIME
  if ((status != 0)); then
    echo "   $letra $nome: FALHOU (código $status):"
    sed 's/^/      /' "$work/log" | tail -n 5
    falhas=$((falhas + 1))
    return
  fi
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }' >>"$work/medidas/$letra.$nome"
}

# compara LETRA A B: counts the files of saida/LETRA.A and notes those that differ from saida/LETRA.B or
# are in one only (the report names each once, whatever the rounds it differed in).
compara() {
  local letra=$1 a="$work/saida/$1.$2" b="$work/saida/$1.$3" f nome difere=()
  [[ -d $a && -d $b ]] || return 0
  local arquivos=("$a"/*)
  echo "${#arquivos[@]}" >"$work/medidas/$letra.$2-$3.arquivos"
  for f in "$a"/* "$b"/*; do
    nome=$(basename "$f")
    [[ " ${difere[*]} " == *" $nome "* ]] && continue
    cmp -s "$a/$nome" "$b/$nome" || difere+=("$nome")
  done
  ((${#difere[@]} > 0)) || return 0
  printf '%s\n' "${difere[@]}" >>"$work/medidas/$letra.$2-$3.difere"
}

echo "== medindo; carga no início: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < n; i++)); do
  for letra in "${letras[@]}"; do
    if ((i % 2 == 0)); then
      roda antigo "$antigo" "$work/servidor" "$letra"
      roda novo "$novo" "$work/servidor" "$letra"
    else
      roda novo "$novo" "$work/servidor" "$letra"
      roda antigo "$antigo" "$work/servidor" "$letra"
    fi
    compara "$letra" antigo novo
    if [[ -n $com_sqlite ]]; then
      roda sqlite "$novo" "$work/local" "$letra"
      compara "$letra" novo sqlite
    fi
  done
done
echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"

# resumo ARQUIVO: "median min max" of the milliseconds in the file (nothing when it has none).
resumo() {
  [[ -s $1 ]] || return 0
  sort -n "$1" | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

echo "== ms decorridos por letra: mediana (mínimo a máximo); novo/antigo < 1 é o novo mais rápido"
cabecalho="   letra  antigo                  novo                    novo/antigo"
[[ -n $com_sqlite ]] && cabecalho+="  sqlite (novo)           PostgreSQL/SQLite"
echo "$cabecalho"
for letra in "${letras[@]}"; do
  read -r ma a1 a2 <<<"$(resumo "$work/medidas/$letra.antigo")" || true
  read -r mn n1 n2 <<<"$(resumo "$work/medidas/$letra.novo")" || true
  linha=$(awk -v l="$letra" -v ma="${ma:-}" -v a1="${a1:-}" -v a2="${a2:-}" -v mn="${mn:-}" -v n1="${n1:-}" \
    -v n2="${n2:-}" 'function f(m, a, b) { return m == "" ? "-" : sprintf("%.0f (%d a %d)", m, a, b) }
    BEGIN { printf "   %-6s %-23s %-23s %-11s", l, f(ma, a1, a2), f(mn, n1, n2),
      (ma > 0 && mn != "") ? sprintf("%.2f", mn / ma) : "-" }')
  if [[ -n $com_sqlite ]]; then
    read -r ms s1 s2 <<<"$(resumo "$work/medidas/$letra.sqlite")" || true
    linha+=$(awk -v ms="${ms:-}" -v s1="${s1:-}" -v s2="${s2:-}" -v mn="${mn:-}" \
      'BEGIN { printf "  %-23s %s", ms == "" ? "-" : sprintf("%.0f (%d a %d)", ms, s1, s2),
        (ms > 0 && mn != "") ? sprintf("%.2f", mn / ms) : "-" }')
  fi
  echo "$linha"
  unset ma a1 a2 mn n1 n2 ms s1 s2
done

echo "== arquivos comparados byte a byte, em cada rodada"
for letra in "${letras[@]}"; do
  if [[ ! -f "$work/medidas/$letra.antigo-novo.arquivos" ]]; then
    echo "   $letra: não comparados (nenhuma rodada em que os dois deram certo)"
    continue
  fi
  quantos=$(cat "$work/medidas/$letra.antigo-novo.arquivos")
  if [[ -f "$work/medidas/$letra.antigo-novo.difere" ]]; then
    echo "   $letra: antigo e novo diferem em $(sort -u "$work/medidas/$letra.antigo-novo.difere" | xargs)" \
      "($quantos arquivos)"
    # R's detail lists only the period's movements since that fix; an older build lists more.
    [[ $letra == R ]] && echo "      (o DBGriddetalhes.csv do R difere se o antigo é de antes do detalhe só do período)"
  else
    echo "   $letra: antigo e novo iguais ($quantos arquivos)"
  fi
  if [[ -f "$work/medidas/$letra.novo-sqlite.difere" ]]; then
    echo "   $letra: PostgreSQL e SQLite (novo) diferem em $(sort -u "$work/medidas/$letra.novo-sqlite.difere" | xargs)"
  elif [[ -f "$work/medidas/$letra.novo-sqlite.arquivos" ]]; then
    echo "   $letra: PostgreSQL e SQLite (novo) iguais"
  fi
done
if ((falhas > 0)); then
  echo "== $falhas execuções falharam (veja acima)"
  exit 1
fi
