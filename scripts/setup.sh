#!/usr/bin/env bash
# Preparação comum a ./run e ./test: instala os pacotes Debian que faltarem e compila o que
# cada um usa (./run só o programa; ./test o programa e os testes; os benchmarks, bench/run.sh).
#
# Uso dentro dos scripts:   source scripts/setup.sh; preparar execucao|testes
# Uso direto:               scripts/setup.sh [execucao|testes]
#
# Só chama o apt-get quando falta algum pacote, e só mostra algo quando há o que fazer:
# a segunda vez é rápida e silenciosa. O que foi compilado fica no cache do ccache, na pasta de
# cache do usuário (fora do clone): outro clone na mesma máquina, como cada execução da CI,
# reaproveita-o. Sem o cache, ou com ele cheio, só demora mais.

# Pacotes para compilar e usar o programa.
PACOTES_EXECUCAO=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev libvulkan-dev qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3 libpq-dev libxlsxwriter-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
)
# Pacotes a mais para os testes: servidor PostgreSQL de teste (pg_virtualenv), leitura de PDF,
# tela virtual (e o título das janelas lido nela, libxcb1-dev), leitura das planilhas exportadas (unzip),
# o compilador para Windows da verificação de portabilidade (MinGW-w64, com o windres), o pacote
# Debian feito pelo cpack (dpkg-dev: dependências das bibliotecas; a entrada .desktop validada) e o
# locale brasileiro em que os arquivos gravados também são testados (locales, ver preparar_locale).
PACOTES_TESTES=(
  postgresql postgresql-common poppler-utils xvfb xauth unzip libxcb1-dev
  clang-format locales
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev desktop-file-utils
)

# Locale em que os testes também gravam CSV, XLSX e PDF: o das lojas (vírgula decimal).
LOCALE_TESTES=pt_BR.UTF-8

# Raiz do projeto: a pasta acima de scripts/.
RAIZ_PROJETO="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"

falha() {
  echo "relatorios: ERRO: $*" >&2
  exit 1
}

aviso() {
  echo "relatorios: $*" >&2
}

pacote_instalado() {
  local estado
  estado="$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" || return 1
  [[ "$estado" == *"install ok installed"* ]]
}

# instalar_pacotes NOME...: instala os que faltarem, sem perguntar nada.
instalar_pacotes() {
  command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1 ||
    falha "este sistema não tem dpkg/apt-get (é preciso Debian 12). Instale à mão: $*"

  local faltando=() p
  for p in "$@"; do
    pacote_instalado "$p" || faltando+=("$p")
  done
  ((${#faltando[@]} == 0)) && return 0

  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    command -v sudo >/dev/null 2>&1 ||
      falha "faltam pacotes (${faltando[*]}) e é preciso ser root para instalá-los."
    sudo=(sudo -n)
    [[ -t 0 ]] && sudo=(sudo)
  fi

  aviso "instalando pacotes que faltam: ${faltando[*]}"
  local registro
  registro="$(mktemp -t relatorios-apt.XXXXXX)"
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q
    -o DPkg::Lock::Timeout=600
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
  if ! "${apt[@]}" update </dev/null >"$registro" 2>&1; then
    tail -n 25 "$registro" >&2
    rm -f "$registro"
    falha "não foi possível atualizar a lista de pacotes (apt-get update). Verifique a conexão com o repositório Debian."
  fi
  if ! "${apt[@]}" install --no-install-recommends "${faltando[@]}" </dev/null >>"$registro" 2>&1; then
    tail -n 25 "$registro" >&2
    rm -f "$registro"
    falha "não foi possível instalar os pacotes: ${faltando[*]}"
  fi
  rm -f "$registro"

  for p in "${faltando[@]}"; do
    pacote_instalado "$p" || falha "o pacote $p continua não instalado depois do apt-get."
  done
  aviso "pacotes instalados."
}

# preparar_locale: gera o locale dos testes quando falta (localedef, do pacote locales). Gerado
# uma vez, a máquina o mantém: as próximas chamadas só o procuram em "locale -a".
preparar_locale() {
  local nome=${LOCALE_TESTES%%.*}
  locale -a 2>/dev/null | grep -qixF "$nome.utf8" && return 0
  command -v localedef >/dev/null 2>&1 || falha "localedef não encontrado (pacote locales)."
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    command -v sudo >/dev/null 2>&1 || falha "falta o locale $LOCALE_TESTES e é preciso ser root para gerá-lo."
    sudo=(sudo -n)
    [[ -t 0 ]] && sudo=(sudo)
  fi
  aviso "gerando o locale $LOCALE_TESTES ..."
  "${sudo[@]}" localedef -i "$nome" -c -f UTF-8 -A /usr/share/locale/locale.alias "$LOCALE_TESTES" ||
    falha "não foi possível gerar o locale $LOCALE_TESTES."
  locale -a 2>/dev/null | grep -qixF "$nome.utf8" || falha "o locale $LOCALE_TESTES continua ausente depois do localedef."
}

# lancador_ccache: o lançador do compilador para o CMake (lista com ";"), vazio sem ccache.
# CCACHE_BASEDIR na raiz do clone torna relativos os caminhos dentro dele, e sem a pasta de
# trabalho no hash um clone em outra pasta acha no cache o que o primeiro compilou. A
# SLOPPINESS deixa o ccache guardar o que usa os cabeçalhos pré-compilados
# (cmake/precompiled.cmake). Vão no lançador, e não só no ambiente, para valerem também num
# "ninja -C build" direto.
lancador_ccache() {
  command -v ccache >/dev/null 2>&1 || return 0
  printf 'env;CCACHE_BASEDIR=%s;CCACHE_NOHASHDIR=1;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache' \
    "$RAIZ_PROJETO"
}

# preparar_cache: o cache na pasta de cache do usuário (a não ser que CCACHE_DIR diga outra);
# se ela não pode ser criada, compila sem cache.
preparar_cache() {
  command -v ccache >/dev/null 2>&1 || return 0
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/nonexistent}/.cache}/ccache}"
  if ! mkdir -p "$CCACHE_DIR" 2>/dev/null || [[ ! -w "$CCACHE_DIR" ]]; then
    export CCACHE_DISABLE=1
  fi
}

