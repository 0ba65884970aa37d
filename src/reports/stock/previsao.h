#pragma once
// The stock forecast: every product sold in a period, how fast it sells, how many days its stock lasts
// and how much of it to buy to cover a number of days, one row per product in `tblprevisao` of dms.
// The window, the batch mode and the tests drive it; it touches no widget.

#include "base/progresso.h"

#include <QDate>
#include <QString>

class Tdm;
class Tdms;

namespace previsao {

// The controls' texts as typed: the period ("dd/mm/yyyy", both bounds inclusive), the prefixes of the
// product's description, brand and line (empty: any), and the days the purchase must cover.
struct Filtro {
    QString dti, dtf, descricao, classe, linha, dias;
};

// The days field as the run read it (formata2 of its value), for the window to show back.
struct Totais {
    QString dias;
};

// The texts of the two figures computed on display: the selling span in calendar days, `dti` to `dtf`
// inclusive (empty without both dates), and the quantity sold per 30 days of that span (0,00 when the span
// is not a positive number of days).
QString periodo(const QDate &dti, const QDate &dtf);
QString mediaMensal(double qtdeVendida, const QDate &dti, const QDate &dtf);

// Gives `media_mensal` and `periodo` of tblprevisao their texts. The window calls it once, when created.
void preparaObjetos(Tdms &dms);

class Previsao {
public:
    Previsao(Tdm &dm, Tdms &dms) : dm_(dm), dms_(dms) {}

    // Processar: empties tblprevisao, reads the sold lines of the period in sale order (date, time,
    // receipt, item) and accumulates them per product, every derived figure recomputed after each line
    // from the two-decimal values shown; then writes the rows in the order the products were first sold
    // and leaves the set on its first row. The progress follows the sale dates through the period; a
    // progress that asks to stop ends the run with the set empty. An invalid date throws before anything
    // changes; a number of days wider than its field shows is refused (FiltroRecusado) before that.
    Totais aplica(const Filtro &filtro, Progresso &progresso);

private:
    Tdm &dm_;
    Tdms &dms_;
};

} // namespace previsao
