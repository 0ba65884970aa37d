#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes it from the build, it is unpacked into a scratch
# root, and the program installed there shows its version, makes a demo shop and runs a batch report.
# Its dependencies must be packages this system knows (the ones the program loads at run time too).
#
# Usage: check_deb.sh BUILD_DIR VERSION
set -euo pipefail
build=${1:?"uso: $0 PASTA_BUILD VERSAO"}
version=${2:?"uso: $0 PASTA_BUILD VERSAO"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FALHA: $*"
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pacote" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "o cpack não fez o pacote"
fi
debs=("$work"/pacote/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "o cpack devia fazer um .deb: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == relatorios ]] || fail "nome do pacote: $(dpkg-deb -f "$deb" Package)"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "versão do pacote: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libpq5 libqt6widgets6 libsqlite3-0 libxlsxwriter qt6-qpa-plugins fonts-liberation; do
    [[ $depends == *"$wanted"* ]] || fail "o pacote não depende de $wanted: $depends"
done
# Every dependency (the first of each set of alternatives) is a package this system has installed.
while IFS= read -r dependency; do
    name=$(sed -E 's/^[[:space:]]*([^[:space:](|]+).*/\1/' <<<"$dependency")
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
        fail "dependência desconhecida ou não instalada: $dependency"
done < <(tr ',' '\n' <<<"$depends")

root="$work/raiz"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/relatorios"
for file in usr/bin/relatorios usr/share/applications/relatorios.desktop \
    usr/share/icons/hicolor/256x256/apps/relatorios.png usr/share/icons/hicolor/scalable/apps/relatorios.svg; do
    [[ -f "$root/$file" ]] || fail "o pacote não instala /$file"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$root/usr/share/applications/relatorios.desktop" || fail "entrada .desktop inválida"
fi

[[ $("$program" --versao) == "$version" ]] || fail "--versao do programa instalado: $("$program" --versao)"

mkdir "$work/loja"
cd "$work/loja"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" demo --receitas 300 >/dev/null ||
    fail "o demo do programa instalado falhou"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" lote R --saida saida --pdf >"$work/lote.out" ||
    fail "o lote do programa instalado falhou"
[[ -s saida/totais.csv ]] || fail "o lote não gravou totais.csv"
pdfs=(saida/*.pdf)
[[ -f ${pdfs[0]} && $(head -c 5 "${pdfs[0]}") == "%PDF-" ]] || fail "o lote não gravou um PDF"
echo "pacote $(basename "$deb"): instala e roda (--versao, demo, lote R --pdf)"
