/*
 * Computes the sales commission of a period in one forward pass over the items. Comissao::aplica
 * first loads each item's returned quantity and its own seller into per-item hashes. It then walks
 * the items query, and Acumulo adds each item to a per-seller row and to a per-seller-and-product
 * row; products share one set of texts. When the read snapshot's scope ends, the rows are sorted,
 * written afresh to tblcomissao and tblmovcomiss, and summed into the window's totals.
 * preparaObjetos installs the calculated returns percentage, and produtosDoVendedor filters the
 * products to the seller on which tblcomissao stands.
 */
#include "comissao.h"

#include "percentuaiscomissao.h"

#include "base/dinheiro.h"
#include "base/ufuncoes.h"
#include "data/buscas.h"
#include "data/saleitem.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"
#include "engine/sql/connection.h"

#include <QHash>

#include <algorithm>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace comissao {

namespace {

// The period's items with what their values, seller and product need: read once, forward, straight
// from the cursor. The joins leave out, as the sold-items query does, cancelled sales and items whose
// sale has no registered seller or client.
enum Coluna {
    // Indexes into the select list of the items query, in the same order. Reordering either the
    // enum or the query breaks every read below.
    Item,
    Produto,
    Qtde,
    Valor,
    Desconto,
    Produtos,
    Arredondamento,
    Vendedor,
    ComissaoProduto,
    Ref,
    Descricao,
    Un,
    Marca,
    Linha,
    Apagado
};
// Both ? of each query take the period's start and end date as SQL text, in that order.
constexpr const char *itens =
    "select cupom1.item,cupom1.codigo,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.produtos,"
    "cupom.arredondamento,cupom.vendedor,produtos.comissao,produtos.ref,produtos.descricao,produtos.un,"
    "produtos.marca,produtos.linha,produtos.apagado from cupom1,cupom,produtos,funcion,cliente "
    "where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true "
    "and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?";

// The returned quantity (cupom14) and the item's own seller (cupom15) of the period's items, by item.
constexpr const char *devolvidas =
    "select cupom14.item,cupom14.qtde_devolvida from cupom14,cupom1,cupom where cupom1.item=cupom14.item "
    "and cupom.numero=cupom1.numero and cupom.data>=? and cupom.data<=?";
constexpr const char *vendedoresDosItens =
    "select cupom15.item,cupom15.codigo_vendedor from cupom15,cupom1,cupom where cupom1.item=cupom15.item "
    "and cupom.numero=cupom1.numero and cupom.data>=? and cupom.data<=?";

// A running total as the scratch tables keep it: what it shows, read back, plus the new term.
void acumula(double &total, double termo) {
    // Adds to the rounded running total, not the raw one. For example, a total of 0.333 is read
    // back as 0.33, so adding 0.333 gives 0.663 rather than 0.666.
    total = valorexibido2(total) + termo;
}

// One row per credited seller. A sale with a null seller collects under code 0.
struct LinhaVendedor {
    int64_t codigo = 0;
    double vendas = 0, devolucoes = 0, comissao = 0, bruto = 0, desconto = 0;
};

// A product's texts, read on its first item and shared (not copied) by the rows of every seller of it.
struct TextosProduto {
    QString ref, descricao, un, marca, linha;
    bool apagado = false;
};

// textos points into a node of the textos_ map. std::unordered_map keeps node addresses stable
// across inserts and rehashes, so the pointer stays valid while the Acumulo lives.
struct LinhaProduto {
    int64_t vendedor = 0, produto = 0;
    const TextosProduto *textos = nullptr;
    double qtdeVenda = 0, valorVenda = 0, comissaoVenda = 0, qtdeDevolucao = 0, valorDevolucao = 0;
};

struct ChaveProduto {
    int64_t vendedor, produto;
    bool operator==(const ChaveProduto &o) const = default;
};
// Multiplies the seller by 1000003 and XORs in the product. A collision only costs lookup time,
// since operator== compares both codes.
struct HashChave {
    size_t operator()(const ChaveProduto &k) const {
        return size_t(k.vendedor) * 1000003u ^ size_t(k.produto);
    }
};

// One item's figures as the computation reads them: each value through its display text.
struct Valores {
    double qtde, devolvida, valor, liquidoTotal, liquidoUnitario, descontoGeral;
};

// Splits the item into unit net price, line rounding and unit discount through saleitem.
// liquidoTotal is the unit net price times the quantity, less the line rounding. descontoGeral is
// the unit discount times the quantity, plus the line rounding. Each figure goes through its
// two-decimal display value.
Valores valoresDoItem(const sql::Cursor &c, double qtdeDevolvida) {
    const saleitem::Linha l = saleitem::le(c, {.qtde = Qtde,
                                               .valor = Valor,
                                               .desconto = Desconto,
                                               .produtos = Produtos,
                                               .arredondamento = Arredondamento});
    const saleitem::Partes p = saleitem::partes(l);
    return {valorexibido2(l.qtde),
            valorexibido2(qtdeDevolvida),
            valorexibido2(l.valor),
            valorexibido2(p.liquidoUnitario * l.qtde - p.arredondamentoLinha),
            valorexibido2(p.liquidoUnitario - p.arredondamentoUnitario),
            valorexibido2(p.descontoUnitario * l.qtde + p.arredondamentoLinha)};
}

class Acumulo {
public:
    explicit Acumulo(Regra regra) : regra_(regra) {}

