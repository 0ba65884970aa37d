#pragma once
// The payment-forms summary: the cash-register movements of a period totalled per form of payment in
// `qrresumoformas`, the movements of the form under the cursor in `tblpdv1`, and the grand total of the
// displayed balances. The window, the batch mode and the tests drive it; it touches no widget.

#include "engine/report/layout.h"

#include <QString>

class Tdm;

namespace formas {

// The movement kind of a cash-register status ("INDEFINIDO" for a null or unknown one).
QString descricaoStatus(const QVariant &status);

class ResumoFormas {
public:
    // Gives `saldo` and `descricao` their texts and binds tblpdv1 to the summary by `forma`.
    explicit ResumoFormas(Tdm &dm);

    // Apply: the period as typed ("dd/mm/yyyy", both bounds inclusive). Opens the summary on its first row,
    // reopens the movements up to the final date, and returns the total's text (formata2 of the sum of the
    // rows' displayed balances). A date that does not convert throws before anything is touched.
    QString aplica(const QString &dti, const QString &dtf);

    // The listing Tqrresumoformas over the summary as it stands, with its period and total captions.
    report::Layout listagem(const QString &dti, const QString &dtf, const QString &total);

private:
    Tdm &dm_;
};

} // namespace formas
