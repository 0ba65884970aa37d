#include "saleitem.h"

#include "app/ufuncoes.h"

namespace saleitem {

double liquidoUnitarioDetalhe(double valor, double desconto) { return valor - valor * desconto / 100; }

QString totalliquido(double qtde, double valor, double desconto) {
    return formata2(liquidoUnitarioDetalhe(valor, desconto) * qtde);
}

QString valorLiquidoUnitarioDetalhe(double valor, double desconto) {
    return formata2(liquidoUnitarioDetalhe(valor, desconto));
}

QString vlArredondamento(double valor, double desconto, const Cupom &cupom) {
    const double base = cupom.descontoNulo ? cupom.total : cupom.produtos - cupom.desconto;
    const double percentual = base > 0 ? cupom.arredondamento / base * 100 : 0.0;
    return formata2(percentual / 100 * liquidoUnitarioDetalhe(valor, desconto));
}

QString percentualDescontoGeral(const Cupom &cupom) {
    if (!(cupom.produtos > 0))
        return QString();
    return formata2((cupom.produtos - cupom.total) / cupom.produtos * 100);
}

Partes partes(const Linha &l) {
    Partes p{};
    p.descontoUnitario = l.desconto > 0 ? l.valor * (l.desconto / 100) : 0.0;
    p.liquidoUnitario = l.valor - p.descontoUnitario;
    if (l.produtos > 0) {
        p.arredondamentoLinha = arredondaabnt(l.qtde * p.liquidoUnitario / l.produtos * l.arredondamento, 4);
        p.arredondamentoUnitario = arredondaabnt(p.liquidoUnitario / l.produtos * l.arredondamento, 4);
    }
    return p;
}

QString vlDescontoGeral(const Linha &l) {
    const Partes p = partes(l);
    return formata2(p.descontoUnitario * l.qtde + p.arredondamentoLinha);
}

QString valorLiquidoTotal(const Linha &l) {
    const Partes p = partes(l);
    return formata2(p.liquidoUnitario * l.qtde - p.arredondamentoLinha);
}

QString valorLiquidoUnitario(const Linha &l) {
    const Partes p = partes(l);
    return formata2(p.liquidoUnitario - p.arredondamentoUnitario);
}

QString saldoVenda(const Linha &l) { return formata2(l.qtde - l.qtdeDevolvida); }

QString totalCusto(const Linha &l) { return formata2((l.qtde - l.qtdeDevolvida) * l.custo); }

QString lucro(const Linha &l) {
    const Partes p = partes(l);
    return formata2((l.qtde - l.qtdeDevolvida) * ((p.liquidoUnitario - p.arredondamentoUnitario) - l.custo));
}

} // namespace saleitem
