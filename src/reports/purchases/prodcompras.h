#pragma once
// The purchased products of a period: the product lines of the purchase invoices in `qrprodcompras`
// with their quantity, nominal and final unit cost, the four totals (purchase value, additional costs
// in money and in percent, final value) from the values as shown, and the summary by product in the
// scratch table `resumoc`. The window, the batch mode and the tests drive it; it touches no widget.

#include <QString>

class Tdm;

namespace prodcompras {

// "Tipo de compra": by `compra.tipo` (0 "Normal", 1 "Expressa"); "Tudo" does not read `compra` at all,
// so lines whose invoice record is missing are listed too.
enum class Tipo { Normal, Expressa, Tudo };

// The filter as typed (dates "dd/mm/yyyy"; an empty supplier code filters nothing).
struct Filtro {
    QString dti, dtf;
    QString codigo; // supplier, compra1.codigo_fornecedor
    Tipo tipo = Tipo::Tudo;
};

// The total edits' texts as shown, and the period Apply ran on after its repair.
struct Totais {
    QString compra, custos, custosp, custoreal;
    QString dti, dtf;
};

// Gives qrprodcompras.adicional its text (custoreal − custo, an empty value as 0). The window calls it
// once, when it is created.
void preparaObjetos(Tdm &dm);

class ProdCompras {
public:
    explicit ProdCompras(Tdm &dm) : dm_(dm) {}

    // Apply: opens qrprodcompras on the period, kind and supplier, and returns the totals; the query is
    // left on its first row. A supplier code that is no whole number is refused (FiltroRecusado) before
    // anything changes.
    Totais aplica(const Filtro &filtro);

    // The summary page: empties resumoc and fills it again from the rows of the last Apply, one row per
    // product, then shows it in description order. Before any Apply it stays empty.
    void resumo();

private:
    Tdm &dm_;
};

} // namespace prodcompras
