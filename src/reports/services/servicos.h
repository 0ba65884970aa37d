#pragma once
// The services sold in a period: the service items in `qrlistaserv` (cancelled sales too), their
// summaries per service in `tblresumomo` and per executor in `tblresumomoexecutor` (rows in the order
// first met), the executor's commission, and the gross, discount and net totals. The window, the batch
// mode and the tests drive it; it touches no widget.

#include <QHash>
#include <QString>

#include <memory>

class Tdm;
class Tdms;

namespace servicos {

// The period as typed ("dd/mm/yyyy", both days included).
struct Filtro {
    QString dti, dtf;
};

// The total edits' texts as shown: "Valor bruto R$", "Descontos R$", "Valor líquido R$".
struct Totais {
    QString total, desconto, liquido;
};

class Servicos {
public:
    Servicos(Tdm &dm, Tdms &dms);

    // Gives tblresumomoexecutor.comissao its text: the executor's value × funcion.comissao / 100, as read
    // by the last Apply; an executor who is not an employee (or has no percentage) earns 0,00. The window
    // calls it once, when it is created.
    void preparaObjetos();

    // Apply: opens qrlistaserv on the period, rebuilds both summaries and returns the totals. Every item
    // value enters as shown (two decimals), the time as stored. A date that does not convert throws
    // before anything changes.
    Totais aplica(const Filtro &filtro);

private:
    Tdm &dm_;
    Tdms &dms_;
    // Commission percentage per executor code, read once per Apply.
    std::shared_ptr<QHash<qint64, double>> percentuais_;
};

} // namespace servicos
