#pragma once
// Analytic product sales: every item of the receipts of a period that are not cancelled, one row per
// item in `qrlistavenda` (with its product, seller and client), and the panel's fifteen totals: the
// nominal sale, the returns and the difference, each as gross, discounts, net, cost and profit.
// It touches no widget.

#include "somaproduto.h"

#include "data/saleitem.h"

#include <QDate>
#include <QString>

#include <optional>

class Tdm;

namespace vendaprod {

// The period as typed, "dd/mm/yyyy", and the product the rows are limited to: its code as typed, empty
// for every product.
struct Filtro {
    QString dti, dtf;
    QString produto = {};
};

// One row of the panel, each text as shown (formata2).
struct Linha {
    QString bruto, descontos, liquido, custo, lucro;
};

// The rows "Venda nominal", "Devoluções" and "Totais".
struct Totais {
    Linha nominal, devolucoes, saldo;
};

// The product the rows are limited to, named as the filter line shows it ("Produto 123 – CIMENTO"), and
// its figures summed as the synthetic sales sum its row (resumoprodvenda::SomaProduto), each as shown.
// All empty without a limit.
struct Produto {
    QString nome;
    QString qtde, venda, liquido, custo, lucro;
};

// "Produto 123 – CIMENTO": how the filter line and the listing name the product.
QString nomeDoProduto(int codigo, const QString &descricao);

// Opens qrlistavenda on the items sold from `de` to `ate` (of the product `produto` only, when given), in
// date, receipt and item order: an item is listed only when its receipt is not cancelled and its product,
// the receipt's seller and the receipt's client all exist. The returns and the items credited to another
// seller (the set's lookups) are re-read in the same snapshot, so they belong to the same moment as the
// items. The synthetic product sales read the same rows.
void abreItensVendidos(Tdm &dm, const QDate &de, const QDate &ate, std::optional<int> produto = {});

// The panel's sums over every row of qrlistavenda as it stands; with `produto`, also the product's figures
// over the same rows, in their order.
saleitem::Somas soma(Tdm &dm, resumoprodvenda::SomaProduto *produto = nullptr);
// The panel's texts from the sums; "Totais" subtracts the two rows' texts as shown.
Totais totais(const saleitem::Somas &s);

class VendaProd {
public:
    explicit VendaProd(Tdm &dm) : dm_(dm) {}

    // Apply: a date that is not a date throws before any query runs (std::runtime_error, as
    // textodata), and so does a product code that is no number or no product's (FiltroRecusado, on
    // edtproduto); an error of the engine leaves the previous rows in place.
    Totais aplica(const Filtro &filtro);
    // The product of the last Apply (empty without a limit).
    const Produto &produto() const { return produto_; }

private:
    Tdm &dm_;
    Produto produto_;
};

} // namespace vendaprod
