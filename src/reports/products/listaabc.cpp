#include "listaabc.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace abc {

namespace {

using report::Align;

struct Coluna {
    const char *titulo;
    double esquerdaTitulo, larguraTitulo;
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const Coluna colunas[] = {
    {"Referência",           0.5,   14.8, "ref",                          0.5,   16.1, Align::Center},
    {"Descrição do Produto", 18.5,  64.6, "descricao",                    17.5,  66.1, Align::Left},
    {"UN",                   85.5,  4.0,  "un",                           84.7,  5.0,  Align::Left},
    {"Marca / Fábrica",      91.3,  23.0, "fabrica",                      90.8,  24.6, Align::Left},
    {"Qtd.Vendida",          116.9, 14.6, "vendas_qtde",                  116.4, 15.6, Align::Right},
    {"Vl.Vendas",            133.6, 16.9, "vendas_valor",                 133.1, 18.3, Align::Right},
    {"Percentual %",         152.9, 16.9, "vendas_percentual_individual", 152.7, 17.5, Align::Right},
    {"Curva",                171.7, 16.9, "curva",                        171.4, 17.7, Align::Center},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrabcestoque");
    frame.title = QStringLiteral("Relatório ABC para estoque por quantidade de vendas");
    frame.columnsTop = 47.4;
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerdaTitulo, c.larguraTitulo});
    // The company record as the program opened it (not re-read); opened here only when nothing has yet.
    dataset::Table &sistema = *dm.shopTable(QStringLiteral("tblsistema"));
    if (!sistema.isActive())
        sistema.open();
    report::Layout l = pageframe::build(frame, sistema, &dm.tblmovabc());

    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, pageframe::arial(7), c.alinhamento);
    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + dti + QStringLiteral(" a ") + dtf);
    return l;
}

} // namespace abc
