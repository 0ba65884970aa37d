#include "resumoprodvenda.h"

#include "somaproduto.h"

#include "base/progressopordia.h"
#include "base/ufuncoes.h"
#include "data/devolucoes.h"
#include "data/saleitem.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"
#include "engine/sql/connection.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace resumoprodvenda {

namespace {

// The sold items of the period: one row per item of a receipt that is not cancelled whose product, seller
// and client exist (inner joins), with only the columns the sums read. The items are read once, forward,
// straight from the cursor.
const char *const condicao =
    "cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and "
    "produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and "
    "cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?";
const char *const colunas =
    "select cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,cupom.produtos,"
    "cupom.arredondamento,produtos.custo,produtos.ref,produtos.descricao,produtos.un,produtos.marca,"
    "produtos.linha,produtos.qtde,produtos.apagado,cupom.data";
enum Coluna {
    Codigo,
    Item,
    Qtde,
    Valor,
    Desconto,
    Produtos,
    Arredondamento,
    Custo,
    Ref,
    Descricao,
    Un,
    Marca,
    Linha_,
    Estoque,
    Apagado,
    Data
};

std::string consulta(std::string_view inicio) {
    std::string sql(inicio);
    sql += " from ";
    sql += condicao;
    return sql;
}

// A product's row of rmovprod as it is summed.
struct Produto {
    QString ref, descricao, un, classe, linha;
    double estoque = 0;
    std::optional<bool> apagado;
    SomaProduto soma;
};

class Acumulo {
public:
    explicit Acumulo(std::unordered_map<int64_t, double> devolvidas) : devolvidas_(std::move(devolvidas)) {}

    // Every value enters as its display text reads back: quantities, prices and the item's computed
    // values at two decimals, the cost as it is stored. The product's running sums are carried at two
    // decimals, as the table shows them.
    void soma(const sql::Cursor &item) {
        double devolvida = 0;
        if (!item.isNull(Item)) {
            const auto d = devolvidas_.find(item.intValue(Item));
            if (d != devolvidas_.end())
                devolvida = d->second;
        }
        const saleitem::Linha l = saleitem::le(item,
                                               {.qtde = Qtde,
                                                .valor = Valor,
                                                .desconto = Desconto,
                                                .produtos = Produtos,
                                                .arredondamento = Arredondamento,
                                                .custo = Custo},
                                               devolvida);
        // An item returned whole (or more) counts nowhere.
        const double saldo = SomaProduto::saldo(l);
        if (!(saldo > 0))
            return;
        const saleitem::Exibido e = somas_.soma(l);

        const int64_t codigo = item.isNull(Codigo) ? 0 : item.intValue(Codigo);
        auto [it, novo] = produtos_.try_emplace(codigo);
        Produto &r = it->second;
        if (novo) {
            r.ref = item.text(Ref);
            r.descricao = item.text(Descricao);
            r.un = item.text(Un);
            r.classe = item.text(Marca);
            r.linha = item.text(Linha_);
            r.estoque = valorexibido2(item.floatOrZero(Estoque));
            if (!item.isNull(Apagado))
                r.apagado = item.intValue(Apagado) != 0;
        }
        r.soma.soma(l, saldo, e);
    }

    const saleitem::Somas &somas() const { return somas_; }

    // The products by code: written in this order, they keep it among equal keys of every index.
    std::vector<std::pair<int64_t, const Produto *>> porCodigo() const {
        std::vector<std::pair<int64_t, const Produto *>> v;
        v.reserve(produtos_.size());
        for (const auto &[codigo, p] : produtos_)
            v.emplace_back(codigo, &p);
        std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        return v;
    }

private:
    std::unordered_map<int64_t, double> devolvidas_;
    std::unordered_map<int64_t, Produto> produtos_;
    saleitem::Somas somas_;
};

// Profit is the net value less the cost, as shown; the margin is the profit over a positive net value
// (0 otherwise).
void grava(dataset::Table &t, const std::vector<std::pair<int64_t, const Produto *>> &produtos) {
    auto campo = [&t](const char *nome) -> dataset::Field & {
        return t.fieldByName(QString::fromLatin1(nome));
    };
    for (const auto &[codigo, p] : produtos) {
        t.append();
        campo("codigo").setInteger(codigo);
        campo("ref").setString(p->ref);
        campo("descricao").setString(p->descricao);
        campo("un").setString(p->un);
        campo("classe").setString(p->classe);
        campo("linha").setString(p->linha);
        campo("estoque").setFloat(p->estoque);
        if (p->apagado)
            campo("apagado").setBoolean(*p->apagado);
        const SomaProduto &s = p->soma;
        campo("qtde").setFloat(s.qtde);
        campo("custo").setFloat(s.custo);
        campo("venda").setFloat(s.venda);
        campo("desconto").setFloat(s.desconto);
        campo("liquido").setFloat(s.liquido);
        campo("lucro").setFloat(s.lucro());
        // No margin without a positive net value: 0, as it is shown, so that the lucratividade orders put
        // it among the zeros and not before the losses.
        campo("margeml").setFloat(s.margem());
        t.post();
    }
}

} // namespace

Totais ResumoProdVenda::aplica(const Filtro &filtro, Progresso &progresso) {
    const QDate inicio = textodata(filtro.dti), fim = textodata(filtro.dtf);
    const sql::Params datas{inicio, fim};
    dataset::Table &mov = dm_.tblresumomovprod();
    dm_.esvazia(mov);

    std::optional<Acumulo> acumulo;
    bool seguiu = true;
    {
        sql::Connection &c = dm_.dbdados().connection();
        sql::ReadSnapshot snapshot(c);
        acumulo.emplace(qtdeDevolvidaPorItem(c));
        auto item = c.query(consulta(colunas), datas);
        ProgressoPorDia porDia(progresso, inicio, fim);
        while (seguiu && item->next()) {
            seguiu = porDia.passo(item->isNull(Data) ? std::string_view() : item->textValue(Data));
            if (seguiu)
                acumulo->soma(*item);
        }
        if (seguiu)
            porDia.fim();
    }
    if (seguiu) {
        // The grid is told once, when the rows are all there.
        const dataset::QuietWalk quiet(mov);
        mov.setIndexFieldNames(QString());
        grava(mov, acumulo->porCodigo());
    }
    ordena(filtro.ordem);
    return vendaprod::totais(seguiu ? acumulo->somas() : saleitem::Somas());
}

void ResumoProdVenda::ordena(const QString &indice) {
    dataset::Table &mov = dm_.tblresumomovprod();
    if (!mov.isActive())
        mov.open();
    mov.setIndexName(indice);
    mov.first();
}

} // namespace resumoprodvenda
