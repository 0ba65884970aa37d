#pragma once
// Opening one receipt for the detail window: the receipt table and its three detail tables re-read,
// the receipt table positioned on the receipt number (the details follow it).

#include <QString>

class Tdm;

namespace receitas {

// Closes tblcupom, tblcupom1, tblcupom2 and tblcupom3, opens them again in that order and locates
// the receipt whose numero is the given text (the display text of qrreceitas.numero). False when
// no receipt has that number (the tables are open, positioned where the engine left them).
bool posicionaReceita(Tdm &dm, const QString &numero);

} // namespace receitas
