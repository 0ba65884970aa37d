#include "listareceitas.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace receitas {

namespace {

using report::Align;

const report::FontSpec linha7 = pageframe::arial(7);
const report::FontSpec negrito10 = pageframe::arial(10, true);

struct Coluna {
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const Coluna colunas[] = {
    {"numero",          0.3,   11.9, Align::Center},
    {"data",            13.5,  14.3, Align::Center},
    {"hora",            29.4,  13.0, Align::Center},
    {"codigo",          43.7,  7.7,  Align::Center},
    {"nome",            52.4,  37.0, Align::Center},
    {"produtos",        90.8,  15.6, Align::Right},
    {"servicos",        107.7, 15.6, Align::Right},
    {"descontos_geral", 124.6, 15.6, Align::Right},
    {"encargos",        141.3, 15.6, Align::Right},
    {"despesas",        157.4, 15.6, Align::Right},
    {"total",           174.1, 15.6, Align::Right},
};

// A caption and the label of its value, side by side on one line of the summary band.
struct Total {
    const char *legenda;
    double esquerdaLegenda, esquerdaValor, topo;
    const char *rotulo; // the run-time label the window fills
};

const Total totais[] = {
    {"Produtos R$",          1.1,   37.6,  0.8,  "produtos"},
    {"Serviços R$",          1.1,   37.6,  5.8,  "servicos"},
    {"Descontos R$",         61.6,  98.2,  0.8,  "descontos"},
    {"Encargos R$",          61.6,  98.2,  5.8,  "encargos"},
    {"Despesas R$",          128.1, 164.6, 1.1,  "despesas"},
    {"Total R$",             128.1, 164.6, 6.1,  "total"},
    {"Cancelamentos Qtd.",   50.8,  87.3,  13.0, "lbcancelamento"},
    {"Cancelamentos R$",     50.8,  87.3,  18.0, "lbvlcancelamento"},
    {"Receitas ativas Qtd.", 128.6, 165.1, 13.0, "lbativas"},
    {"Receitas ativas R$",   128.6, 165.1, 18.0, "lbvlativas"},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrlistareceitas");
    frame.title = QStringLiteral("Relação de Receitas Realizadas");
    frame.columnsTop = 47.4;
    frame.columns = {
        {QStringLiteral("Nro."), 1.1, 11.1},          {QStringLiteral("Data"), 14.3, 13.5},
        {QStringLiteral("Hora"), 29.9, 12.2},         {QStringLiteral("Cliente"), 44.5, 44.7},
        {QStringLiteral("Produtos R$"), 91.5, 14.3},  {QStringLiteral("Serviços R$"), 108.2, 14.3},
        {QStringLiteral("Desconto R$"), 124.4, 15.1}, {QStringLiteral("Encargos R$"), 141.0, 15.1},
        {QStringLiteral("Despesas R$"), 157.7, 15.3}, {QStringLiteral("Total R$"), 174.9, 14.3}};
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dm.qrreceitas());

    l.detail.height = 4.2;
    for (const Coluna &c : colunas) {
        report::Element &e = l.detail.dataText(QString::fromLatin1(c.campo),
                                               {c.esquerda, 0.4, c.largura, 3.4}, linha7, c.alinhamento);
        // A long client name must not run over the code and the products; a number is never cut.
        e.elide = qstrcmp(c.campo, "nome") == 0;
    }

    report::Band resumo;
    resumo.height = 24.9;
    resumo.frame({0, 0, l.page.bandWidth(), 0}); // the rule along its top edge
    for (const Total &c : totais) {
        resumo.label({c.esquerdaLegenda, c.topo, 35.5, 4.4}, QString::fromUtf8(c.legenda), negrito10,
                     Align::Right);
        resumo.runtimeLabel(QString::fromLatin1(c.rotulo), {c.esquerdaValor, c.topo, 23.3, 4.4},
                            QStringLiteral("0,00"), negrito10, Align::Right);
    }
    l.summary = std::move(resumo);

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf);
    const std::pair<const char *, const QString *> legendas[] = {{"produtos", &t.produtos},
                                                                 {"servicos", &t.servicos},
                                                                 {"descontos", &t.descontos},
                                                                 {"encargos", &t.encargos},
                                                                 {"despesas", &t.despesas},
                                                                 {"total", &t.total},
                                                                 {"lbvlcancelamento", &t.vlcancelada},
                                                                 {"lbcancelamento", &t.cancelado},
                                                                 {"lbativas", &t.ativa},
                                                                 {"lbvlativas", &t.vlativa}};
    for (const auto &[rotulo, texto] : legendas)
        l.setCaption(QString::fromLatin1(rotulo), *texto);
    return l;
}

} // namespace receitas
