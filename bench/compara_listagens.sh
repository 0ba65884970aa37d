#!/usr/bin/env bash
# Prints every listing of the program with two builds and counts the pixels that differ, page by page:
#   bench/compara_listagens.sh ANTES/relatorios DEPOIS/relatorios [RECEITAS]
# Both print the same demo shop (made by the first build, RECEITAS receipts, 2000 unless given) through
# `lote LETRA --pdf` for the current month, at the same frozen clock, so that the printing date and time
# match. Pages go to PNG at 100 dpi with pdftoppm and are compared with ImageMagick's `compare`. Exits 1
# when a page differs or a listing has a different number of pages.
# Needs poppler-utils, imagemagick and faketime.
set -euo pipefail

antes=$(readlink -f "${1:?uso: $0 ANTES/relatorios DEPOIS/relatorios [RECEITAS]}")
depois=$(readlink -f "${2:?uso: $0 ANTES/relatorios DEPOIS/relatorios [RECEITAS]}")
receitas=${3:-2000}
for ferramenta in pdftoppm compare faketime; do
  command -v "$ferramenta" >/dev/null || {
    echo "falta $ferramenta (pacotes poppler-utils, imagemagick, faketime)" >&2
    exit 3
  }
done

# Every letter that prints a listing in the batch mode.
letras=(A R B C ABC F M G D E P Q)

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
relogio="$(date '+%Y-%m-%d') 10:20:30"

roda() { # roda PROGRAMA PASTA ARGS...
  local programa=$1 pasta=$2
  shift 2
  (cd "$pasta" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FAKETIME="@$relogio" \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$programa" "$@" >/dev/null)
}

mkdir -p "$trabalho/antes" "$trabalho/depois"
(cd "$trabalho/antes" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$antes" demo \
  --receitas "$receitas" >/dev/null)
cp -r "$trabalho/antes/." "$trabalho/depois/"

for lado in antes depois; do
  programa=$antes
  [[ $lado == depois ]] && programa=$depois
  for letra in "${letras[@]}"; do
    roda "$programa" "$trabalho/$lado" lote "$letra" --saida "saida-$letra" --pdf --sem-csv
  done
done

diferentes=0
paginas=0
for pdf in "$trabalho"/antes/saida-*/*.pdf; do
  relativo=${pdf#"$trabalho/antes/"}
  outro="$trabalho/depois/$relativo"
  nome=$(basename "$pdf" .pdf)
  if [[ ! -f $outro ]]; then
    echo "$nome: não foi impresso depois"
    diferentes=$((diferentes + 1))
    continue
  fi
  pdftoppm -r 100 -png "$pdf" "$trabalho/a-$nome"
  pdftoppm -r 100 -png "$outro" "$trabalho/d-$nome"
  mapfile -t paginasAntes < <(ls "$trabalho/a-$nome"-*.png)
  mapfile -t paginasDepois < <(ls "$trabalho/d-$nome"-*.png)
  if ((${#paginasAntes[@]} != ${#paginasDepois[@]})); then
    echo "$nome: ${#paginasAntes[@]} páginas antes, ${#paginasDepois[@]} depois"
    diferentes=$((diferentes + 1))
    continue
  fi
  for a in "${paginasAntes[@]}"; do
    d="$trabalho/d-${a#"$trabalho/a-"}"
    pixels=$(compare -metric AE "$a" "$d" null: 2>&1 || true)
    paginas=$((paginas + 1))
    pagina=${a##*-}
    echo "$nome página ${pagina%.png}: $pixels pixels diferentes"
    [[ $pixels == 0 ]] || diferentes=$((diferentes + 1))
  done
done
echo "$paginas páginas comparadas, $diferentes diferentes"
((diferentes == 0))
