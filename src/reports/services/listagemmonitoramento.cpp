#include "listagemmonitoramento.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace monitoramento {

namespace {

using report::Align;

// A printed field: where it stands in its column and how it lines up.
struct Campo {
    const char *nome;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const pageframe::ColumnTitle titulos[] = {
    {QStringLiteral("Data / Hora"),               0.0,   25.0},
    {QStringLiteral("Descrição do Evento"),       25.5,  44.5},
    {QStringLiteral("Atendimento"),               70.5,  24.5},
    {QStringLiteral("Atendente"),                 95.5,  42.0},
    {QStringLiteral("Observação do atendimento"), 138.0, 52.0},
};

const Campo campos[] = {
    {"data",           0.3,   24.4, Align::Center},
    {"evento",         25.8,  3.5,  Align::Center},
    {"codigo_evento",  29.5,  6.0,  Align::Right},
    {"descevento",     36.5,  33.2, Align::Left},
    {"data_execucao",  70.8,  23.9, Align::Center},
    {"funcion",        95.8,  6.0,  Align::Right},
    {"nomefunc",       102.5, 34.8, Align::Center},
    {"descricao",      138.3, 51.4, Align::Center},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrmonitoramento");
    frame.title = QStringLiteral("Relação de monitoramento");
    frame.variant = pageframe::Variant::Monitoring;
    // The monitoring title box is lower: the column titles follow it closely.
    frame.columnsTop = 42.0;
    frame.headerHeight = 47.4;
    frame.columns.assign(std::begin(titulos), std::end(titulos));
    report::Layout l =
        pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrmonitoramento());

    l.detail.height = 4.2;
    for (const Campo &c : campos) {
        report::Element &e = l.detail.dataText(QString::fromLatin1(c.nome), {c.esquerda, 0.4, c.largura, 3.4},
                                               pageframe::arial(7), c.alinhamento);
        // Names and descriptions are cut short in their column; dates and codes always fit.
        e.elide = c.largura > 25;
    }

    l.setCaption(QStringLiteral("qrtitulo"), QStringLiteral("Relação de monitoramento - Do periodp de ") +
                                                 filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    return l;
}

} // namespace monitoramento
