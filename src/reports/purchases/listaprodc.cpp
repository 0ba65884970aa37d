#include "listaprodc.h"

#include "output/pageframe.h"

#include "data/udm.h"

#include <vector>

namespace prodcompras {

namespace {

using report::Align;

const report::FontSpec linha7 = pageframe::arial(7);
const report::FontSpec negrito10 = pageframe::arial(10, true);

// A column: its title box and the field printed under it.
struct Coluna {
    const char *titulo;
    double esquerda, largura;
    const char *campo;
    Align alinhamento;
};

// clang-format off
const Coluna analitico[] = {
    {"Data",                 0.0,   15.0, "data_compra", Align::Center},
    {"Referência",           15.5,  20.0, "ref",         Align::Left},
    {"Cod.Barras",           36.0,  23.0, "barra",       Align::Left},
    {"Descrição do Produto", 59.5,  54.0, "descricao",   Align::Left},
    {"UN",                   114.0, 7.0,  "un",          Align::Center},
    {"Qtde",                 121.5, 16.0, "qtde",        Align::Right},
    {"Custo R$",             138.0, 16.0, "custo",       Align::Right},
    {"Adicionais R$",        154.5, 17.5, "adicional",   Align::Right},
    {"C.Final R$",           172.5, 17.5, "custoreal",   Align::Right},
};

// The money titles need a little room around them.
const Coluna sintetico[] = {
    {"Referência",           0.0,   20.0, "ref",       Align::Left},
    {"Descrição do Produto", 20.5,  64.0, "descricao", Align::Left},
    {"UN",                   85.0,  7.0,  "un",        Align::Center},
    {"Cod.Barras",           92.5,  24.0, "barra",     Align::Left},
    {"Qtde",                 117.0, 17.0, "qtde",      Align::Right},
    {"Custo Nom.R$",         134.5, 18.0, "valor",     Align::Right},
    {"Adicionais R$",        153.0, 18.0, "venda",     Align::Right},
    {"Custo Fin.R$",         171.5, 18.5, "custoreal", Align::Right},
};

struct Total {
    const char *legenda;
    double esquerda, topo;
    const char *rotulo;
};

const Total totais[] = {
    {"Preço de compra dos produtos R$", 0,    1.5, "compra"},
    {"Custos adicionais de compra R$",  0,    6.5, "custos"},
    {"Custo final dos produtos R$",     96.0, 1.5, "custoreal"},
    {"Custo adicional %",               96.0, 6.5, "custosp"},
};
// clang-format on

template <size_t N>
report::Layout monta(Tdm &dm, const char *nome, const char *titulo, const Coluna (&colunas)[N],
                     dataset::DataSet &linhas, const QString &periodo, const Totais &t) {
    pageframe::Frame frame;
    frame.layoutName = QString::fromLatin1(nome);
    frame.title = QString::fromUtf8(titulo);
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerda, c.largura});
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &linhas);

    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, linha7, c.alinhamento, 0.4);

    report::Band resumo;
    resumo.height = 12.5;
    resumo.frame({0, 0, l.page.bandWidth(), 0});
    for (const Total &c : totais) {
        resumo.label({c.esquerda, c.topo, 62.0, 4.4}, QString::fromUtf8(c.legenda), negrito10, Align::Right);
        resumo.runtimeLabel(QString::fromLatin1(c.rotulo), {c.esquerda + 63.0, c.topo, 28.0, 4.4},
                            QStringLiteral("0,00"), negrito10, Align::Right);
    }
    l.summary = std::move(resumo);

    l.setCaption(QStringLiteral("periodo"), periodo);
    l.setCaption(QStringLiteral("compra"), t.compra);
    l.setCaption(QStringLiteral("custos"), t.custos);
    l.setCaption(QStringLiteral("custoreal"), t.custoreal);
    l.setCaption(QStringLiteral("custosp"), t.custosp);
    return l;
}

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    return monta(dm, "Tqrprodc", "Relação de produtos comprados", analitico, dm.qrprodcompras(),
                 QStringLiteral("Do periodo de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf, t);
}

report::Layout listagemResumo(Tdm &dm, const Filtro &filtro, const Totais &t) {
    return monta(dm, "Tqrprodcr", "Resumo de produtos comprados", sintetico, dm.tblrc(),
                 QStringLiteral("Do periodp de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf, t);
}

} // namespace prodcompras
