#include "monitoramento.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

#include <QDate>
#include <QSet>

namespace monitoramento {

namespace {

// The events joined as the shop keeps them: the attendance (left join), whose attendant must be an
// employee, so an event without one drops out; the client and the kind of event.
constexpr const char *Consulta =
    "SELECT eventos.*, eventos1.descricao, eventos1.data data_execucao, eventos1.funcion, cliente.nome, "
    "cliente.endereco, cliente.numero nro, cliente.complemento, cliente.bairro, cliente.cidade, cliente.uf, "
    "funcion.nome nomefunc, ceventos.descricao descevento, ceventos.cor_frente, ceventos.cor_fundo "
    "FROM eventos LEFT JOIN eventos1 ON eventos1.numero = eventos.numero "
    "INNER JOIN cliente ON cliente.codigo = eventos.codigo "
    "INNER JOIN funcion ON funcion.codigo = eventos1.funcion "
    "INNER JOIN ceventos ON ceventos.codigo = eventos.codigo_evento "
    "WHERE eventos.data >= ?";

} // namespace

Contagem contagem(Tdm &dm) {
    dataset::Query &q = dm.qrmonitoramento();
    Contagem c;
    if (!q.isActive())
        return c;
    c.atendimentos = q.recordCount();
    // Read at each row without moving the cursor.
    const dataset::Field &numero = q.fieldByName(QStringLiteral("numero"));
    QSet<qint64> eventos;
    eventos.reserve(c.atendimentos);
    for (int i = 0; i < c.atendimentos; ++i) {
        const dataset::DataSet::RowScope linha(q, q.rowAt(i));
        eventos.insert(numero.asInteger());
    }
    c.eventos = int(eventos.size());
    return c;
}

void Monitoramento::aplica(const Filtro &filtro) {
    const QDate inicio = textodata(filtro.dti), fim = textodata(filtro.dtf);
    const auto cliente = codigoFiltro(filtro.codigo, mensagens::cliente, "edtcodigo");
    const auto atendente = codigoFiltro(filtro.vendedor, mensagens::vendedor, "edtvendedor");

    std::string texto = Consulta;
    sql::Params params{inicio};
    // The event's date carries its time: the final day counts up to its last second, so the bound is
    // the next day's start. After the year 9999 no event can lie.
    const QDate depois = fim.addDays(1);
    if (depois.year() <= 9999) {
        texto += " AND eventos.data < ?";
        params.push_back(depois);
    }
    if (cliente) {
        texto += " AND eventos.codigo = ?";
        params.push_back(*cliente);
    }
    if (atendente) {
        texto += " AND eventos1.funcion = ?";
        params.push_back(*atendente);
    }
    // One order on both engines: by event, then its attendances (an empty value first, texts by bytes).
    const bool pg = dm_.dbdados().dialect() == sql::Dialect::PostgreSQL;
    texto += " ORDER BY eventos.numero, eventos1.data NULLS FIRST, eventos1.funcion NULLS FIRST, "
             "eventos1.descricao";
    texto += pg ? " collate \"C\" NULLS FIRST" : " NULLS FIRST";

    dataset::Query &q = dm_.qrmonitoramento();
    q.close();
    q.setSql(texto, params);
    q.open();
    q.first();
}

} // namespace monitoramento
