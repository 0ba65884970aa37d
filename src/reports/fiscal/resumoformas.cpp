#include "resumoformas.h"

#include "base/dinheiro.h"
#include "base/ufuncoes.h"
#include "data/fieldcache.h"
#include "data/periodocurto.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"

#include <memory>

namespace formas {

namespace {

double valorOuZero(const dataset::Field &f) {
    return f.isNull() ? 0.0 : f.asFloat();
}

} // namespace

QString descricaoStatus(const QVariant &status) {
    if (status.isNull())
        return QStringLiteral("INDEFINIDO");
    switch (status.toInt()) {
    case 1:
        return QStringLiteral("Vendas");
    case 2:
        return QStringLiteral("Recebimento de conta");
    case 3:
        return QStringLiteral("Recebimento avulso");
    case 4:
        return QStringLiteral("Recebimento antecipado");
    case 5:
        return QStringLiteral("SUPRIMENTO");
    case 6:
        return QStringLiteral("TEF");
    case 7:
        return QStringLiteral("Recebimento de Convenio");
    case 9:
        return QStringLiteral("Antecipações de OS");
    case 20:
        return QStringLiteral("Troco");
    case 21:
        return QStringLiteral("SANGRIA");
    case 30:
        return QStringLiteral("Venda a prazo");
    default:
        return QStringLiteral("INDEFINIDO");
    }
}

void preparaObjetos(Tdm &dm) {
    dm.defineCalculo(QStringLiteral("qrresumoformas"), QStringLiteral("saldo"),
                     [](const dataset::DataSet &ds) {
                         return formata2(valorOuZero(ds.fieldByName(QStringLiteral("entrada"))) -
                                         valorOuZero(ds.fieldByName(QStringLiteral("saida"))));
                     });
    // Run once per movement shown or exported: the field is found once per opening, not by name per row.
    auto status = std::make_shared<FieldCache>(FieldCache{"status"});
    dm.defineCalculo(QStringLiteral("tblpdv1"), QStringLiteral("descricao"),
                     [status](const dataset::DataSet &ds) {
                         const dataset::Field *f = status->of(ds)[0];
                         return descricaoStatus(f ? f->value() : QVariant());
                     });
    dataset::Table &pdv1 = *dm.shopTable(QStringLiteral("tblpdv1"));
    pdv1.setIndexName(QStringLiteral("forma"));
    pdv1.setMaster(&dm.qrresumoformas(), {QStringLiteral("forma")}, {QStringLiteral("forma")});
}

Totais ResumoFormas::aplica(const Filtro &filtro) {
    const QDate inicio = textodata(filtro.dti), fim = textodata(filtro.dtf);
    // The movements are read once, for the new summary's first row: closed while the summary moves.
    dataset::Table &pdv1 = *dm_.shopTable(QStringLiteral("tblpdv1"));
    pdv1.close();
    dataset::Query &resumo = dm_.qrresumoformas();
    resumo.close();
    // The forms in the order SQLite groups them (an empty form first, then by the bytes of the text), on
    // PostgreSQL too whatever its collation: the same data gives the same screen, files and listing.
    const bool pg = dm_.dbdados().dialect() == sql::Dialect::PostgreSQL;
    resumo.setSql(
        std::string("select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>=? and "
                    "data<=? group by forma order by forma") +
            (pg ? " collate \"C\" nulls first" : " nulls first"),
        {inicio, fim});
    resumo.open();
    resumo.first();
    // The total adds the balances as shown (rounded), so the figure agrees with the column above it.
    SomaDinheiro total;
    const dataset::Field &saldo = resumo.fieldByName(QStringLiteral("saldo"));
    {
        const dataset::QuietWalk quiet(resumo);
        for (resumo.first(); !resumo.eof(); resumo.next())
            total += valortexto(saldo.displayText());
        resumo.first();
    }

    // The movements of the period only, so that they add up to the summary row they detail.
    using dataset::Filter;
    pdv1.setFilter(Filter::all({Filter::compare(QStringLiteral("data"), Filter::Op::GreaterOrEqual, inicio),
                                Filter::compare(QStringLiteral("data"), Filter::Op::LessOrEqual, fim)}));
    pdv1.setFiltered(true);
    pdv1.setReadByFilterIndex(periodoCurto(dm_.dbdados().connection(), "pdv1", "data", inicio, fim));
    pdv1.open();
    return {formata2(total.valor())};
}

} // namespace formas
