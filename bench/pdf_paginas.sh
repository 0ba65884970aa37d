#!/usr/bin/env bash
# The listing of every receipt printed to PDF (lote A --pdf over every date), as a whole process: pages per
# processor second (user + system) and the peak, against the same run without --pdf (the PDF's own share),
# alternating. The issue's figure is on the 100 000-receipt demo.
# Usage: bench/pdf_paginas.sh [SHOP_DIR [N]]   (default bench/out, 3 rounds). BUILD names the build directory.
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-3}
echo "== lote A de todas as datas, com e sem --pdf"
alterna "$n" "lote A --pdf" "rm -rf loteP && '$prog' lote A --de 01/01/2000 --ate 31/12/2099 --saida loteP --pdf" \
  "lote A sem --pdf" "rm -rf loteS && '$prog' lote A --de 01/01/2000 --ate 31/12/2099 --saida loteS"
(cd "$work" && rm -rf loteP && /usr/bin/time -f "%U %S %M" -o tempo "$prog" lote A --de 01/01/2000 --ate 31/12/2099 \
  --saida loteP --pdf >/dev/null && paginas=$(pdfinfo loteP/Tqrlistareceitas.pdf | sed -n 's/^Pages: *//p') &&
  read -r u s m < tempo && awk -v p="$paginas" -v u="$u" -v s="$s" -v m="$m" \
  'BEGIN { printf "   mais uma: %d páginas em %.2f s de processador: %.0f páginas por segundo, pico %.1f MB\n", p, u + s, p / (u + s), m / 1024 }')
