#include "saleitem_fields.h"

#include "fieldcache.h"
#include "saleitem.h"

#include <memory>

namespace saleitem {

namespace {

struct Item {
    double qtde, valor, desconto;
};

Item itemDe(FieldCache &cache, const dataset::DataSet &ds) {
    const auto &f = cache.of(ds);
    return {FieldCache::number(f[0]), FieldCache::number(f[1]), FieldCache::number(f[2])};
}

Cupom cupomDe(FieldCache &cache, const dataset::DataSet &tblcupom) {
    Cupom c;
    if (!tblcupom.isActive() || !tblcupom.hasActiveRow())
        return c;
    const auto &f = cache.of(tblcupom);
    c.produtos = FieldCache::number(f[0]);
    c.desconto = FieldCache::number(f[1]);
    c.descontoNulo = !f[1] || f[1]->isNull();
    c.arredondamento = FieldCache::number(f[2]);
    c.total = FieldCache::number(f[3]);
    return c;
}

// The returned quantity is a lookup, the costliest read: only the texts that use it read it.
Linha linhaDe(FieldCache &cache, const dataset::DataSet &ds, bool devolvida) {
    const auto &f = cache.of(ds);
    return {FieldCache::number(f[0]),
            FieldCache::number(f[1]),
            FieldCache::number(f[2]),
            FieldCache::number(f[3]),
            FieldCache::number(f[4]),
            FieldCache::number(f[5]),
            devolvida ? FieldCache::number(f[6]) : 0.0};
}

} // namespace

void adicionaCamposCupom1(dataset::DataSet &tblcupom1, const dataset::DataSet &tblcupom) {
    auto item = std::make_shared<FieldCache>(FieldCache{"qtde", "valor", "desconto"});
    auto cupom = std::make_shared<FieldCache>(FieldCache{"produtos", "desconto", "arredondamento", "total"});
    const dataset::DataSet *receipt = &tblcupom;
    tblcupom1.addCalculatedField(QStringLiteral("totalliquido"), [item](const dataset::DataSet &ds) {
        const Item i = itemDe(*item, ds);
        return totalliquido(i.qtde, i.valor, i.desconto);
    });
    tblcupom1.addCalculatedField(QStringLiteral("valor_liquido_unitario"),
                                 [item](const dataset::DataSet &ds) {
                                     const Item i = itemDe(*item, ds);
                                     return valorLiquidoUnitarioDetalhe(i.valor, i.desconto);
                                 });
    tblcupom1.addCalculatedField(QStringLiteral("vl_arredondamento"),
                                 [item, cupom, receipt](const dataset::DataSet &ds) {
                                     const Item i = itemDe(*item, ds);
                                     return vlArredondamento(i.valor, i.desconto, cupomDe(*cupom, *receipt));
                                 });
    tblcupom1.addCalculatedField(QStringLiteral("percentual_desconto_geral"),
                                 [cupom, receipt](const dataset::DataSet &) {
                                     return percentualDescontoGeral(cupomDe(*cupom, *receipt));
                                 });
}

void adicionaCamposListaVenda(dataset::DataSet &qrlistavenda) {
    auto campos = std::make_shared<FieldCache>(
        FieldCache{"qtde", "valor", "desconto", "produtos", "arredondamento", "custo", "qtde_devolvida"});
    using Texto = QString (*)(const Linha &);
    struct Campo {
        const char *nome;
        Texto texto;
        bool devolvida;
    };
    const Campo textos[] = {
        {"vl_desconto_geral", vlDescontoGeral, false},
        {"valor_liquido_total", valorLiquidoTotal, false},
        {"valor_liquido_unitario", valorLiquidoUnitario, false},
        {"saldo_venda", saldoVenda, true},
        {"total_custo", totalCusto, true},
        {"lucro", lucro, true},
    };
    for (const Campo &c : textos)
        qrlistavenda.addCalculatedField(
            QString::fromLatin1(c.nome),
            [campos, texto = c.texto, devolvida = c.devolvida](const dataset::DataSet &ds) {
                return texto(linhaDe(*campos, ds, devolvida));
            });
}

} // namespace saleitem
