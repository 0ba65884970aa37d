/*
 * Reads the period's sold items into qrlistavenda, sums every row into saleitem::Somas and turns
 * the sums into the panel's texts. VendaProd::aplica chains them. It parses the dates and checks
 * the product first, then opens the query, with the product clause when a product is named, and
 * sums and formats the result. With a limit, the same walk also feeds a SomaProduto whose figures
 * become produto_. produto_ changes only after the query opened, so a refused filter keeps the
 * previous product line.
 */
#include "vendaprod.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/saleitem.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

namespace vendaprod {

namespace {

// The fields the data set's design gives, exactly: the product's texts, cost and price, not the copies
// the item keeps of them.
constexpr const char *ItensVendidos =
    "select cupom1.numero,cupom1.codigo,cupom1.item,cupom1.qtde,cupom1.valor,cupom1.desconto,"
    "cupom.data data_venda,cupom.hora hora_venda,cupom.produtos,cupom.arredondamento,produtos.ref,"
    "produtos.descricao,produtos.apagado,produtos.un,produtos.codigo codigo_produto,produtos.custo,"
    "produtos.venda venda,cupom.atendente,cupom.vendedor,cupom.codigo codigo_cliente,produtos.marca classe,"
    "produtos.codigo_grupo,produtos.linha,produtos.qtde qtde_estoque,funcion.nome nome_vendedor,"
    "cliente.nome nome_cliente,produtos.comissao,produtos.barra "
    "from cupom1,cupom,produtos,funcion,cliente "
    "where cupom.numero=cupom1.numero and produtos.codigo=cupom1.codigo and cupom.estornado is not true "
    "and funcion.codigo=cupom.vendedor and cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?";
// It goes after the where clause and before the order; its placeholder takes the third parameter.
constexpr const char *DoProduto = " and cupom1.codigo=?";
constexpr const char *Ordem = " order by cupom.data,cupom1.numero,cupom1.item";

// The texts of a panel row from its gross, discounts and cost.
Linha linha(double bruto, double descontos, double custo) {
    // Net is gross minus discounts, and profit is net minus cost: gross 100, discounts 10 and cost
    // 60 give the texts of 100, 10, 90, 60 and 30.
    return {formata2(bruto), formata2(descontos), formata2(bruto - descontos), formata2(custo),
            formata2(bruto - descontos - custo)};
}

// Both arguments are formatted texts, so each "Totais" cell is the difference of the figures the
// panel shows, not of the raw sums.
QString diferenca(const QString &a, const QString &b) {
    return formata2(valortexto(a) - valortexto(b));
}

} // namespace

void abreItensVendidos(Tdm &dm, const QDate &de, const QDate &ate, std::optional<int> produto) {
    dataset::Query &q = dm.qrlistavenda();
    // The snapshot lives until the function returns, covering both refreshes and the open.
    sql::ReadSnapshot snapshot(dm.dbdados().connection());
    // Opening the query opens the lookups' sources that are closed; those already open are re-read.
    for (const char *fonte : {"tblcupom14", "tblcupom15"})
        dm.shopTable(QString::fromLatin1(fonte))->refresh();
    q.close();
    if (produto)
        q.setSql(std::string(ItensVendidos) + DoProduto + Ordem, {de, ate, *produto});
    else
        q.setSql(std::string(ItensVendidos) + Ordem, {de, ate});
    q.open();
}

saleitem::Somas soma(Tdm &dm, resumoprodvenda::SomaProduto *produto) {
    dataset::Query &q = dm.qrlistavenda();
    saleitem::Somas s;
    // A query that is not open yields empty sums, all zero.
    if (!q.isActive())
        return s;
    // The fields are looked up once; the loop then reads them at each row.
    const auto campo = [&q](const char *nome) { return &q.fieldByName(QString::fromLatin1(nome)); };
    const dataset::Field *qtde = campo("qtde"), *valor = campo("valor"), *desconto = campo("desconto"),
                         *produtos = campo("produtos"), *arredondamento = campo("arredondamento"),
                         *custo = campo("custo"), *devolvida = campo("qtde_devolvida");
    const int linhas = q.recordCount();
    for (int i = 0; i < linhas; ++i) {
        // The rows are visited by index, 0 to recordCount − 1, each made current for this
        // iteration only.
        const dataset::DataSet::RowScope linha(q, q.rowAt(i));
        const saleitem::Linha l{qtde->asFloat(),     valor->asFloat(),          desconto->asFloat(),
                                produtos->asFloat(), arredondamento->asFloat(), custo->asFloat(),
                                devolvida->asFloat()};
        const saleitem::Exibido e = s.soma(l);
        // Every row feeds the panel sums. An item whose saldo is zero or below adds nothing to the
        // product's figures.
        if (produto) {
            const double saldo = resumoprodvenda::SomaProduto::saldo(l);
            if (saldo > 0)
                produto->soma(l, saldo, e);
        }
    }
    return s;
}

Totais totais(const saleitem::Somas &s) {
    Totais t;
    t.nominal = linha(s.bruto, s.descontos, s.custo);
    t.devolucoes = linha(s.brutoDevolvido, s.descontosDevolvidos, s.custoDevolvido);
    const Linha &n = t.nominal, &d = t.devolucoes;
    // Each cell is the nominal row's column minus the returns row's column, column by column.
    t.saldo = {diferenca(n.bruto, d.bruto), diferenca(n.descontos, d.descontos),
               diferenca(n.liquido, d.liquido), diferenca(n.custo, d.custo), diferenca(n.lucro, d.lucro)};
    return t;
}

namespace {

// The product a filter names, looked up in the register: its code and description. A code that is no
// number, or no product's, is refused.
std::optional<std::pair<int, QString>> produtoDoFiltro(Tdm &dm, const QString &codigo) {
    // No value back means no limit; a code that is no number is refused inside codigoFiltro.
    const std::optional<int> n = codigoFiltro(codigo, mensagens::produto, "edtproduto");
    if (!n)
        return std::nullopt;
    auto c = dm.dbdados().connection().query("select descricao from produtos where codigo=?", {*n});
    // A well-formed code that names no product is refused with the same message and edit as a
    // malformed one.
    if (!c->next())
        throw FiltroRecusado(mensagens::produto, QStringLiteral("edtproduto"));
    // A null description becomes an empty text, so the name reads "Produto 123 – ".
    return std::make_pair(*n, c->isNull(0) ? QString() : c->text(0).trimmed());
}

} // namespace

QString nomeDoProduto(int codigo, const QString &descricao) {
    // For code 123 and "CIMENTO": "Produto 123 – CIMENTO".
    return QStringLiteral("Produto %1 – %2").arg(codigo).arg(descricao);
}

Totais VendaProd::aplica(const Filtro &filtro) {
    // Both dates and the product are checked before the query is touched, so any refusal leaves
    // the previous rows in place.
    const QDate de = textodata(filtro.dti), ate = textodata(filtro.dtf);
    const auto limite = produtoDoFiltro(dm_, filtro.produto);
    if (!limite) {
        abreItensVendidos(dm_, de, ate);
        // Without a limit, produto() is all empty texts.
        produto_ = {};
        return totais(soma(dm_));
    }
    // The query holds only this product's items, so the panel totals cover that product alone.
    abreItensVendidos(dm_, de, ate, limite->first);
    resumoprodvenda::SomaProduto p;
    const Totais t = totais(soma(dm_, &p));
    produto_ = {nomeDoProduto(limite->first, limite->second),
                formata2(p.qtde),
                formata2(p.venda),
                formata2(p.liquido),
                formata2(p.custo),
                formata2(p.lucro())};
    return t;
}

} // namespace vendaprod
