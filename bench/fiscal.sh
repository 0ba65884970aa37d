#!/usr/bin/env bash
# The fiscal reports over one year, as whole processes: lote S and lote T against the bare C program
# running the same queries on the SQLite API (bench_fetch_bare with the queries as arguments).
# Usage: bench/fiscal.sh [SHOP_DIR]   (SHOP_DIR holds local.db and dados/loja.db; default bench/out)
source "$(dirname "$0")/common.sh" "$@"

s_nfce="select sum(nfce1.valor_liquido_unitario*nfce1.qtde) total, nfce1.cfop, nfce1.cst_csosn from nfce1, nfce where nfce.NFCe_Transmitida is true and nfce.nfce_cancelada is not true and nfce.numero=nfce1.numero and nfce.nfce_data_emissao>=? and nfce.nfce_data_emissao<=? group by nfce1.cfop, nfce1.cst_csosn order by nfce1.cfop nulls first, nfce1.cst_csosn nulls first"
s_nfe="select anfe1.cfop, anfe1.st, sum(anfe1.valor*anfe1.qtde) total, cliente.uf from anfe1, anfe, cliente where anfe.numero=anfe1.numero and cliente.codigo=anfe.codigo and anfe.enviada is true and anfe.cancelada is not true and anfe.efeitonf=0 and anfe.demi>=? and anfe.demi<=? group by anfe1.cfop, anfe1.st, cliente.uf order by anfe1.cfop nulls first, anfe1.st nulls first, cliente.uf nulls first"
s_entrada=${s_nfe/efeitonf=0/efeitonf<>0}
s_compras="select sum(compra1.qtde*compra1.custoreal) total from compra1, compra where compra1.data_compra>=? and compra1.data_compra<=? and compra.numero=compra1.numero and compra.lctofiscal is true"
t_nfce="select nfce1.codigo,nfce1.ref,nfce1.barra,nfce1.descricao,nfce1.un,nfce1.cfop,nfce1.cst_csosn,nfce1.qtde,nfce1.valor_liquido_unitario from nfce1,nfce where nfce.numero=nfce1.numero and nfce.NFCe_Transmitida is true and nfce.nfce_cancelada is not true and nfce.nfce_data_emissao>=? and nfce.nfce_data_emissao<=?"
t_nfe="select anfe1.codigo,anfe1.ref,anfe1.barra,anfe1.descricao,anfe1.un,anfe1.cfop,anfe1.st,anfe1.qtde,anfe1.valor,anfe.codigo cliente from anfe1,anfe where anfe.numero=anfe1.numero and anfe.enviada is true and anfe.cancelada is not true and anfe1.codigo is not null and anfe.dEmi>=? and anfe.dEmi<=?"

for i in 1 2 3; do
  echo "== lote S de 01/01/$ano a 31/12/$ano"
  (cd "$work" && rm -rf loteS && t "$prog" lote S --de "01/01/$ano" --ate "31/12/$ano" --saida loteS)
  echo "== as consultas de S no programa C puro"
  t "$bare" "$shop" "$de" "$ate" "$s_nfce" "$s_nfe" "$s_entrada" "$s_compras"
  echo "== lote T de 01/01/$ano a 31/12/$ano"
  (cd "$work" && rm -rf loteT && t "$prog" lote T --de "01/01/$ano" --ate "31/12/$ano" --saida loteT \
    && wc -l < loteT/DBGridvendas.csv | sed 's/^/   linhas: /')
  echo "== as consultas de T no programa C puro"
  t "$bare" "$shop" "$de" "$ate" "$t_nfce" "$t_nfe"
done
