#pragma once
// Analytic product sales: every item of the receipts of a period that are not cancelled, one row per
// item in `qrlistavenda` (with its product, seller and client), and the panel's fifteen totals: the
// nominal sale, the returns and the difference, each as gross, discounts, net, cost and profit.
// It touches no widget.

#include "data/saleitem.h"

#include <QDate>
#include <QString>

class Tdm;

namespace vendaprod {

// The period as typed, "dd/mm/yyyy".
struct Filtro {
    QString dti, dtf;
};

// One row of the panel, each text as shown (formata2).
struct Linha {
    QString bruto, descontos, liquido, custo, lucro;
};

// The rows "Venda nominal", "Devoluções" and "Totais".
struct Totais {
    Linha nominal, devolucoes, saldo;
};

// Opens qrlistavenda on the items sold from `de` to `ate`, in date, receipt and item order: an item is
// listed only when its receipt is not cancelled and its product, the receipt's seller and the receipt's
// client all exist. The returns and the items credited to another seller (the set's lookups) are re-read
// in the same snapshot, so they belong to the same moment as the items. The synthetic product sales read
// the same rows.
void abreItensVendidos(Tdm &dm, const QDate &de, const QDate &ate);

// The panel's sums over every row of qrlistavenda as it stands.
saleitem::Somas soma(Tdm &dm);
// The panel's texts from the sums; "Totais" subtracts the two rows' texts as shown.
Totais totais(const saleitem::Somas &s);

class VendaProd {
public:
    explicit VendaProd(Tdm &dm) : dm_(dm) {}

    // Apply: a date that is not a date throws before any query runs (std::runtime_error, as
    // textodata); an error of the engine leaves the previous rows in place.
    Totais aplica(const Filtro &filtro);

private:
    Tdm &dm_;
};

} // namespace vendaprod
