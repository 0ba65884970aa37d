/*
 * Builds the condition set for dm's tblinventario from the texts typed in the inventory window and
 * applies it to that shared table. filtroDe assembles one conjunction: the inclusive period on
 * `data`, then the attendant code, then either the product code or the three product prefixes.
 * aplica builds that filter completely before it touches the table, so a refused code or a bad
 * date leaves the table as the previous run left it.
 */
#include "inventario.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/udm.h"

namespace inventario {

using dataset::Filter;

// A code condition is added only when codigoFiltro yields a value. Each refusal names the control
// (edtatendente, edtref) that it concerns.
Filter filtroDe(const Filtro &f) {
    // The codes are checked before the dates: a refused code changes nothing at all.
    std::vector<Filter> partes;
    if (const auto atendente = codigoFiltro(f.atendente, mensagens::atendente, "edtatendente"))
        partes.push_back(Filter::equal(QStringLiteral("atendente"), *atendente));
    if (const auto produto = codigoFiltro(f.produto, mensagens::cadastro, "edtref")) {
        partes.push_back(Filter::equal(QStringLiteral("codigo"), *produto));
    } else {
        // The prefixes count only without a product code. The window's `classe` text is matched
        // against the `marca` column, so a typed brand "ACM" keeps the records whose marca begins
        // with "ACM".
        const std::pair<const char *, const QString *> prefixos[] = {
            {"descricao", &f.descricao}, {"marca", &f.classe}, {"linha", &f.linha}};
        for (const auto &[campo, texto] : prefixos)
            if (!texto->isEmpty())
                partes.push_back(Filter::beginsWith(QString::fromLatin1(campo), *texto));
    }
    // The period goes at the front, so the conjunction reads data >= dti, data <= dtf, then the
    // code and prefix parts.
    partes.insert(partes.begin(),
                  {Filter::compare(QStringLiteral("data"), Filter::Op::GreaterOrEqual, textodata(f.dti)),
                   Filter::compare(QStringLiteral("data"), Filter::Op::LessOrEqual, textodata(f.dtf))});
    return Filter::all(std::move(partes));
}

void Inventario::aplica(const Filtro &filtro) {
    Filter condicoes = filtroDe(filtro); // refused or thrown before the table changes
    dataset::Table &t = *dm_.shopTable(QStringLiteral("tblinventario"));
    t.close();
    // An empty index name drops any index a previous user set, so the rows come back in the
    // table's key order.
    t.setIndexName(QString());
    t.setFilter(std::move(condicoes));
    // The filter is only set on a closed table and switched on before open, so the reopened set
    // already excludes the other rows.
    t.setFiltered(true);
    t.open();
}

} // namespace inventario
