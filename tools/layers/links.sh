#!/usr/bin/env bash
# Checks that the layering table (layers.txt) agrees with the libraries CMake links: every library of
# src/ has its files in one layer; every link between libraries of two layers is an edge the table
# allows (directly or through the layers it uses); and every edge of the table is backed by a link,
# direct or through other libraries. So what the include check allows is what the build links.
# A report family's libraries are read as its layer ("reports/*"); that a family uses no other family
# is left to the include check.
# Prints each disagreement; exits 1 when there is any.
#
# Usage: links.sh LAYERS_TABLE LINKS_FILE
#   LINKS_FILE: "target|files under src/|targets of src/ it links", one target a line, as the build
#   writes it (cmake/layerlinks.cmake, build/layers/links.txt).
set -euo pipefail

table=${1:?"uso: $0 TABELA ARQUIVO_DE_LIGACOES"}
links=${2:?"uso: $0 TABELA ARQUIVO_DE_LIGACOES"}
[[ -s $links ]] || { echo "layers: arquivo de ligações vazio ou ausente: $links" >&2; exit 2; }

awk -v table="$table" -F'|' '
function layerOf(path,    i) {
    for (i = 1; i <= nlayers; i++)
        if (path ~ pattern[i])
            return name[i]
    return ""
}

# The layers reached from a layer by the edges of "edges" (a space-separated list a layer), as " a b ".
function closure(from, edges,    seen, queue, reach, k, q, j) {
    queue = edges[from]
    reach = " "
    while (queue != "") {
        k = split(queue, q, " ")
        queue = ""
        for (j = 1; j <= k; j++) {
            if (q[j] == "" || (q[j] in seen))
                continue
            seen[q[j]] = 1
            reach = reach q[j] " "
            queue = queue " " edges[q[j]]
        }
    }
    return reach
}

function problem(text) {
    print text
    bad++
}

BEGIN {
    while ((getline line < table) > 0) {
        if (line ~ /^[ \t]*(#|$)/)
            continue
        n = split(line, col, " ")
        nlayers++
        name[nlayers] = col[1]
        pattern[nlayers] = col[2]
        uses[col[1]] = ""
        for (j = 4; j <= n; j++)
            uses[col[1]] = uses[col[1]] " " col[j]
    }
    if (nlayers == 0) {
        printf "layers: tabela de camadas vazia ou ilegível: %s\n", table > "/dev/stderr"
        failed = 2
        exit
    }
}

# A library: the layer of its files, and its links kept for the end.
NF >= 2 {
    target = $1
    nfiles = split($2, files, " ")
    layer = ""
    for (i = 1; i <= nfiles; i++) {
        l = layerOf(files[i])
        if (l == "")
            problem("a biblioteca " target " tem o arquivo " files[i] " fora de toda camada")
        else if (layer == "")
            layer = l
        else if (l != layer)
            problem("a biblioteca " target " tem arquivos das camadas " layer " e " l " (" files[i] ")")
    }
    if (layer == "")
        next
    layerOfTarget[target] = layer
    hasLibrary[layer] = 1
    linked[target] = $3
}

END {
    if (failed)
        exit failed
    for (t in linked) {
        n = split(linked[t], libs, " ")
        for (i = 1; i <= n; i++) {
            from = layerOfTarget[t]
            to = layerOfTarget[libs[i]]
            if (to == "" || to == from)
                continue
            edge[t " " libs[i]] = from "|" to
            if (index(" " linkEdges[from] " ", " " to " ") == 0)
                linkEdges[from] = linkEdges[from] " " to
        }
    }
    for (i = 1; i <= nlayers; i++) {
        l = name[i]
        tableReach[l] = closure(l, uses)
        linkReach[l] = closure(l, linkEdges)
        if (!(l in hasLibrary))
            problem("a camada " l " da tabela não tem biblioteca no CMake")
    }
    for (pair in edge) {
        split(pair, tl, " ")
        split(edge[pair], ft, "|")
        if (index(tableReach[ft[1]], " " ft[2] " ") == 0)
            problem("a biblioteca " tl[1] " (camada " ft[1] ") liga " tl[2] " (camada " ft[2] "), que a tabela não deixa " ft[1] " usar")
    }
    for (i = 1; i <= nlayers; i++) {
        l = name[i]
        n = split(uses[l], direct, " ")
        for (j = 1; j <= n; j++)
            if (index(linkReach[l], " " direct[j] " ") == 0)
                problem("a tabela deixa " l " usar " direct[j] ", mas nenhuma biblioteca de " l " liga uma de " direct[j])
    }
    if (bad > 0) {
        printf "layers: %d desacordo(s) entre a tabela de camadas e as ligações do CMake\n", bad
        exit 1
    }
}
' "$links"
