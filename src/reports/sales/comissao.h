#pragma once
// Sales commission: for the items sold in a period, what each seller sold, returned and earned, in the
// scratch table `comissao` (one row per seller), and what each sold per product, in `movcomis` (one row
// per seller and product). The window, the batch mode and the tests drive this class; it touches no
// widget.

#include "base/progresso.h"

#include <QString>

class Tdm;

namespace comissao {

// How the percentage is found: rgcomissao's items, in order.
enum class Regra { Resultado, Vendedor, Produto };

// The period as typed ("dd/mm/yyyy"); a text that is no date is repaired first, as leaving the edit
// does (first or last day of the month).
struct Filtro {
    QString dti, dtf;
    Regra regra = Regra::Resultado;
};

// The period Apply ran on, after the repair, and the total edits' texts as shown.
struct Totais {
    QString dti, dtf;
    QString venda, devolucao, comissao; // edtvenda, edtdevolucao, edtcomissao
};

// Gives tblcomissao.percentual_devolucao its text: the stored returns over the stored sales, in percent;
// 0,00 for a seller without sales.
void preparaObjetos(Tdm &dm);

class Comissao {
public:
    explicit Comissao(Tdm &dm) : dm_(dm) {}

    // Apply: reads the period's items once (one read snapshot), credits each to the item's own seller
    // (cupom15) or else the sale's, with the percentage found for the sale's seller, and writes both
    // scratch tables afresh, sellers by code and each seller's products by description. Every running
    // total is read back as its display text before the next item adds to it. A progress that asks to
    // stop ends the walk: the tables are then left empty.
    Totais aplica(const Filtro &filtro, Progresso &progresso);
    Totais aplica(const Filtro &filtro) {
        Progresso nenhum;
        return aplica(filtro, nenhum);
    }

    // The products of the seller on which tblcomissao stands: movcomis filtered to that seller, on its
    // first row (none when comissao is empty).
    void produtosDoVendedor();

private:
    Tdm &dm_;
};

} // namespace comissao
