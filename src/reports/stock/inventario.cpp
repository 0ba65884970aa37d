#include "inventario.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/udm.h"

namespace inventario {

namespace {

using dataset::Filter;

// A code typed into a filter: a whole number, or refused with the field's message.
qint64 codigo(const QString &texto, const QString &mensagem, const char *controle) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw FiltroRecusado(mensagem, QString::fromLatin1(controle));
    return n;
}

} // namespace

Filter filtroDe(const Filtro &f) {
    // The codes are checked before the dates: a refused code changes nothing at all.
    std::vector<Filter> partes;
    if (!f.atendente.isEmpty())
        partes.push_back(Filter::equal(QStringLiteral("atendente"),
                                       codigo(f.atendente, mensagens::atendente, "edtatendente")));
    if (!f.produto.isEmpty()) {
        partes.push_back(
            Filter::equal(QStringLiteral("codigo"), codigo(f.produto, mensagens::cadastro, "edtref")));
    } else {
        const std::pair<const char *, const QString *> prefixos[] = {
            {"descricao", &f.descricao}, {"marca", &f.classe}, {"linha", &f.linha}};
        for (const auto &[campo, texto] : prefixos)
            if (!texto->isEmpty())
                partes.push_back(Filter::beginsWith(QString::fromLatin1(campo), *texto));
    }
    partes.insert(partes.begin(),
                  {Filter::compare(QStringLiteral("data"), Filter::Op::GreaterOrEqual, textodata(f.dti)),
                   Filter::compare(QStringLiteral("data"), Filter::Op::LessOrEqual, textodata(f.dtf))});
    return Filter::all(std::move(partes));
}

void Inventario::aplica(const Filtro &filtro) {
    Filter filtro_ = filtroDe(filtro);
    dataset::Table &t = *dm_.shopTable(QStringLiteral("tblinventario"));
    t.close();
    t.setIndexName(QString());
    t.setFilter(std::move(filtro_));
    t.setFiltered(true);
    t.open();
}

} // namespace inventario
