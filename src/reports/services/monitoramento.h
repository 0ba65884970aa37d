#pragma once
// The client events of a period in `qrmonitoramento`: each event with its kind, its client's name and
// address and the attendance recorded for it (description, date, attendant), optionally of one client
// and one attendant. An event without an attendance is not listed. The window, the batch mode and the
// tests drive it; it touches no widget.

#include <QString>

class Tdm;

namespace monitoramento {

// The filter as typed: the period "dd/mm/yyyy" (the event's date and time; the final day counts whole),
// the client code and the attendant code (empty: any).
struct Filtro {
    QString dti, dtf;
    QString codigo;   // client (edtcodigo)
    QString vendedor; // attendant of the attendance (edtvendedor)
};

// What qrmonitoramento shows, counted: its events (one with two attendances counts once) and its rows,
// one per attendance. Nothing while it is closed.
struct Contagem {
    int eventos = 0;
    int atendimentos = 0;
};
Contagem contagem(Tdm &dm);

class Monitoramento {
public:
    explicit Monitoramento(Tdm &dm) : dm_(dm) {}

    // Apply: opens qrmonitoramento on its first row. A code that is no whole number is refused
    // (FiltroRecusado) and a date that does not convert throws, both before the query changes.
    void aplica(const Filtro &filtro);

private:
    Tdm &dm_;
};

} // namespace monitoramento
