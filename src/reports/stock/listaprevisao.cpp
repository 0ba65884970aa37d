#include "listaprevisao.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "data/udms.h"

namespace previsao {

namespace {

using report::Align;

const report::FontSpec linha7 = pageframe::arial(7);

// A column: its two-line title and its box, and the field printed under it.
struct Coluna {
    const char *titulo;
    const char *campo;
    double esquerda, largura;
    Align alinhamento;
};

// clang-format off
const Coluna colunas[] = {
    {"Código",               "codigo",                  0.0,   12.0, Align::Right},
    {"Cód.Barras",           "barra",                   12.0,  21.0, Align::Left},
    {"Referência",           "ref",                     33.0,  18.0, Align::Left},
    {"Descrição do Produto", "descricao",               51.0,  57.0, Align::Left},
    {"UN",                   "un",                      108.0, 7.0,  Align::Center},
    {"Marca / Fábrica",      "marca",                   115.0, 22.0, Align::Left},
    {"Grupo / Linha",        "grupo",                   137.0, 22.0, Align::Left},
    {"Estoque",              "estoque",                 159.0, 15.0, Align::Right},
    {"Qtde.\nVendida",       "qtde_vendida",            174.0, 15.0, Align::Right},
    {"Média\ndiária",        "qtde_venda_diaria",       189.0, 15.0, Align::Right},
    {"Média\nMensal",        "media_mensal",            204.0, 15.0, Align::Right},
    {"Previsão\nem dias",    "qtde_previsao_para_dias", 219.0, 15.0, Align::Right},
    {"Qtde.\nA comprar",     "qtde_para_comprar",       234.0, 15.0, Align::Right},
    {"Data\n1º Venda",       "dti",                     249.0, 14.0, Align::Center},
    {"Data\nUlt.Venda",      "dtf",                     263.0, 14.0, Align::Center},
};
// clang-format on

// Whole days from the start to the end of the period as typed; 0 when either is no date.
QString diasDoPeriodo(const Filtro &f) {
    if (!datavalida(f.dti) || !datavalida(f.dtf))
        return QStringLiteral("0");
    return QString::number(textodata(f.dti).daysTo(textodata(f.dtf)));
}

} // namespace

report::Layout listagem(Tdm &dm, Tdms &dms, const Filtro &filtro) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrprevisao");
    frame.title = QStringLiteral("Previsão de estoque / Compras");
    frame.orientation = report::Orientation::Landscape;
    frame.periodWidth = 180.4;
    frame.columnsHeight = 9.5;
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerda, c.largura});
    report::Layout l =
        pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &dms.tblprevisao());

    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, linha7, c.alinhamento, 0.4);

    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + filtro.dti + QStringLiteral(" a ") + filtro.dtf +
                     QStringLiteral("   Período de ") + diasDoPeriodo(filtro) +
                     QStringLiteral(" dias.  Compras para ") + filtro.dias + QStringLiteral(" dias"));
    return l;
}

} // namespace previsao
