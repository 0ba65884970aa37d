/*
 * Works out commission percentages from two hashes the constructor fills once: the sellers' own
 * and the seller-and-product ones. resultado combines them with the product's percentage through
 * percentualResultado and caches the answer per pair, so a pair asked again touches only the
 * cache.
 */
#include "percentuaiscomissao.h"

#include "engine/sql/connection.h"

namespace comissao {

double percentualResultado(double especifico, double produto, double vendedor) {
    if (especifico > 0)
        return especifico;
    // A tie goes to the seller: produto 3 and vendedor 3 give 3, while produto 5 and vendedor 3
    // give 5.
    if (produto > 0 && produto > vendedor)
        return produto;
    return vendedor;
}

namespace {} // namespace

Percentuais::Percentuais(sql::Connection &c) {
    // The percentages have no display rule: they count with all their digits.
    auto f = c.query("select codigo, comissao from funcion where codigo is not null");
    while (f->next())
        vendedores_.insert(f->intValue(0), f->floatOrZero(1));
    auto e = c.query("select codigo_funcion, codigo_produto, percentual_comissao from funcion1 "
                     "where codigo_funcion is not null and codigo_produto is not null");
    while (e->next()) {
        const Par par{e->intValue(0), e->intValue(1)};
        if (!especificos_.contains(par))
            especificos_.insert(par, e->floatOrZero(2));
    }
}

double Percentuais::resultado(int64_t vendedor, int64_t produto, double doProduto) {
    const Par par{vendedor, produto};
    auto it = resultados_.constFind(par);
    if (it != resultados_.constEnd())
        return *it;
    const double r = percentualResultado(especificos_.value(par, 0.0), doProduto, this->vendedor(vendedor));
    resultados_.insert(par, r);
    return r;
}

} // namespace comissao
