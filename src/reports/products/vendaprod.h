#pragma once
// Analytic product sales: every item of the receipts of a period that are not cancelled, one row per
// item in `qrlistavenda` (with its product, seller and client), and the panel's fifteen totals: the
// nominal sale, the returns and the difference, each as gross, discounts, net, cost and profit.
// It touches no widget.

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

// The six sums of the panel, each item's values read as its row shows them.
struct Somas {
    double bruto = 0, descontos = 0, custo = 0;
    double brutoDevolvido = 0, descontosDevolvidos = 0, custoDevolvido = 0;
};
// Over every row of qrlistavenda as it stands.
Somas soma(Tdm &dm);
// The panel's texts from the sums; "Totais" subtracts the two rows' texts as shown.
Totais totais(const Somas &s);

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
