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
    {QStringLiteral("Descrição do Evento"),       25.5,  50.0},
    {QStringLiteral("Atendimento"),               76.0,  25.0},
    {QStringLiteral("Atendente"),                 101.5, 39.0},
    {QStringLiteral("Observação do atendimento"), 141.0, 49.0},
};

const Campo campos[] = {
    {"data",           0.3,   24.4, Align::Center},
    {"evento",         25.8,  3.5,  Align::Center},
    {"codigo_evento",  29.5,  7.5,  Align::Right},
    {"descevento",     38.0,  37.2, Align::Left},
    {"data_execucao",  76.3,  24.4, Align::Center},
    {"funcion",        101.8, 7.5,  Align::Right},
    {"nomefunc",       110.0, 30.7, Align::Center},
    {"descricao",      141.3, 48.4, Align::Center},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrmonitoramento");
    frame.title = QStringLiteral("Relação de monitoramento");
    frame.variant = pageframe::Variant::Monitoring;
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
