#pragma once
// The commission percentages of the three rules, read once per Apply and kept per seller and product,
// so that a year of items asks the shop nothing per item.

#include <QHash>

#include <cstdint>
#include <utility>

namespace sql {
class Connection;
}

namespace comissao {

// "Resultado": the seller's own percentage for the product (funcion1) when above zero; otherwise the
// product's when above zero and above the seller's; otherwise the seller's.
double percentualResultado(double especifico, double produto, double vendedor);

class Percentuais {
public:
    // Reads every seller's percentage (funcion.comissao) and every specific one (funcion1); a null
    // percentage counts 0. Of two specific rows for one seller and product the first read counts.
    explicit Percentuais(sql::Connection &c);

    // percentualvendedor: the seller's percentage, 0 for a code no employee has.
    double vendedor(int64_t codigo) const { return vendedores_.value(codigo, 0.0); }
    // percentualresultado of the seller and product, given the product's own percentage; worked out on
    // the pair's first call and remembered.
    double resultado(int64_t vendedor, int64_t produto, double doProduto);

private:
    using Par = std::pair<int64_t, int64_t>;
    QHash<int64_t, double> vendedores_;
    QHash<Par, double> especificos_;
    QHash<Par, double> resultados_;
};

} // namespace comissao