    void soma(const sql::Cursor &c, double qtdeDevolvida, const int64_t *vendedorDoItem,
              Percentuais &percentuais) {
        // A null seller or product reads as 0, so such items gather under code 0 instead of being
        // dropped.
        const int64_t vendedorDaVenda = c.isNull(Vendedor) ? 0 : c.intValue(Vendedor);
        const int64_t produto = c.isNull(Produto) ? 0 : c.intValue(Produto);
        // Credited to the item's own seller; the percentage is always the sale's seller's.
        const int64_t creditado = vendedorDoItem ? *vendedorDoItem : vendedorDaVenda;
        // Converts percent to a fraction. A rate of 5 becomes 0.05, so a liquidoTotal of 200 earns
        // a commission of 10.
        const double taxa = percentual(c, vendedorDaVenda, produto, percentuais) / 100;
        const Valores v = valoresDoItem(c, qtdeDevolvida);
        // Returns are valued at the unit net price. For example, 2 returned at 15.50 gives 31.00.
        const double comissao = taxa * v.liquidoTotal, devolucao = v.liquidoUnitario * v.devolvida;

        LinhaVendedor &s = vendedores_[creditado];
        s.codigo = creditado;
        acumula(s.vendas, v.liquidoTotal);
        acumula(s.comissao, comissao);
        acumula(s.devolucoes, devolucao);
        // Gross uses the list price times the quantity kept after returns, so 3 sold with 1
        // returned at 10 adds 20.
        acumula(s.bruto, (v.qtde - v.devolvida) * v.valor);
        acumula(s.desconto, v.descontoGeral);

        // Inserts a default row only for a new seller-and-product pair. Only then are the key and
        // the texts filled in; later items just add to it.
        auto [it, novo] = produtos_.try_emplace(ChaveProduto{creditado, produto});
        LinhaProduto &p = it->second;
        if (novo) {
            p.vendedor = creditado;
            p.produto = produto;
            p.textos = &textos(c, produto);
        }
        acumula(p.qtdeVenda, v.qtde - v.devolvida);
        acumula(p.valorVenda, v.liquidoTotal);
        acumula(p.comissaoVenda, comissao);
        acumula(p.qtdeDevolucao, v.devolvida);
        acumula(p.valorDevolucao, devolucao);
    }

    // Returned in QHash order, which is arbitrary. It is used only to look up each seller's name.
    QList<int64_t> codigos() const { return vendedores_.keys(); }
    // Sellers by code.
    std::vector<LinhaVendedor> vendedores() const {
        std::vector<LinhaVendedor> v;
        v.reserve(size_t(vendedores_.size()));
        for (const LinhaVendedor &s : vendedores_)
            v.push_back(s);
        std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.codigo < b.codigo; });
        return v;
    }
    // By seller, then description, then product code.
    std::vector<const LinhaProduto *> produtos() const {
        std::vector<const LinhaProduto *> v;
        v.reserve(produtos_.size());
        for (const auto &[chave, p] : produtos_)
            v.push_back(&p);
        std::sort(v.begin(), v.end(), [](const LinhaProduto *a, const LinhaProduto *b) {
            if (a->vendedor != b->vendedor)
                return a->vendedor < b->vendedor;
            // QString::compare with its default case sensitivity orders by UTF-16 code units, so
            // "a" sorts after "Z".
            if (const int d = a->textos->descricao.compare(b->textos->descricao))
                return d < 0;
            return a->produto < b->produto;
        });
        return v;
    }

