#!/usr/bin/env bash
# Checks that every include under src/ keeps to the layers (layers.txt): a header is named from src/
# ("engine/sql/connection.h") or by its bare name from the same folder; it belongs to the including
# file's layer or to one that layer may use; a report family includes no other family; and no
# widget-free layer includes a QtWidgets or QtPrintSupport header.
# Prints each offending include as file:line with the rule it breaks; exits 1 when there is any.
#
# Usage: check.sh SRC_DIR [LAYERS_TABLE] [WIDGET_HEADER_DIR...]
#   WIDGET_HEADER_DIR: the QtWidgets and QtPrintSupport include folders, whose file names are the
#   widget headers; without them a short list of the common ones is used.
set -euo pipefail

src=${1:?"uso: $0 PASTA_SRC [TABELA] [PASTA_DE_CABECALHOS_DE_WIDGETS...]"}
table=$(realpath "${2:-$(dirname "$0")/layers.txt}")
shift $(($# >= 2 ? 2 : 1))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The widget headers: one name a line ("QWidget"), and the module names themselves.
{
    printf '%s\n' QtWidgets QtPrintSupport
    found=0
    for dir in "$@"; do
        if [[ -d $dir ]]; then
            ls "$dir"
            found=1
        fi
    done
    if ((found == 0)); then
        printf '%s\n' QWidget QDialog QApplication QLineEdit QLabel QPushButton QMessageBox QFileDialog \
            QTableView QHeaderView QLayout QVBoxLayout QHBoxLayout QGridLayout QFormLayout QPrinter QPrintDialog
    fi
} >"$work/widgets"

(cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.h.in' \) |
    sed 's|^\./||' | LC_ALL=C sort) >"$work/files"

[[ -s $work/files ]] || { echo "layers: nenhum arquivo fonte em $src" >&2; exit 2; }

mapfile -t sources < <(grep -v '\.in$' "$work/files")
cd "$src"
awk \
    -v table="$table" -v widgetlist="$work/widgets" -v filelist="$work/files" '
# The layer owning a path under src/ (layer names keep their "*"); "" when none.
function layerOf(path,    i) {
    for (i = 1; i <= nlayers; i++)
        if (path ~ pattern[i])
            return name[i]
    return ""
}

# The report family of a path ("sales" for reports/sales/x.h), or "".
function familyOf(path,    parts) {
    if (split(path, parts, "/") >= 3 && parts[1] == "reports")
        return parts[2]
    return ""
}

# A layer as messages show it: the family name in place of its "*".
function shownLayer(l, fam) {
    gsub(/\*/, fam, l)
    return l
}

function report(rule) {
    printf "%s:%d: #include %s: %s\n", FILENAME, FNR, shown, rule
    bad++
}

BEGIN {
    while ((getline line < table) > 0) {
        if (line ~ /^[ \t]*(#|$)/)
            continue
        n = split(line, col, " ")
        if (n < 3 || (col[3] != "no" && col[3] != "yes")) {
            printf "layers: linha inválida na tabela: %s\n", line > "/dev/stderr"
            failed = 2
            exit
        }
        nlayers++
        name[nlayers] = col[1]
        pattern[nlayers] = col[2]
        widgetFree[name[nlayers]] = col[3] == "no"
        uses[name[nlayers]] = ""
        for (j = 4; j <= n; j++)
            uses[name[nlayers]] = uses[name[nlayers]] " " col[j]
        index_[name[nlayers]] = nlayers
    }
    if (nlayers == 0) {
        printf "layers: tabela de camadas vazia ou ilegível: %s\n", table > "/dev/stderr"
        failed = 2
        exit
    }
    # What each layer may use: its direct uses and, through them, theirs.
    for (i = 1; i <= nlayers; i++) {
        delete seen
        queue = uses[name[i]]
        reach = " "
        while (queue != "") {
            k = split(queue, q, " ")
            queue = ""
            for (j = 1; j <= k; j++) {
                if (q[j] == "" || (q[j] in seen))
                    continue
                if (!(q[j] in index_)) {
                    printf "layers: camada desconhecida na tabela: %s\n", q[j] > "/dev/stderr"
                    failed = 2
                    exit
                }
                seen[q[j]] = 1
                reach = reach q[j] " "
                queue = queue " " uses[q[j]]
            }
        }
        mayUse[name[i]] = reach
    }
    while ((getline line < widgetlist) > 0)
        widget[line] = 1
    while ((getline line < filelist) > 0)
        exists[line] = 1
}

FNR == 1 {
    layer = layerOf(FILENAME)
    family = familyOf(FILENAME)
    dir = FILENAME
    if (!sub(/\/[^\/]*$/, "", dir))
        dir = ""
    if (layer == "") {
        printf "%s: arquivo fora de toda camada (acrescente-o em layers.txt)\n", FILENAME
        bad++
    }
}

/^[ \t]*#[ \t]*include/ {
    line = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
    delim = substr(line, 1, 1)
    close_ = delim == "<" ? ">" : "\""
    rest = substr(line, 2)
    end = index(rest, close_)
    if ((delim != "\"" && delim != "<") || end == 0)
        next
    header = substr(rest, 1, end - 1)
    shown = delim header close_

    if (delim == "<") {
        first = header
        sub(/\/.*/, "", first)
        if (layer != "" && widgetFree[layer] && (first in widget))
            report("cabeçalho de widgets na camada sem widgets " shownLayer(layer, family))
        next
    }

    # A bare name is a header of the same folder; a path names a header from src/ (or its .in).
    if (header ~ /^[^\/]+\.moc$/)
        next # what moc makes of this file
    if (header !~ /\//) {
        target = dir == "" ? header : dir "/" header
        if (!(target in exists)) {
            report("nome sem pasta que não é cabeçalho da mesma pasta (nomeie-o a partir de src/)")
            next
        }
    } else {
        target = header
        if (!(target in exists) && !((target ".in") in exists)) {
            report("não é um cabeçalho de src/ (nomeie-o a partir de src/, sem \"..\")")
            next
        }
    }
    if (layer == "")
        next
    hlayer = layerOf(target)
    hfamily = familyOf(target)
    if (hlayer == "") {
        report("cabeçalho fora de toda camada")
        next
    }
    if (family != "" && hfamily != "" && family != hfamily) {
        report("a família de relatórios " family " inclui a família " hfamily)
        next
    }
    if (hlayer == layer || index(mayUse[layer], " " hlayer " ") > 0)
        next
    allowed = mayUse[layer]
    gsub(/^ +| +$/, "", allowed)
    report("a camada " shownLayer(layer, family) " não pode usar a camada " shownLayer(hlayer, hfamily) \
           " (pode usar: " (allowed == "" ? "nenhuma" : allowed) ")")
}

END {
    if (failed)
        exit failed
    if (bad > 0) {
        printf "layers: %d inclusão(ões) fora das camadas\n", bad
        exit 1
    }
}
' "${sources[@]}"
