/*
 * Computes the texts the sold-item reports show, each formatted by formata2, from plain numbers.
 * The detail window's values come from an item and its Cupom; the sold-items query's come from a
 * Linha that le reads off a cursor. The unit discount c and net N come first, then the receipt
 * rounding spread over its gross products, H for the line and U per unit, each rounded by
 * arredondaabnt to four decimals. descontoGeral and liquidoTotal combine these, and Somas adds
 * each row's displayed values into the panel totals.
 */
#include "saleitem.h"

#include "base/ufuncoes.h"
#include "engine/sql/connection.h"

namespace saleitem {

double liquidoUnitarioDetalhe(double valor, double desconto) {
    // Example: valor 10, desconto 15 gives 10 − 1.5 = 8.5; unlike descontoUnitario, a zero or
    // negative desconto is applied as it stands.
    return valor - valor * desconto / 100;
}

QString totalliquido(double qtde, double valor, double desconto) {
    return formata2(liquidoUnitarioDetalhe(valor, desconto) * qtde);
}

QString valorLiquidoUnitarioDetalhe(double valor, double desconto) {
    return formata2(liquidoUnitarioDetalhe(valor, desconto));
}

QString vlArredondamento(double valor, double desconto, const Cupom &cupom) {
    // Example: produtos 100, desconto 10, arredondamento 0.45 give base 90 and percentual 0.5, so
    // an item netting 8.5 gets 0.0425 before formatting.
    const double base = cupom.descontoNulo ? cupom.total : cupom.produtos - cupom.desconto;
    // A base of zero or below gives no rounding instead of a division by zero.
    const double percentual = base > 0 ? cupom.arredondamento / base * 100 : 0.0;
    return formata2(percentual / 100 * liquidoUnitarioDetalhe(valor, desconto));
}

QString percentualDescontoGeral(const Cupom &cupom) {
    if (!(cupom.produtos > 0))
        return QString();
    // Example: produtos 200, total 180 gives 10.
    return formata2((cupom.produtos - cupom.total) / cupom.produtos * 100);
}

Linha le(const sql::Cursor &c, const Colunas &colunas, double qtdeDevolvida) {
    Linha l;
    l.qtde = c.floatOrZero(colunas.qtde);
    l.valor = c.floatOrZero(colunas.valor);
    l.desconto = c.floatOrZero(colunas.desconto);
    l.produtos = c.floatOrZero(colunas.produtos);
    l.arredondamento = c.floatOrZero(colunas.arredondamento);
    // Only the custo column is tested for -1; the other columns are always read.
    if (colunas.custo >= 0)
        l.custo = c.floatOrZero(colunas.custo);
    l.qtdeDevolvida = qtdeDevolvida;
    return l;
}

namespace {
// c and N of a row.
double descontoUnitario(const Linha &l) {
    return l.desconto > 0 ? l.valor * (l.desconto / 100) : 0.0;
}
// H and U: each runs on every shown cell, so each is computed only where its text needs it.
double arredondamentoLinha(const Linha &l, double liquido) {
    // Example: qtde 2, N 8.5, produtos 100, arredondamento 0.45 give 17 / 100 × 0.45 = 0.0765
    // before the four-decimal rounding.
    return l.produtos > 0 ? arredondaabnt(l.qtde * liquido / l.produtos * l.arredondamento, 4) : 0.0;
}
double arredondamentoUnitario(const Linha &l, double liquido) {
    return l.produtos > 0 ? arredondaabnt(liquido / l.produtos * l.arredondamento, 4) : 0.0;
}
} // namespace

Partes partes(const Linha &l) {
    const double c = descontoUnitario(l);
    const double n = l.valor - c;
    return {c, n, arredondamentoLinha(l, n), arredondamentoUnitario(l, n)};
}

double descontoGeral(const Linha &l) {
    const double c = descontoUnitario(l);
    // Uses the line share H, so the result can differ in the last digits from the per-unit U times
    // the quantity.
    return c * l.qtde + arredondamentoLinha(l, l.valor - c);
}

QString vlDescontoGeral(const Linha &l) {
    return formata2(descontoGeral(l));
}

double liquidoTotal(const Linha &l) {
    const double n = l.valor - descontoUnitario(l);
    return n * l.qtde - arredondamentoLinha(l, n);
}

QString valorLiquidoTotal(const Linha &l) {
    return formata2(liquidoTotal(l));
}

QString valorLiquidoUnitario(const Linha &l) {
    const double n = l.valor - descontoUnitario(l);
    return formata2(n - arredondamentoUnitario(l, n));
}

QString saldoVenda(const Linha &l) {
    return formata2(l.qtde - l.qtdeDevolvida);
}

QString totalCusto(const Linha &l) {
    return formata2((l.qtde - l.qtdeDevolvida) * l.custo);
}

QString lucro(const Linha &l) {
    const double n = l.valor - descontoUnitario(l);
    // Profit counts only the units kept after returns, each at N less U less the cost.
    return formata2((l.qtde - l.qtdeDevolvida) * ((n - arredondamentoUnitario(l, n)) - l.custo));
}

Exibido Somas::soma(const Linha &l) {
    const Exibido e{valorexibido2(l.qtde), valorexibido2(l.valor), valorexibido2(l.qtdeDevolvida),
                    valorexibido2(descontoGeral(l))};
    // Gross is the shown value times the shown quantity, so the totals add the same cents the rows
    // display.
    bruto += e.valor * e.qtde;
    descontos += e.descontoGeral;
    // The cost keeps all its digits, but it is multiplied by the displayed quantity.
    custo += l.custo * e.qtde;
    brutoDevolvido += e.valor * e.devolvida;
    // The line's discount spread over the units sold; a quantity that reads 0 has no units to spread
    // it over, and its returns take none.
    if (e.qtde != 0)
        descontosDevolvidos += e.descontoGeral / e.qtde * e.devolvida;
    custoDevolvido += l.custo * e.devolvida;
    return e;
}

} // namespace saleitem