private:
    const TextosProduto &textos(const sql::Cursor &c, int64_t produto) {
        // The first item of a product fills its texts. Every later item of that product, for any
        // seller, reuses them without rereading its own row.
        auto [it, novo] = textos_.try_emplace(produto);
        if (novo)
            it->second = {c.text(Ref),   c.text(Descricao), c.text(Un),
                          c.text(Marca), c.text(Linha),     !c.isNull(Apagado) && c.intValue(Apagado) != 0};
        return it->second;
    }

    double percentual(const sql::Cursor &c, int64_t vendedor, int64_t produto,
                      Percentuais &percentuais) const {
        // Regra::Produto breaks out of the switch to the two-decimal product percentage below.
        switch (regra_) {
        case Regra::Resultado:
            // Passes the product's stored percentage along so that Percentuais can take it into
            // account for this seller and product.
            return percentuais.resultado(vendedor, produto, c.floatOrZero(ComissaoProduto));
        case Regra::Vendedor:
            return percentuais.vendedor(vendedor);
        case Regra::Produto:
            break;
        }
        // The product's percentage as the sold-items query shows it: two decimals.
        return valorexibido2(c.floatOrZero(ComissaoProduto));
    }

    Regra regra_;
    QHash<int64_t, LinhaVendedor> vendedores_;
    // A year has tens of thousands of seller and product pairs: their nodes come from one growing pool,
    // not from the heap one by one, and are all released together with it.
    std::pmr::monotonic_buffer_resource pool_;
    // pool_ is declared before both maps, so it is destroyed after them and outlives every node
    // they hold.
    std::pmr::unordered_map<ChaveProduto, LinhaProduto, HashChave> produtos_{&pool_};
    std::pmr::unordered_map<int64_t, TextosProduto> textos_{&pool_};
};

// Maps column 0 (the item) to column 1, read as a float for double and as an integer otherwise. if
// constexpr chooses the reader at compile time.
template <class V> QHash<int64_t, V> porItem(sql::Connection &c, const char *consulta, const sql::Params &p) {
    QHash<int64_t, V> valores;
    auto cur = c.query(consulta, p);
    while (cur->next()) {
        if (cur->isNull(0) || cur->isNull(1) || valores.contains(cur->intValue(0)))
            continue; // a null value is no value; of two rows for one item the first counts
        if constexpr (std::is_same_v<V, double>)
            valores.insert(cur->intValue(0), cur->floatValue(1));
        else
            valores.insert(cur->intValue(0), cur->intValue(1));
    }
    return valores;
}

// Looks the field up by name on every call, so a name missing from the table's definition fails
// here.
dataset::Field &campo(dataset::Table &t, const char *nome) {
    return t.fieldByName(QString::fromLatin1(nome));
}

// A seller whose name was not fetched gets the empty QString that QHash::value returns by default.
void gravaVendedores(dataset::Table &t, const std::vector<LinhaVendedor> &linhas,
                     const QHash<int64_t, QString> &nomes) {
    for (const LinhaVendedor &s : linhas) {
        t.append();
        campo(t, "codigo").setInteger(s.codigo);
        campo(t, "nome").setString(nomes.value(s.codigo));
        campo(t, "vendas").setFloat(s.vendas);
        campo(t, "devolucoes").setFloat(s.devolucoes);
        campo(t, "comissao").setFloat(s.comissao);
        campo(t, "vl_bruto").setFloat(s.bruto);
        campo(t, "vl_desconto").setFloat(s.desconto);
        t.post();
    }
}

void gravaProdutos(dataset::Table &t, const std::vector<const LinhaProduto *> &linhas) {
    for (const LinhaProduto *p : linhas) {
        t.append();
        campo(t, "codigo_vendedor").setInteger(p->vendedor);
        campo(t, "codigo_produto").setInteger(p->produto);
        campo(t, "ref").setString(p->textos->ref);
        campo(t, "descricao").setString(p->textos->descricao);
        campo(t, "un").setString(p->textos->un);
        campo(t, "marca").setString(p->textos->marca);
        campo(t, "linha").setString(p->textos->linha);
        campo(t, "qtde_venda").setFloat(p->qtdeVenda);
        campo(t, "valor_venda").setFloat(p->valorVenda);
        campo(t, "valor_comissao_venda").setFloat(p->comissaoVenda);
        campo(t, "qtde_devolucao").setFloat(p->qtdeDevolucao);
        campo(t, "valor_devolucao").setFloat(p->valorDevolucao);
        campo(t, "apagado").setBoolean(p->textos->apagado);
        t.post();
    }
}

} // namespace

