#!/usr/bin/env bash
# How long the front door takes on fresh clones, as a new user and CI meet it (bench/BUILD.md keeps
# the figures). Usage: bench/build_times.sh [REPOSITORY [REVISION]]   (default: this clone, HEAD)
# Steps (PASSOS picks some, default all, e.g. PASSOS="run teste"):
#   run     fresh clone A, empty compiler cache: ./run up to the no-display message
#   depois  ./test in clone A right after (what ./run did not build, and the tests)
#   teste   fresh clone B, empty compiler cache: ./test
#   quente  fresh clone C at another path, with the cache clone B (or A, without step teste) filled:
#           ./test
#   cpu     fresh clone D, no compiler cache: what ./run builds (relatorios), configured as ./run does,
#           each compile timed; prints the CPU seconds per library and the costliest units (not in the
#           default steps: run it on its own, PASSOS=cpu, to compare revisions on a loaded machine)
# The clones and the cache are temporary folders, removed at the end; the user's own cache is not
# touched. Each line: wall seconds, user+sys CPU seconds of all it ran (other work on the machine
# stretches the wall time, hardly the CPU seconds: on an idle 2-core machine the wall is about half
# the CPU), the load average before and after, and the compiler cache's hits and misses.
set -euo pipefail
repo=${1:-$(cd "$(dirname "$0")/.." && pwd)}
rev=${2:-HEAD}
passos=${PASSOS:-run depois teste quente}
work=$(mktemp -d /tmp/relatorios-build-times.XXXXXX)
trap 'rm -rf "$work"' EXIT

clonar() { # clonar PASTA
  git clone -q "$repo" "$1"
  git -C "$1" checkout -q "$rev"
}

# medir NOME PASTA CACHE COMANDO...: runs the command in PASTA with CACHE as the compiler cache.
medir() {
  local nome=$1 pasta=$2 cache=$3
  shift 3
  mkdir -p "$cache"
  CCACHE_DIR="$cache" ccache -z >/dev/null 2>&1 || true
  local carga0
  carga0=$(cut -d' ' -f1-3 /proc/loadavg)
  if ! (cd "$pasta" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM CCACHE_DIR="$cache" \
    /usr/bin/time -o "$work/tempo" -f '%e %U %S' "$@" </dev/null >"$work/$nome.log" 2>&1); then
    echo "$nome: falhou" >&2
    tail -n 30 "$work/$nome.log" >&2
    exit 1
  fi
  local e u s acertos=0 faltas=0
  read -r e u s <"$work/tempo"
  if command -v ccache >/dev/null 2>&1; then
    acertos=$(CCACHE_DIR="$cache" ccache --print-stats 2>/dev/null |
      awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ {n += $2} END {print n + 0}')
    faltas=$(CCACHE_DIR="$cache" ccache --print-stats 2>/dev/null | awk '$1 == "cache_miss" {print $2 + 0}')
  fi
  printf '%-7s %5.0f s de relógio  %5.0f s de CPU (usuário+sistema)  carga %s -> %s  ccache %s acertos, %s faltas\n' \
    "$nome" "$e" "$(awk -v u="$u" -v s="$s" 'BEGIN {print u + s}')" "$carga0" "$(cut -d' ' -f1-3 /proc/loadavg)" "$acertos" "${faltas:-0}"
}

# cpu PASTA: configures PASTA as scripts/setup.sh does, with a compiler launcher that notes each
# compile's user+sys seconds instead of ccache, builds relatorios, and sums the seconds per library
# (its objects; the precompiled headers are the pch_* lines). The step's own line (medir) is the whole
# build: configuring, moc, archives and the link too.
cpu() {
  local pasta=$1 registro=$work/unidades lancador=$work/lancador
  cat >"$lancador" <<'FIM'
#!/usr/bin/env bash
saida=? anterior=
for a in "$@"; do
  [[ $anterior == -o ]] && saida=$a
  anterior=$a
done
tempo=$(mktemp)
/usr/bin/time -o "$tempo" -f '%U %S' "$@"
rc=$?
echo "$(tail -n 1 "$tempo") $saida" >>"$REGISTRO_UNIDADES"
rm -f "$tempo"
exit $rc
FIM
  chmod +x "$lancador"
  : >"$registro"
  local l="env;REGISTRO_UNIDADES=$registro;$lancador"
  medir cpu "$pasta" "$work/cache-d" env CCACHE_DISABLE=1 bash -c \
    'cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$1" "$2" && cmake --build build --target relatorios' \
    _ "-DCMAKE_C_COMPILER_LAUNCHER=$l" "-DCMAKE_CXX_COMPILER_LAUNCHER=$l"
  awk '{ n = $3; sub(/^.*CMakeFiles\//, "", n); sub(/\.dir\/.*$/, "", n); s[n] += $1 + $2; u[n]++; t += $1 + $2 }
       END { for (n in s) printf "   %-22s %3d unidades %7.1f s de CPU\n", n, u[n], s[n] | "sort -k4 -rn"
             close("sort -k4 -rn"); printf "   %-22s %3d unidades %7.1f s de CPU\n", "(compilações)", NR, t }' "$registro"
  echo "   as mais caras:"
  awk '{ printf "   %7.1f s  %s\n", $1 + $2, $3 }' "$registro" | sort -rn | head -n 12
}

echo "== $(git -C "$repo" rev-parse --short "$rev") em $(nproc) núcleos, $(date '+%F %H:%M')"
for passo in $passos; do
  case $passo in
    run) clonar "$work/a" && medir run "$work/a" "$work/cache-a" ./run ;;
    depois) medir depois "$work/a" "$work/cache-a" ./test ;;
    teste) clonar "$work/b" && medir teste "$work/b" "$work/cache-b" ./test ;;
    quente)
      cache="$work/cache-b"
      [[ -d "$cache" ]] || cache="$work/cache-a"
      clonar "$work/outro-caminho/c" && medir quente "$work/outro-caminho/c" "$cache" ./test
      ;;
    cpu) clonar "$work/d" && cpu "$work/d" ;;
    *) echo "passo desconhecido: $passo" >&2 && exit 2 ;;
  esac
done
