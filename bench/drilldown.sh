#!/usr/bin/env bash
# The drill-down from a product to its sales over one year: the most sold product of last year (by
# quantity, over the items the reports list), then, as whole processes side by side, `lote B --produto N`
# for that year (the product's items, the fifteen totals and the product line, DBGridvendas.csv and
# totais.csv), the bare C program stepping the same query through the SQLite API (the floor), and lote B
# of the whole year; and the window itself opened on the product (bench_drilldown: made, applied, shown),
# which is what the user waits for after Enter.
# The shop's schema has no index of the items by product: the query reaches the period's receipts by
# their date index and their items by the receipt number, so it reads every item of the period (the plan
# is printed).
# Usage: bench/drilldown.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
# BUILD names the build directory (default: build). The shop is only read.
source "$(dirname "$0")/common.sh" "$@"

juncao="from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not 1 and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?"
# The two "?" of the period, for the sqlite3 shell, and the product's code (a number the shop gave).
juncao_ano=$(sed "s/>=?/>='$de'/; s/<=?/<='$ate'/" <<<"$juncao")
produto=$(sqlite3 -readonly "$shop" \
  "select cupom1.codigo $juncao_ano group by cupom1.codigo order by sum(cupom1.qtde) desc, cupom1.codigo limit 1")
[[ $produto =~ ^[0-9]+$ ]] || { echo "nenhum produto vendido em $ano" >&2; exit 1; }
b_produto="select cupom1.numero,cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.data data_venda,cupom.hora hora_venda,cupom.produtos,cupom.arredondamento,produtos.ref,produtos.descricao,produtos.apagado,produtos.un,produtos.codigo codigo_produto,produtos.custo,produtos.venda venda,cupom.atendente,cupom.vendedor,cupom.codigo codigo_cliente,produtos.marca classe,produtos.codigo_grupo,produtos.linha,produtos.qtde qtde_estoque,funcion.nome nome_vendedor,cliente.nome nome_cliente,produtos.comissao,produtos.barra $juncao and cupom1.codigo=$produto order by cupom.data,cupom1.numero,cupom1.item"

echo "== o produto mais vendido de $ano: $produto"
echo "== o plano da consulta limitada ao produto"
sqlite3 -readonly "$shop" "explain query plan $(sed "s/>=?/>='$de'/; s/<=?/<='$ate'/" <<<"$b_produto")" | sed 's/^/   /'

alterna 5 "lote B --produto $produto" \
  "$prog lote B --de 01/01/$ano --ate 31/12/$ano --produto $produto --saida loteBp" \
  "a consulta no programa C puro" "$bare $shop $de $ate \"$b_produto\"" \
  "lote B (o ano inteiro)" "$prog lote B --de 01/01/$ano --ate 31/12/$ano --saida loteB"
(cd "$work" && "$prog" lote B --de "01/01/$ano" --ate "31/12/$ano" --produto "$produto" --saida loteBp >/dev/null &&
  echo "   itens do produto: $(($(wc -l <loteBp/DBGridvendas.csv) - 1))" &&
  grep _produto loteBp/totais.csv | tr -d '\r' | sed 's/^/   /')

janela=$(readlink -f "$build/bench/bench_drilldown")
echo "== a janela aberta no produto (bench_drilldown), carga $(cut -d' ' -f1-3 /proc/loadavg)"
(cd "$work" && "$janela" "01/01/$ano" "31/12/$ano" "$produto" 6)
echo "   carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
