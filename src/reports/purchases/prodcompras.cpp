/*
 * Computes the purchased-products report from the tables. Apply builds one SQL query over compra1
 * and produtos, joining compra only when a purchase kind is chosen, and opens it as qrprodcompras.
 * It then walks the rows once to form the four totals from each value as displayed. The summary
 * reads the rows of that same query into the scratch table tblrc, one row per product code, and
 * derives each product's additional cost. preparaObjetos adds the query's calculated "adicional"
 * text. The window calls it once, before any rows are shown.
 */
#include "prodcompras.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"

#include <optional>

namespace prodcompras {

namespace {

// A number as its field shows it (two decimals), read back.
double exibido(const dataset::Field &f) {
    // Rounding through the display text makes the totals agree with what the grid shows. For
    // example, a cost held as 1.004 displays and counts as 1.00.
    return valortexto(f.displayText());
}

// The lines of one quantity, nominal and final cost as shown.
struct Valores {
    // q is the quantity, c the nominal unit cost and r the final unit cost.
    double q, c, r;
};
// These values are read from the data set's current row, so the caller positions the row first.
Valores valores(const dataset::DataSet &ds) {
    return {exibido(ds.fieldByName(QStringLiteral("qtde"))), exibido(ds.fieldByName(QStringLiteral("custo"))),
            exibido(ds.fieldByName(QStringLiteral("custoreal")))};
}

} // namespace

// Registered once per window. Each row's text is computed on demand, from that row's own costs.
void preparaObjetos(Tdm &dm) {
    dm.defineCalculo(QStringLiteral("qrprodcompras"), QStringLiteral("adicional"),
                     [](const dataset::DataSet &ds) {
                         const dataset::Field &custo = ds.fieldByName(QStringLiteral("custo"));
                         const dataset::Field &custoreal = ds.fieldByName(QStringLiteral("custoreal"));
                         // For example, custo 10.00 and custoreal 12.50 give the text "2.50".
                         return formata2(custoreal.asFloat() - custo.asFloat()); // a null reads 0
                     });
}

Totais ProdCompras::aplica(const Filtro &filtro) {
    Totais t;
    // An invalid start or end date is replaced by the first or last day of the current month. The
    // returned texts let the window show the period that actually ran.
    t.dti = datavalida(filtro.dti) ? filtro.dti : primeirodiames();
    t.dtf = datavalida(filtro.dtf) ? filtro.dtf : ultimodiames();
    // The supplier code is checked before the query is closed. A refused code therefore leaves the
    // previous result open and unchanged.
    const auto codigo = codigoFiltro(filtro.codigo, mensagens::cliente, "edtcodigo");

    std::string texto =
        "select compra1.codigo,compra1.qtde,compra1.custo,compra1.custoreal,compra1.data_compra,produtos.ref,"
        "produtos.descricao,produtos.un,produtos.qtde estoque_atual,produtos.barra,produtos.apagado from "
        "compra1 join produtos on produtos.codigo=compra1.codigo";
    sql::Params params;
    // compra is joined only when a kind is filtered. With Tudo, product lines whose invoice record
    // is missing are still listed.
    if (filtro.tipo != Tipo::Tudo)
        texto += " join compra on compra.numero=compra1.numero";
    texto += " where compra1.data_compra>=? and compra1.data_compra<=?";
    // The parameters follow the order of the placeholders: both dates, then the kind, then the
    // supplier. Any new condition must append in the same order.
    params = {textodata(t.dti), textodata(t.dtf)};
    if (filtro.tipo != Tipo::Tudo) {
        texto += " and compra.tipo=?";
        // Normal maps to 0 and Expressa to 1; Tudo never reaches this branch.
        params.push_back(filtro.tipo == Tipo::Normal ? 0 : 1);
    }
    if (codigo) {
        texto += " and compra1.codigo_fornecedor=?";
        params.push_back(*codigo);
    }
    // The same order on every engine: by date, then invoice and line.
    texto += " order by compra1.data_compra,compra1.numero,compra1.item";

    dataset::Query &q = dm_.qrprodcompras();
    // The query is closed before its SQL and parameters change, then opened again on the new text.
    q.close();
    q.setSql(texto, params);
    q.open();

    // P adds quantity × nominal cost, F quantity × final cost, each operand as shown.
    double p = 0, f = 0;
    {
        // After the walk the query goes back to its first row. This is the position Apply promises
        // to leave for the grid and the listing.
        const dataset::QuietWalk quiet(q);
        for (q.first(); !q.eof(); q.next()) {
            const Valores v = valores(q);
            // Example: quantity 3, nominal 10.00, final 12.50 adds 30.00 to p and 37.50 to f.
            p += v.q * v.c;
            f += v.q * v.r;
        }
        q.first();
    }

    t.compra = formata2(p);
    // With p 30.00 and f 37.50, the additional costs are "7.50".
    t.custos = formata2(f - p);
    // The additional costs as shown over the unrounded purchase total.
    t.custosp = formata2(p > 0 ? valortexto(t.custos) / p * 100 : 0);
    t.custoreal = formata2(f);
    return t;
}

void ProdCompras::resumo() {
    dataset::Table &rc = dm_.tblrc();
    // The fill is keyed on codigo. All lines of the same product therefore update one row of
    // tblrc, and the previous contents are discarded.
    scratch::Preenchimento fill = dm_.preenche(rc, {QStringLiteral("codigo")});
    dataset::Query &q = dm_.qrprodcompras();
    // Before any Apply the query is inactive, and the walk is skipped so the table stays empty.
    if (q.isActive()) {
        const dataset::QuietWalk quiet(q);
        for (q.first(); !q.eof(); q.next()) {
            const Valores v = valores(q);
            fill.grava(
                {q.fieldByName(QStringLiteral("codigo")).asInteger()}, [&](dataset::DataSet &t, bool novo) {
                    auto campo = [&t](const char *nome) -> dataset::Field & {
                        return t.fieldByName(QString::fromLatin1(nome));
                    };
                    // A product's first line copies the descriptive fields as displayed text and
                    // its deleted flag. It also starts the sums with that line's quantity and its
                    // nominal and final values.
                    if (novo) {
                        for (const char *texto : {"ref", "descricao", "un", "barra"})
                            campo(texto).setString(q.fieldByName(QString::fromLatin1(texto)).displayText());
                        campo("apagado").setBoolean(q.fieldByName(QStringLiteral("apagado")).asBoolean());
                        campo("qtde").setFloat(v.q);
                        campo("valor").setFloat(v.q * v.c);
                        campo("custoreal").setFloat(v.q * v.r);
                        return;
                    }
                    // The running sums stay rounded: each stored value is read back as shown.
                    campo("qtde").setFloat(exibido(campo("qtde")) + v.q);
                    campo("valor").setFloat(exibido(campo("valor")) + v.q * v.c);
                    campo("custoreal").setFloat(exibido(campo("custoreal")) + v.q * v.r);
                });
        }
        // The query is put back on its first row so the analytic grid is not left at the end.
        q.first();
    }
    // The additional costs of each product, from its totals as shown.
    for (rc.first(); !rc.eof(); rc.next()) {
        rc.edit();
        rc.fieldByName(QStringLiteral("venda"))
            .setFloat(exibido(rc.fieldByName(QStringLiteral("custoreal"))) -
                      exibido(rc.fieldByName(QStringLiteral("valor"))));
        rc.post();
    }
    // Called after all rows are written, so the summary appears in description order.
    fill.posiciona(QStringLiteral("descricao"));
}

} // namespace prodcompras
