/*
 * Sums a product's sold items into running figures, rounding each sum to two decimals before the
 * next item adds to it, so the totals build on the values as shown.
 */
#include "somaproduto.h"

#include "base/ufuncoes.h"

namespace resumoprodvenda {

double SomaProduto::saldo(const saleitem::Linha &l) {
    return valorexibido2(l.qtde - l.qtdeDevolvida);
}

void SomaProduto::soma(const saleitem::Linha &l, double saldo, const saleitem::Exibido &exibido) {
    qtde = valorexibido2(qtde) + saldo;
    custo = valorexibido2(custo) + l.custo * saldo;
    venda = valorexibido2(venda) + exibido.valor * saldo;
    desconto = valorexibido2(desconto) + exibido.descontoGeral;
    liquido = valorexibido2(liquido) + valorexibido2(saleitem::liquidoTotal(l));
}

double SomaProduto::lucro() const {
    return valorexibido2(liquido) - valorexibido2(custo);
}

double SomaProduto::margem() const {
    const double l = valorexibido2(liquido);
    // Example: liquido 200 and custo 150 give lucro 50 and margem 25; a net of 0 or below gives 0
    // without dividing.
    return l > 0 ? valorexibido2(lucro()) / l * 100 : 0.0;
}

} // namespace resumoprodvenda
