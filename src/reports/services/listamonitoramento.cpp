#include "listamonitoramento.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

namespace monitoramento {

using pageframe::Cut;
using report::Align;

report::Layout listagem(Tdm &dm, const Filtro &filtro) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrmonitoramento");
    l.frame.title = QStringLiteral("Relação de monitoramento");
    l.frame.variant = pageframe::Variant::Monitoring;
    // The monitoring title box is lower: the column titles follow it closely.
    l.frame.columnsTop = 42.0;
    l.frame.headerHeight = 47.4;
    // clang-format off
    l.frame.columns = {
        {QStringLiteral("Data / Hora"),               0.0,   25.0},
        {QStringLiteral("Descrição do Evento"),       25.5,  44.5},
        {QStringLiteral("Atendimento"),               70.5,  24.5},
        {QStringLiteral("Atendente"),                 95.5,  42.0},
        {QStringLiteral("Observação do atendimento"), 138.0, 52.0},
    };
    // Names and descriptions are cut short in their column; dates and codes always fit.
    l.fields = {
        {"data",           0.3,   24.4, Align::Center},
        {"evento",         25.8,  3.5,  Align::Center},
        {"codigo_evento",  29.5,  6.0,  Align::Right},
        {"descevento",     36.5,  33.2, Align::Left},
        {"data_execucao",  70.8,  23.9, Align::Center},
        {"funcion",        95.8,  6.0,  Align::Right},
        {"nomefunc",       102.5, 34.8, Align::Center, Cut::Always},
        {"descricao",      138.3, 51.4, Align::Center, Cut::Always},
    };
    // clang-format on
    // How many events the rows hold, and how many rows: an event with two attendances has two.
    const Contagem c = contagem(dm);
    l.summary = {6.9,
                 0,
                 {{QStringLiteral("Total de eventos:"), 0.0, 36.0, 1.2, QStringLiteral("eventos"), 36.5, 18.0,
                   formatainteiro(c.eventos)},
                  {QStringLiteral("Total de atendimentos:"), 60.0, 45.0, 1.2, QStringLiteral("atendimentos"),
                   105.5, 18.0, formatainteiro(c.atendimentos)}}};
    // The period stands in the title line.
    l.periodLabel = QStringLiteral("qrtitulo");
    l.period = QStringLiteral("Relação de monitoramento - ") +
               pageframe::period(pageframe::Wording::Misspelt, filtro.dti, filtro.dtf);
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrmonitoramento());
}

} // namespace monitoramento
