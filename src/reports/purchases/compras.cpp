#include "compras.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/dinheiro.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"

namespace compras {

namespace {

using dataset::Filter;

// The supplier code filters only when given; a text that is no code refuses the filter before anything runs.
Filter filtroDaTabela(const Filtro &f, const QDate &inicio, const QDate &fim) {
    std::vector<Filter> partes{
        Filter::equal(QStringLiteral("status"), QStringLiteral("B")),
        Filter::compare(QStringLiteral("emissao"), Filter::Op::GreaterOrEqual, inicio),
        Filter::compare(QStringLiteral("emissao"), Filter::Op::LessOrEqual, fim),
    };
    if (const auto codigo = codigoFiltro(f.codigo, mensagens::cliente, "edtcodigo"))
        partes.push_back(Filter::equal(QStringLiteral("codigo"), *codigo));
    if (f.tipo == Tipo::Normal)
        partes.push_back(Filter::isTrue(QStringLiteral("lctofiscal")));
    else if (f.tipo == Tipo::Expressa)
        partes.push_back(Filter::isNotTrue(QStringLiteral("lctofiscal"))); // null is no fiscal posting
    return Filter::all(std::move(partes));
}

// The fields added up, in the order of the totals.
constexpr const char *somados[] = {"ICMS_VlProd",   "ICMS_VST",        "ICMS_VlIPI", "ICMS_VlFrete",
                                   "ICMS_VlSeguro", "ICMS_VlDesconto", "ICMS_VlNF"};

} // namespace

Totais Compras::aplica(const Filtro &filtro, Progresso &progresso) {
    Totais r;
    r.dti = datavalida(filtro.dti) ? filtro.dti : primeirodiames();
    r.dtf = datavalida(filtro.dtf) ? filtro.dtf : ultimodiames();
    const Filter filtroTabela = filtroDaTabela(filtro, textodata(r.dti), textodata(r.dtf));

    dataset::Table &compra = *dm_.shopTable(QStringLiteral("tblcompra"));
    compra.close();
    compra.setFilter(filtroTabela);
    compra.setFiltered(true);
    compra.setIndexName(QStringLiteral("emissao"));
    compra.open();

    // Each total adds the values as the grid and the listing show them (rounded to two decimals).
    SomaDinheiro soma[std::size(somados)];
    std::vector<const dataset::Field *> campos;
    for (const char *nome : somados)
        campos.push_back(&compra.fieldByName(QString::fromLatin1(nome)));
    {
        const dataset::QuietWalk quiet(compra);
        progresso.inicio(compra.recordCount());
        int n = 0;
        for (compra.first(); !compra.eof(); compra.next()) {
            if (!progresso.passo(++n))
                break;
            for (size_t i = 0; i < campos.size(); ++i)
                soma[i] += valortexto(campos[i]->displayText());
        }
        compra.first();
    }

    QString *const textos[] = {&r.produtos, &r.icmsst, &r.ipi, &r.frete, &r.seguro, &r.descontos, &r.total};
    for (size_t i = 0; i < std::size(textos); ++i)
        *textos[i] = formata2(soma[i].valor());
    return r;
}

} // namespace compras
