#pragma once
// The realized revenues of a period: the receipts listed in `qrreceitas`, the per-checker summary in
// `tblresumoconferente` and the totals as the window's total edits show them. The window, the batch
// mode and the tests drive this class; it touches no widget.

#include <QString>

#include <functional>

class Tdm;
class Tdms;
namespace dataset {
class DataSet;
}

namespace receitas {

enum class Conferencia { Conferido, NaoConferido, Tudo };
enum class Cancelamento { Ativas, Canceladas, Tudo };

// The filter as the user typed it (dates "dd/mm/yyyy"; empty codes filter nothing).
struct Filtro {
    QString dti, dtf;
    QString codigo;   // client
    QString vendedor; // seller
    QString terminal;
    QString filial;
    Conferencia conferencia = Conferencia::Tudo;
    Cancelamento cancelamento = Cancelamento::Tudo;
};

// The texts of the total edits, exactly as shown (formata2 texts and integer counts).
struct Totais {
    QString receitas; // edtreceitas
    QString produtos, servicos, descontos, encargos, despesas, total;
    QString conferencias, vlconferido;     // edtconferencias, edtvlconferido
    QString naoconferidas, vlnaoconferido; // edtnaoconferidas, edtvlnaoconferido
    QString cancelado, vlcancelada;        // edtcancelado, edtvlcancelada
    QString ativa, vlativa;                // edtativa, edtvlativa
};

// A listed receipt as the list tells it apart: cancelled ("estornado"), approved by its checker
// ("Conferencia_Aprovada"), or neither. A cancelled receipt is cancelled whatever its checking says.
enum class Situacao { Normal, Cancelada, Aprovada };
// The receipt on the current row of a data set of listed receipts (qrreceitas).
Situacao situacao(const dataset::DataSet &receita);

class Receitas {
public:
    Receitas(Tdm &dm, Tdms &dms) : dm_(dm), dms_(dms) {}

    // Apply: opens qrreceitas on the period and filters, fills tblresumoconferente (only for
    // "Conferido"), and returns the totals; every total covers exactly the receipts listed. All its
    // queries read one snapshot of the shop database. Throws FiltroRecusado before any query, or the
    // engine's error (a date that does not convert included) leaving the previous result in place.
    Totais aplica(const Filtro &filtro);

    // Test seam: runs after the receipts are read and before the totals are (another program writing).
    std::function<void()> depoisDaLista;

private:
    Tdm &dm_;
    Tdms &dms_;
};

// "Atualizar totalizadores dod movimentos": every receipt whose total reads 0 (null included) gets
// produtos + servicos + encargos + despesas − desconto − arredondamento (nulls as 0), in one
// transaction of the shop database; any failure rolls it all back and is thrown. Other receipts are
// not touched. Returns how many receipts were updated (one whose parts give the zero it holds is not).
int atualizaTotaisZerados(Tdm &dm);

} // namespace receitas
