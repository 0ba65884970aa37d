#pragma once
// The purchase documents of a period: the posted invoices of `compra` (status "B") shown through the
// table object `tblcompra` in emission-date order, under a structured filter (period, supplier, kind),
// and the seven column totals added from the values as shown. The window, the batch mode and the tests
// drive it; it touches no widget.

#include "base/progresso.h"

#include <QString>

class Tdm;

namespace compras {

// "Tipo de compra": by `compra.lctofiscal`, true for "Normal", anything else for "Expressa".
enum class Tipo { Normal, Expressa, Tudo };

// The filter as typed (dates "dd/mm/yyyy"; an empty supplier code filters nothing).
struct Filtro {
    QString dti, dtf;
    QString codigo; // supplier, a client code
    Tipo tipo = Tipo::Tudo;
};

// The total edits' texts as shown, and the period Apply ran on after its repair (the window shows it
// back in its date edits).
struct Totais {
    QString produtos, icmsst, ipi, frete, seguro, descontos, total;
    QString dti, dtf;
};

class Compras {
public:
    explicit Compras(Tdm &dm) : dm_(dm) {}

    // Apply: an invalid date becomes the current month's bound; tblcompra is filtered and opened in
    // emission order, walked once on the progress, and left on its first record. A supplier code that is
    // no whole number is refused (FiltroRecusado) before anything changes. A progress that asks to stop
    // ends the walk; the totals then cover the documents walked.
    Totais aplica(const Filtro &filtro, Progresso &progresso);

private:
    Tdm &dm_;
};

} // namespace compras
