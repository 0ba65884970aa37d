#pragma once
// The payment-forms summary: the cash-register movements of a period totalled per form of payment in
// `qrresumoformas`, the movements of the form under the cursor in `tblpdv1`, and the grand total of the
// displayed balances. The window, the batch mode and the tests drive it; it touches no widget.

#include <QString>
#include <QVariant>

class Tdm;

namespace formas {

// The period as typed ("dd/mm/yyyy", both bounds inclusive).
struct Filtro {
    QString dti, dtf;
};

// The total's text as shown (formata2 of the sum of the rows' displayed balances).
struct Totais {
    QString total;
};

// The movement kind of a cash-register status ("INDEFINIDO" for a null or unknown one).
QString descricaoStatus(const QVariant &status);

// Shapes the data-module objects this report reads: `saldo` and `descricao` get their texts, and
// tblpdv1 becomes the detail of the summary by `forma`. The window calls it once, when it is created.
void preparaObjetos(Tdm &dm);

class ResumoFormas {
public:
    explicit ResumoFormas(Tdm &dm) : dm_(dm) {}

    // Apply: opens the summary on its first row, reopens the movements of the period, and returns the
    // total. A date that does not convert throws before anything is touched.
    Totais aplica(const Filtro &filtro);

private:
    Tdm &dm_;
};

} // namespace formas
