#pragma once
// The fiscal sales summary: the consumer invoices (model 65) and invoices (model 55) of a period
// totalled per CFOP and tax code, and the fiscal purchases, in the scratch table `rfiscal`; the
// purchases, the sales and their difference as the window's total edits show them. It touches no widget.

#include <QString>

class Tdm;

namespace resumofiscal {

// The period as typed ("dd/mm/yyyy", both bounds inclusive).
struct Filtro {
    QString dti, dtf;
};

// The total edits' texts (formata2).
struct Totais {
    QString compras;     // edtcompras
    QString vendas;      // edtvendas: invoice sales net of entries, plus consumer invoice sales
    QString diferenca;   // edtdierenca: purchases minus sales
    QString vendas_nfe;  // edtvendas_nfe
    QString vendas_nfce; // edtvendas_nfce
};

class ResumoFiscal {
public:
    explicit ResumoFiscal(Tdm &dm) : dm_(dm) {}

    // Apply: empties rfiscal, fills it from one snapshot of the shop database (rows in the order they
    // were first met: consumer invoices, invoice sales, entries, the purchases row last) and returns the
    // totals. A date that does not convert throws after rfiscal was emptied.
    Totais aplica(const Filtro &filtro);

private:
    Tdm &dm_;
};

} // namespace resumofiscal
