/*
 * Wires the sale-item texts of saleitem.cpp into tblcupom1 and qrlistavenda as calculated fields.
 * Every closure holds shared FieldCache objects, so fields are looked up by name only when the
 * set's fields change. The tblcupom1 fields also read the receipt set through a pointer kept in
 * their closures, so that set must outlive them. On qrlistavenda the six fields share one
 * LinhaLida, which reads a row's values once and keeps them until the set's version, its active
 * row or the returns source's version changes.
 */
#include "saleitem_fields.h"

#include "fieldcache.h"
#include "saleitem.h"

#include <memory>

namespace saleitem {

namespace {

struct Item {
    double qtde, valor, desconto;
};

// The cache's names fix the order qtde, valor, desconto; a field the set lacks reads 0.
Item itemDe(FieldCache &cache, const dataset::DataSet &ds) {
    const auto &f = cache.of(ds);
    return {FieldCache::number(f[0]), FieldCache::number(f[1]), FieldCache::number(f[2])};
}

Cupom cupomDe(FieldCache &cache, const dataset::DataSet &tblcupom) {
    Cupom c;
    // Without a current receipt the defaults stand: zero values and descontoNulo true, so
    // vl_arredondamento gives 0 and percentual_desconto_geral is empty.
    if (!tblcupom.isActive() || !tblcupom.hasActiveRow())
        return c;
    const auto &f = cache.of(tblcupom);
    c.produtos = FieldCache::number(f[0]);
    c.desconto = FieldCache::number(f[1]);
    // A missing or null discount makes the total the rounding base; a stored 0 does not.
    c.descontoNulo = !f[1] || f[1]->isNull();
    c.arredondamento = FieldCache::number(f[2]);
    c.total = FieldCache::number(f[3]);
    return c;
}

// The six texts of a sold item read the same seven values: each row's are read once, and kept while
// neither the rows nor the returns change. The returned quantity is a lookup, the costliest read: it
// is read only when a text asks for it.
class LinhaLida {
public:
    const Linha &de(FieldCache &cache, const dataset::DataSet &ds, bool devolvida) {
        const auto &f = cache.of(ds);
        // Only a lookup field has a source set whose version can be watched; otherwise the returns
        // are covered by the row's own version.
        const dataset::DataSet *devolucoes =
            f[6] && f[6]->kind() == dataset::FieldKind::Lookup ? f[6]->lookup().source : nullptr;
        const Chave chave{&ds, ds.contentVersion(), ds.activeRow(), devolucoes,
                          devolucoes ? devolucoes->contentVersion() : 0};
        // Rows being edited or appended change without a new version: never kept.
        if (!(chave == chave_) || ds.state() != dataset::DataSet::State::Browse) {
            chave_ = chave;
            // The returned quantity starts at 0 and is filled below only when a text asks for it.
            linha_ = {FieldCache::number(f[0]),
                      FieldCache::number(f[1]),
                      FieldCache::number(f[2]),
                      FieldCache::number(f[3]),
                      FieldCache::number(f[4]),
                      FieldCache::number(f[5]),
                      0.0};
            devolvidaLida_ = false;
        }
        // Read once per kept row: after saldo_venda reads it, total_custo and lucro reuse it.
        if (devolvida && !devolvidaLida_) {
            linha_.qtdeDevolvida = FieldCache::number(f[6]);
            devolvidaLida_ = true;
        }
        return linha_;
    }

private:
    struct Chave {
        const dataset::DataSet *ds = nullptr;
        quint64 versao = 0;
        size_t linha = 0;
        const dataset::DataSet *devolucoes = nullptr;
        quint64 versaoDevolucoes = 0;
        // The first call never matches, because the default key has a null set.
        bool operator==(const Chave &) const = default;
    };
    Chave chave_;
    Linha linha_;
    bool devolvidaLida_ = false;
};

} // namespace

void adicionaCamposCupom1(dataset::DataSet &tblcupom1, const dataset::DataSet &tblcupom) {
    // Shared ownership lets each closure use one cache and keeps it alive as long as the fields.
    auto item = std::make_shared<FieldCache>(FieldCache{"qtde", "valor", "desconto"});
    auto cupom = std::make_shared<FieldCache>(FieldCache{"produtos", "desconto", "arredondamento", "total"});
    // Only the address is kept; the receipt's current record is read at each evaluation.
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
    auto lida = std::make_shared<LinhaLida>();
    using Texto = QString (*)(const Linha &);
    struct Campo {
        const char *nome;
        Texto texto;
        bool devolvida;
    };
    // The flag marks the texts that need the returned quantity, so only the last three trigger the
    // lookup read.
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
            [campos, lida, texto = c.texto, devolvida = c.devolvida](const dataset::DataSet &ds) {
                return texto(lida->de(*campos, ds, devolvida));
            });
}

} // namespace saleitem
