#include "listaformas.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace formas {

using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &totais) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrresumoformas");
    frame.title = QStringLiteral("Resumo de venda por formas de pagamento");
    frame.columnsHeight = 5.6;
    frame.columnsPoints = 10;
    frame.columns = {{QStringLiteral("Forma de Pagamento"), 31.2, 66.1},
                     {QStringLiteral("Entrada R$"), 97.9, 31.2},
                     {QStringLiteral("Saída R$"), 129.6, 26.7},
                     {QStringLiteral("Saldo R$"), 156.9, 26.7}};
    dataset::Query &resumo = dm.qrresumoformas();
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &resumo);
    l.detail.height = 5.3;
    l.detail.dataText(QStringLiteral("forma"), {32.2, 0.5, 64.1, 4.4}, pageframe::arial(10), Align::Left);
    l.detail.dataText(QStringLiteral("entrada"), {97.9, 0.5, 30.2, 4.4}, pageframe::arial(10), Align::Right);
    l.detail.dataText(QStringLiteral("saida"), {129.6, 0.5, 25.7, 4.4}, pageframe::arial(10), Align::Right);
    l.detail.dataText(QStringLiteral("saldo"), {156.9, 0.5, 25.7, 4.4}, pageframe::arial(10), Align::Right);

    report::Band summary;
    summary.height = 6.9;
    summary.frame({0, 0, l.page.bandWidth(), 0}); // the rule along its top edge
    summary.label({120.0, 1.2, 38.5, 4.4}, QStringLiteral("Total R$"), pageframe::arial(10, true),
                  Align::Right);
    summary.runtimeLabel(QStringLiteral("total"), {159.5, 1.2, 23.3, 4.4}, QStringLiteral("0,00"),
                         pageframe::arial(10, true), Align::Right);
    l.summary = std::move(summary);

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    l.setCaption(QStringLiteral("total"), totais.total);
    return l;
}

} // namespace formas
