#pragma once
// What the client search and filter dialogs do to the shared client table, apart from their widgets:
// the filter of the filter dialog as a structure (typed text is only ever a compared value), the
// cancel that leaves no record, and the incremental search by name prefix.

#include "engine/dataset/dataset.h"
#include "engine/dataset/table.h"

#include <QString>

#include <functional>

namespace lookup {

// The radio choices of the client and supplier flags.
enum class Escolha { Sim, Nao, Todos };

// The texts of the filter dialog's fields, as typed (their case already forced by the edits).
struct FiltroCliente {
    QString nome, fantasia, contato, bairro, cidade, uf, email, profissao, fone, obs, busca;
    Escolha cliente = Escolha::Todos;
    Escolha fornecedor = Escolha::Todos;
};

// Calculated fields of the client table that the filter compares: the upper-cased observation and the
// upper-cased concatenation of the nineteen searchable fields. Added once (an open table is
// closed and reopened to take them).
inline const QString campoObs = QStringLiteral("obs_maiusculo");
inline const QString campoBusca = QStringLiteral("busca_cadastro");
void prepararCamposBusca(dataset::DataSet &tblcli);

// codigo > 0 and one condition per non-empty field and per radio choice other than "Todos".
dataset::Filter filtroCliente(const FiltroCliente &f);

// The filter no record satisfies (codigo < 0): a cancelled search leaves the table on no record.
dataset::Filter filtroNenhum();

// Moves the table (in its current order) to the first record whose nome begins with the text, letter
// case respected. While none does, beeps and drops the last character. Returns the text kept.
QString procuraNome(dataset::DataSet &tblcli, QString texto, const std::function<void()> &beep);

} // namespace lookup
