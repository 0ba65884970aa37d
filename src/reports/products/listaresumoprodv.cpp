#include "listaresumoprodv.h"

#include "totaisvenda.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace resumoprodvenda {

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
    {"Referência",           1.1,   13.0, "ref",       0.3,   14.6, Align::Center},
    {"Descrição do Produto", 16.7,  55.0, "descricao", 15.9,  55.6, Align::Left},
    {"UN",                   73.3,  5.0,  "un",        72.8,  5.8,  Align::Center},
    {"Marca / Fábrica",      80.2,  19.1, "classe",    79.4,  20.4, Align::Left},
    {"Linha / Grupo",        101.6, 28.3, "linha",     101.3, 29.1, Align::Left},
    {"Estoque",              131.8, 14.8, "estoque",   131.8, 14.8, Align::Right},
    {"Qtde",                 148.2, 14.3, "qtde",      147.6, 14.8, Align::Right},
    {"Custo R$",             164.0, 15.1, "custo",     163.8, 16.4, Align::Right},
    {"Venda R$",             181.5, 15.3, "venda",     181.0, 16.1, Align::Right},
    // The money total of the discounts, under the caption the listing has always had.
    {"Desconto %",           198.4, 13.8, "desconto",  197.9, 15.1, Align::Right},
    {"Liquido R$",           214.0, 14.6, "liquido",   213.5, 15.9, Align::Right},
    {"Lucro B.R$",           230.2, 13.5, "lucro",     229.4, 15.3, Align::Right},
    {"Margem %",             245.3, 14.6, "margem",    245.0, 15.3, Align::Right},
    {"Lucro %",              261.4, 14.6, "margeml",   261.1, 15.1, Align::Right},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const QString &dti, const QString &dtf, const Totais &totais) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrresumoprodv");
    frame.title = QStringLiteral("Resumo de produtos vendidos - Sintético");
    frame.orientation = report::Orientation::Landscape;
    frame.columnsTop = 47.4;
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerdaTitulo, c.larguraTitulo});
    report::Layout l =
        pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dm.tblresumomovprod());

    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, pageframe::arial(7), c.alinhamento);
    l.summary = totaisvenda::resumo(l.page.bandWidth());

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do periodo de ") + dti + QStringLiteral(" a ") + dtf);
    totaisvenda::legendas(l, totais);
    return l;
}

} // namespace resumoprodvenda
