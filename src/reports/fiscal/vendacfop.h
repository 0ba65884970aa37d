#pragma once
// Sales by CFOP: the items of the transmitted consumer invoices and of the sent invoices of a period,
// one row per product, CFOP and tax code in the scratch table `movfiscalnf`, shown by description.
// It touches no widget.

#include "base/progresso.h"

#include <QString>

class Tdm;

namespace vendacfop {

// The period as typed; a text that is no date is repaired first (first or last day of the month).
struct Filtro {
    QString dti, dtf;
};

// The period Apply ran on, after the repair (the window shows it back in its date edits), and the total
// of the value column: the rows' values as the grid shows them (formata2), summed in cents.
struct Totais {
    QString dti, dtf;
    QString total; // edttotal
};

class VendaCfop {
public:
    explicit VendaCfop(Tdm &dm) : dm_(dm) {}

    // Apply: empties movfiscalnf, walks the consumer invoice items then the invoice items (one pass
    // each on the progress), writes the rows in one go and leaves the table in description order.
    // A progress that asks to stop ends the walk; nothing is written then.
    Totais aplica(const Filtro &filtro, Progresso &progresso);

private:
    Tdm &dm_;
};

} // namespace vendacfop