# compilar ALVO: configura build/ (da primeira vez, ou para pôr o ccache numa build/ que não o
# usa) e compila o que mudou no alvo.
compilar() {
  local alvo=$1 build="$RAIZ_PROJETO/build" lancador
  command -v cmake >/dev/null 2>&1 || falha "cmake não encontrado."
  preparar_cache
  lancador="$(lancador_ccache)"
  local opcoes=(-DCMAKE_C_COMPILER_LAUNCHER:STRING="$lancador" -DCMAKE_CXX_COMPILER_LAUNCHER:STRING="$lancador")

  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    aviso "configurando a compilação em build/ ..."
    cmake -S "$RAIZ_PROJETO" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${opcoes[@]}" >/dev/null ||
      falha "a configuração do CMake falhou (veja as mensagens acima)."
  elif [[ ! -f "$build/build.ninja" && ! -f "$build/Makefile" ]] ||
    ! grep -qxF "CMAKE_CXX_COMPILER_LAUNCHER:STRING=$lancador" "$build/CMakeCache.txt"; then
    # Configuração interrompida, ou feita sem o ccache: refaz com o gerador já escolhido.
    aviso "configurando a compilação em build/ ..."
    cmake -S "$RAIZ_PROJETO" -B "$build" "${opcoes[@]}" >/dev/null ||
      falha "a configuração do CMake falhou (veja as mensagens acima)."
  fi

  # Nada a fazer: fica em silêncio.
  if [[ -f "$build/build.ninja" ]] && command -v ninja >/dev/null 2>&1; then
    local plano
    plano="$(ninja -C "$build" -n "$alvo" 2>/dev/null || true)"
    [[ "$plano" == *"ninja: no work to do"* ]] && return 0
  fi
  aviso "compilando ..."
  cmake --build "$build" --target "$alvo" || falha "a compilação falhou (veja as mensagens acima)."
}

# preparar execucao|testes: pacotes e compilação.
preparar() {
  export DEBIAN_FRONTEND=noninteractive
  case "${1:-execucao}" in
    execucao)
      instalar_pacotes "${PACOTES_EXECUCAO[@]}"
      compilar relatorios
      ;;
    testes)
      # "all": o programa (os testes do modo lote rodam build/relatorios) e os testes; os
      # benchmarks ficam fora dele.
      instalar_pacotes "${PACOTES_EXECUCAO[@]}" "${PACOTES_TESTES[@]}"
      preparar_locale
      compilar all
      ;;
    *) falha "uso: scripts/setup.sh [execucao|testes]" ;;
  esac
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  preparar "$@"
fi
