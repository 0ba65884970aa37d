/*
 * Builds the printed layout of the service list. It uses a page frame whose column titles come
 * from the colunas table, one detail line per record of qrlistaserv, and a summary band that shows
 * three totals from the given Totais. A caption gives the filter's period. Titles and values are
 * placed from the same table, so each value sits under its own title.
 */
#include "listagemserv.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace listaserv {

namespace {

using report::Align;

// One printed column: its title in the frame and its field in the detail band share the same left
// edge and width.
struct Coluna {
    const char *titulo;
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const Coluna colunas[] = {
    {"Código",               "codigo",    0.0,   14.0, Align::Center},
    {"Descrição do Serviço", "descricao", 15.0,  80.0, Align::Left},
    {"un",                   "un",        96.0,  8.0,  Align::Center},
    {"Qtde",                 "qtde",      105.0, 20.0, Align::Right},
    {"Valor R$",             "valor",     126.0, 22.0, Align::Right},
    {"Desc. %",              "desconto",  149.0, 17.0, Align::Right},
    {"Líquido R$",           "vlliquido", 167.0, 23.0, Align::Right},
};
// clang-format on

// A caption of the summary band and the run-time label that shows its total.
struct Total {
    const char *legenda;
    const char *rotulo;
    // A member of Totais holding the total's text, read through t.*texto.
    QString Totais::*texto;
    double topo;
};

// The tops 1.5, 6.5 and 11.5 step by 5 inside the 17.5-high summary band.
const Total totais[] = {
    {"Total bruto R$", "total", &Totais::total, 1.5},
    {"Descontos R$", "Descontos", &Totais::desconto, 6.5},
    {"Líquido R$", "liquido", &Totais::liquido, 11.5},
};

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrlistaserv");
    frame.title = QStringLiteral("Lista de Serviços");
    frame.variant = pageframe::Variant::ServiceList;
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerda, c.largura});
    report::Layout l =
        pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrlistaserv());

    const report::FontSpec linha7 = pageframe::arial(7), negrito10 = pageframe::arial(10, true);
    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, linha7, c.alinhamento, 0.3);

    report::Band resumo;
    resumo.height = 17.5;
    resumo.frame({0, 0, l.page.bandWidth(), 0}); // the rule along its top edge
    for (const Total &c : totais) {
        resumo.label({110.0, c.topo, 50.0, 4.4}, QString::fromUtf8(c.legenda), negrito10, Align::Right);
        // Each label starts as "0,00"; the setCaption loop below replaces it by label name with
        // the matching text from t.
        resumo.runtimeLabel(QString::fromLatin1(c.rotulo), {162.0, c.topo, 28.0, 4.4}, QStringLiteral("0,00"),
                            negrito10, Align::Right);
    }
    l.summary = std::move(resumo);
    for (const Total &c : totais)
        l.setCaption(QString::fromLatin1(c.rotulo), t.*(c.texto));

    // The period caption is built from the filter's start and end dates.
    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    return l;
}

} // namespace listaserv