void preparaObjetos(Tdm &dm) {
    dm.defineCalculo(QStringLiteral("tblcomissao"), QStringLiteral("percentual_devolucao"),
                     [](const dataset::DataSet &ds) {
                         // The stored values, as every calculated field reads them: their two-decimal
                         // texts would turn 1,665 of 3,33 into 49,85 %.
                         const double vendas = ds.fieldByName(QStringLiteral("vendas")).asFloat();
                         const double devolucoes = ds.fieldByName(QStringLiteral("devolucoes")).asFloat();
                         // Zero sales gives 0 rather than a division by zero. 50 returned of 400
                         // sold gives 12.5 %, formatted by formata2.
                         return formata2(vendas == 0 ? 0.0 : devolucoes / vendas * 100);
                     });
}

// An invalid start date becomes the first day of the current month, and an invalid end date the
// last. The repaired texts go back to the caller in Totais.
Totais Comissao::aplica(const Filtro &filtro, Progresso &progresso) {
    Totais t{datavalida(filtro.dti) ? filtro.dti : primeirodiames(),
             datavalida(filtro.dtf) ? filtro.dtf : ultimodiames(),
             {},
             {},
             {}};
    const sql::Params datas{textodata(t.dti), textodata(t.dtf)};

    Acumulo acumulo(filtro.regra);
    QHash<int64_t, QString> nomes;
    {
        sql::Connection &c = dm_.dbdados().connection();
        // The three queries of the walk read through one snapshot, so returns, item sellers and
        // items agree with each other.
        sql::ReadSnapshot snapshot(c);
        Percentuais percentuais(c);
        // Both hashes are loaded before the walk, so each item finds its returned quantity and own
        // seller in memory.
        const auto devolvida = porItem<double>(c, devolvidas, datas);
        const auto vendedorDoItem = porItem<int64_t>(c, vendedoresDosItens, datas);
        progresso.inicio(0);
        auto item = c.query(itens, datas);
        for (int n = 1; item->next(); ++n) {
            if (!progresso.passo(n))
                return t; // the window is closing: nothing is written
            const int64_t codigo = item->intValue(Item);
            // constFind neither inserts nor copies. The pointer handed to soma points into
            // vendedorDoItem, which lives for the whole loop.
            const auto seu = vendedorDoItem.constFind(codigo);
            acumulo.soma(*item, devolvida.value(codigo, 0.0),
                         seu != vendedorDoItem.constEnd() ? &*seu : nullptr, percentuais);
        }
        // The items cursor is released before nomefuncionario runs its lookups on the same data
        // module.
        item.reset();
        for (const int64_t codigo : acumulo.codigos())
            nomes.insert(codigo, nomefuncionario(dm_.qrubusca(), QString::number(codigo)));
    }
    // Sorted once, then used both for writing tblcomissao and for the totals below.
    const std::vector<LinhaVendedor> vendedores = acumulo.vendedores();

    dataset::Table &com = dm_.tblcomissao(), &mov = dm_.tblmovcomiss();
    // A seller's products shown before must not hide the others' rows from the new ones.
    mov.setFiltered(false);
    dm_.esvazia(com); // both tables
    {
        const dataset::QuietWalk quietCom(com), quietMov(mov);
        gravaVendedores(com, vendedores, nomes);
        gravaProdutos(mov, acumulo.produtos());
        // Leaves both tables on their first row, so produtosDoVendedor and the listings start from
        // the first seller.
        com.first();
        mov.first();
    }

    // The window's totals add the sellers' figures as shown.
    SomaDinheiro venda, devolucao, comissao;
    for (const LinhaVendedor &s : vendedores) {
        venda += valorexibido2(s.vendas);
        devolucao += valorexibido2(s.devolucoes);
        comissao += valorexibido2(s.comissao);
    }
    t.venda = formata2(venda.valor());
    t.devolucao = formata2(devolucao.valor());
    t.comissao = formata2(comissao.valor());
    return t;
}

// Filters codigo_vendedor to the code of comissao's current row. When comissao is inactive or
// empty, the filter value is a null QVariant.
void Comissao::produtosDoVendedor() {
    dataset::Table &com = dm_.tblcomissao(), &mov = dm_.tblmovcomiss();
    const QVariant vendedor =
        com.isActive() && !com.isEmpty() ? com.fieldByName(QStringLiteral("codigo")).value() : QVariant();
    // movcomis is opened first when it is not active, so the filter and first() act on an open
    // table.
    if (!mov.isActive())
        mov.open();
    mov.setFilter(dataset::Filter::equal(QStringLiteral("codigo_vendedor"), vendedor));
    mov.setFiltered(true);
    mov.first();
}

} // namespace comissao
