#pragma once
// The values of a sold item as the reports show them: net value, rounding share, general discount,
// cost and profit, from the item's and its receipt's stored values (every null read as 0).
// Plain functions over the values; saleitem_fields.h wires them into the data sets.

#include <QString>

namespace sql {
class Cursor;
}

namespace saleitem {

// The receipt an item of the detail window belongs to.
struct Cupom {
    double produtos = 0;
    double desconto = 0;
    bool descontoNulo = true; // the rounding base is the total when the receipt has no discount at all
    double arredondamento = 0;
    double total = 0;
};

// Detail window (tblcupom1): q, v, d are the item's qtde, valor and desconto (a percentage, applied
// as it stands, so a negative one raises the price).
double liquidoUnitarioDetalhe(double valor, double desconto);
QString totalliquido(double qtde, double valor, double desconto);
QString valorLiquidoUnitarioDetalhe(double valor, double desconto);
QString vlArredondamento(double valor, double desconto, const Cupom &cupom);
// Empty when the receipt has no products.
QString percentualDescontoGeral(const Cupom &cupom);

// A row of the sold-items query (qrlistavenda).
struct Linha {
    double qtde = 0;
    double valor = 0;
    double desconto = 0; // percentage; zero or below is ignored
    double produtos = 0; // receipt's gross products: the rounding is spread over it
    double arredondamento = 0;
    double custo = 0;
    double qtdeDevolvida = 0;
};

// Where a row's values are among a query's columns; a column at -1 is not read (its value is 0).
struct Colunas {
    int qtde, valor, desconto, produtos, arredondamento;
    int custo = -1;
};
// The item at the cursor's row, every null read as 0; the returned quantity comes from elsewhere
// (cupom14).
Linha le(const sql::Cursor &c, const Colunas &colunas, double qtdeDevolvida = 0);

// The intermediate values of a row.
struct Partes {
    double descontoUnitario;       // c
    double liquidoUnitario;        // N
    double arredondamentoLinha;    // H, ABNT-rounded to 4 decimals
    double arredondamentoUnitario; // U, ABNT-rounded to 4 decimals
};
Partes partes(const Linha &l);

// c × q + H, the number vl_desconto_geral shows.
double descontoGeral(const Linha &l);
QString vlDescontoGeral(const Linha &l);
// N × q − H, the number valor_liquido_total shows.
double liquidoTotal(const Linha &l);
QString valorLiquidoTotal(const Linha &l);
QString valorLiquidoUnitario(const Linha &l);
QString saldoVenda(const Linha &l);
QString totalCusto(const Linha &l);
QString lucro(const Linha &l);

// An item's values as its row shows them (two decimals): what the sums add.
struct Exibido {
    double qtde, valor, devolvida, descontoGeral;
};

// The six sums of the sold items' panel: the nominal sale and the returns, each as gross, discounts
// and cost. Money enters as its two-decimal text reads back; the cost with all its digits.
struct Somas {
    double bruto = 0, descontos = 0, custo = 0;
    double brutoDevolvido = 0, descontosDevolvidos = 0, custoDevolvido = 0;

    // Adds an item and gives back its values as they were added.
    Exibido soma(const Linha &l);
};

} // namespace saleitem
