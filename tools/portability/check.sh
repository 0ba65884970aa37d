#!/usr/bin/env bash
# Checks that src/ builds for Windows as it stands: no POSIX-only (or Windows-only) header is included
# outside the platform seam (base/platform.cpp), in any branch; and every source compiles with
# MinGW-w64 for Windows (the "portability" target of BUILD_DIR, which compiles what changed since
# its last run). Prints each offending include as file:line; exits 1 when there is any.
#
# Usage: check.sh SRC_DIR BUILD_DIR
set -euo pipefail

src=${1:?"uso: $0 PASTA_SRC PASTA_BUILD"}
build=${2:?"uso: $0 PASTA_SRC PASTA_BUILD"}

# Headers of one system only. MinGW-w64 itself has several of the POSIX ones (unistd.h, dirent.h,
# pthread.h, sys/stat.h), MSVC has none of them: the compiler alone would let them through.
forbidden='(unistd|dlfcn|iconv|malloc|alloca|pthread|dirent|fcntl|strings|termios|langinfo|pwd|grp|poll|libgen|spawn|syslog|sched|semaphore|execinfo|cpuid|sys/[a-z_/]+|windows|winbase|io|direct|process|psapi|shlobj|conio)\.h'

status=0
found=$(cd "$src" && grep -rnE --include='*.cpp' --include='*.h' --include='*.h.in' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]${forbidden}[>\"]" . |
    grep -v '^\./base/platform\.cpp:' || true)
if [[ -n $found ]]; then
    echo "Cabeçalhos de um sistema só fora de base/platform.cpp (use a interface de base/platform.h):"
    sed 's|^\./||' <<<"$found"
    status=1
fi

if ! cmake --build "$build" --target portability -j 2; then
    echo "FALHA: src/ não compila para Windows com MinGW-w64 (veja as mensagens acima)."
    status=1
fi
exit "$status"
