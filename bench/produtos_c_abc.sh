#!/usr/bin/env bash
# The synthetic product sales (C) and the ABC curve over one year as whole processes, start-up included,
# against the bare C program reading, typed and with no output, the statement C runs (bench_fetch_bare),
# alternating. Usage: bench/produtos_c_abc.sh [SHOP_DIR [N]]   (default bench/out, 7 rounds).
# The batch writes its scratch tables into a copy of local.db; the shop is only read.
source "$(dirname "$0")/common.sh" "${1:-}"
n=${2:-7}
itens="select cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.produtos,cupom.arredondamento,cupom.data,produtos.custo,produtos.ref,produtos.descricao,produtos.un,produtos.marca,produtos.linha,produtos.qtde,produtos.apagado from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?"
devolvidas="select cupom14.item,cupom14.qtde_devolvida from cupom14"
echo "== lote C e lote ABC de 01/01/$ano a 31/12/$ano contra a leitura pura das suas consultas"
alterna "$n" "lote C" "rm -rf loteC && '$prog' lote C --de 01/01/$ano --ate 31/12/$ano --saida loteC" \
  "lote ABC" "rm -rf loteABC && '$prog' lote ABC --de 01/01/$ano --ate 31/12/$ano --saida loteABC" \
  "leitura pura" "'$bare' '$shop' '$de' '$ate' \"$itens\" \"$devolvidas\""
