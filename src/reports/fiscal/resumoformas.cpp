#include "resumoformas.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

namespace formas {

namespace {

using report::Align;

double valorOuZero(const dataset::Field &f) { return f.isNull() ? 0.0 : f.asFloat(); }

} // namespace

QString descricaoStatus(const QVariant &status) {
    if (status.isNull())
        return QStringLiteral("INDEFINIDO");
    switch (status.toInt()) {
    case 1: return QStringLiteral("Vendas");
    case 2: return QStringLiteral("Recebimento de conta");
    case 3: return QStringLiteral("Recebimento avulso");
    case 4: return QStringLiteral("Recebimento antecipado");
    case 5: return QStringLiteral("SUPRIMENTO");
    case 6: return QStringLiteral("TEF");
    case 7: return QStringLiteral("Recebimento de Convenio");
    case 9: return QStringLiteral("Antecipações de OS");
    case 20: return QStringLiteral("Troco");
    case 21: return QStringLiteral("SANGRIA");
    case 30: return QStringLiteral("Venda a prazo");
    default: return QStringLiteral("INDEFINIDO");
    }
}

ResumoFormas::ResumoFormas(Tdm &dm) : dm_(dm) {
    dm_.defineCalculo(QStringLiteral("qrresumoformas"), QStringLiteral("saldo"), [](const dataset::DataSet &ds) {
        return formata2(valorOuZero(ds.fieldByName(QStringLiteral("entrada"))) -
                        valorOuZero(ds.fieldByName(QStringLiteral("saida"))));
    });
    dm_.defineCalculo(QStringLiteral("tblpdv1"), QStringLiteral("descricao"), [](const dataset::DataSet &ds) {
        return descricaoStatus(ds.fieldByName(QStringLiteral("status")).value());
    });
    dataset::Table &pdv1 = *dm_.shopTable(QStringLiteral("tblpdv1"));
    pdv1.setIndexName(QStringLiteral("forma"));
    pdv1.setMaster(&dm_.qrresumoformas(), {QStringLiteral("forma")}, {QStringLiteral("forma")});
}

QString ResumoFormas::aplica(const QString &dti, const QString &dtf) {
    const QDate inicio = textodata(dti), fim = textodata(dtf);
    dataset::Query &resumo = dm_.qrresumoformas();
    resumo.close();
    resumo.setSql(QStringLiteral("select forma,sum(entrada) entrada,sum(saida) saida from pdv1 where data>=? and "
                                 "data<=? group by forma"),
                  {inicio, fim});
    resumo.open();
    resumo.first();
    // The total adds the balances as shown (rounded), so the figure agrees with the column above it.
    double total = 0;
    const dataset::Field &saldo = resumo.fieldByName(QStringLiteral("saldo"));
    resumo.disableControls();
    for (resumo.first(); !resumo.eof(); resumo.next())
        total += valortexto(saldo.displayText());
    resumo.first();
    resumo.enableControls();

    dataset::Table &pdv1 = *dm_.shopTable(QStringLiteral("tblpdv1"));
    pdv1.close();
    pdv1.setFilter(dataset::Filter::compare(QStringLiteral("data"), dataset::Filter::Op::LessOrEqual, fim));
    pdv1.setFiltered(true);
    pdv1.open();
    return formata2(total);
}

report::Layout ResumoFormas::listagem(const QString &dti, const QString &dtf, const QString &total) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrresumoformas");
    frame.title = QStringLiteral("Resumo de venda por formas de pagamento");
    frame.columnsHeight = 5.6;
    frame.columnsPoints = 10;
    frame.columns = {{QStringLiteral("Forma de Pagamento"), 31.2, 66.1},
                     {QStringLiteral("Entrada R$"), 97.9, 31.2},
                     {QStringLiteral("Saída R$"), 129.6, 26.7},
                     {QStringLiteral("Saldo R$"), 156.9, 26.7}};
    dataset::Query &resumo = dm_.qrresumoformas();
    report::Layout l = pageframe::build(frame, *dm_.shopTable(QStringLiteral("tblsistema")), &resumo);
    l.detail.height = 5.3;
    l.detail.dataText(QStringLiteral("forma"), {32.2, 0.5, 64.1, 4.4}, pageframe::arial(10), Align::Left);
    l.detail.dataText(QStringLiteral("entrada"), {97.9, 0.5, 30.2, 4.4}, pageframe::arial(10), Align::Right);
    l.detail.dataText(QStringLiteral("saida"), {129.6, 0.5, 25.7, 4.4}, pageframe::arial(10), Align::Right);
    l.detail.dataText(QStringLiteral("saldo"), {156.9, 0.5, 25.7, 4.4}, pageframe::arial(10), Align::Right);

    report::Band summary;
    summary.height = 6.9;
    summary.frame({0, 0, l.page.bandWidth(), 0}); // the rule along its top edge
    summary.label({120.0, 1.2, 38.5, 4.4}, QStringLiteral("Total R$"), pageframe::arial(10, true), Align::Right);
    summary.runtimeLabel(QStringLiteral("total"), {159.5, 1.2, 23.3, 4.4}, QStringLiteral("0,00"), pageframe::arial(10, true),
                         Align::Right);
    l.summary = std::move(summary);

    l.setCaption(QStringLiteral("periodo"), QStringLiteral("Do período de ") + dti + QStringLiteral(" a ") + dtf);
    l.setCaption(QStringLiteral("total"), total);
    return l;
}

} // namespace formas
