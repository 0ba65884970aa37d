#include "listanf.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace compras {

namespace {

using report::Align;

const report::FontSpec rotulo8 = pageframe::arial(8, true);
const report::FontSpec valor8 = pageframe::arial(8);
const report::FontSpec negrito10 = pageframe::arial(10, true);

constexpr double alturaLinha = 4.0;

// A caption and the field it names, on one line of a document's block.
struct Campo {
    int linha; // 0 to 4
    const char *legenda;
    double esquerdaLegenda, larguraLegenda;
    const char *campo;
    double esquerdaValor, larguraValor;
    Align alinhamento;
};

// Money values stand right-aligned in columns of the same width under each other.
// clang-format off
const Campo campos[] = {
    {0, "Nro.",                  0,     7.5,  "documento",       7.5,   21.0, Align::Left},
    {0, "Data",                  29.5,  7.5,  "data",            37.0,  17.0, Align::Left},
    {0, "Emitente / Fornecedor", 55.0,  33.5, "codigo",          88.5,  10.0, Align::Left},
    {0, nullptr,                 0,     0,    "nome",            99.0,  50.0, Align::Left},
    {0, "CNPJ/ CPF.:",           150.0, 17.0, "cnpj",            167.0, 28.9, Align::Left},
    {1, "Nome Fantasia.:",       0,     23.0, "fantasia",        23.0,  76.0, Align::Left},
    {1, "Chave.:",               100.0, 11.0, "chave",           111.0, 84.9, Align::Left},
    {2, "Valor dos produtos R$", 0,     34.0, "ICMS_VlProd",     34.0,  24.0, Align::Right},
    {2, "Frete R$",              66.0,  30.0, "ICMS_VlFrete",    96.0,  24.0, Align::Right},
    {2, "Desconto R$",           128.0, 30.0, "ICMS_VlDesconto", 158.0, 24.0, Align::Right},
    {3, "ICMS ST Valor R$",      0,     34.0, "ICMS_VST",        34.0,  24.0, Align::Right},
    {3, "Seguro R$",             66.0,  30.0, "ICMS_VlSeguro",   96.0,  24.0, Align::Right},
    {3, "Despesas R$",           128.0, 30.0, "ICMS_VlOutros",   158.0, 24.0, Align::Right},
    {4, "IPI R$",                0,     34.0, "ICMS_VlIPI",      34.0,  24.0, Align::Right},
    {4, "Valor da NF R$",        66.0,  30.0, "ICMS_VlNF",       96.0,  24.0, Align::Right},
};

// The totals: a caption and the run-time label the window fills, in two columns.
struct Total {
    const char *legenda;
    double esquerda, topo;
    const char *rotulo;
};

const Total totais[] = {
    {"Valor dos produtos R$", 0,    1.5,  "produtos"},
    {"ICMS ST R$",            0,    6.5,  "icmsst"},
    {"IPI R$",                0,    11.5, "ipi"},
    {"Frete R$",              96.0, 1.5,  "frete"},
    {"Seguro R$",             96.0, 6.5,  "seguro"},
    {"Descontos R$",          96.0, 11.5, "descontos"},
    {"Total R$",              96.0, 16.5, "total"},
};
// clang-format on

} // namespace

report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("Tqrlistanf");
    frame.title = QStringLiteral("Listagem de compras");
    frame.variant = pageframe::Variant::PurchaseDocuments;
    dataset::Table &compra = *dm.shopTable(QStringLiteral("tblcompra"));
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &compra);
    const double largura = l.page.bandWidth();

    // Five lines per document and a rule under the block.
    l.detail.height = 5 * alturaLinha + 1.5;
    for (const Campo &c : campos) {
        const double topo = 0.5 + c.linha * alturaLinha;
        if (c.legenda)
            l.detail.label({c.esquerdaLegenda, topo, c.larguraLegenda, 3.5}, QString::fromUtf8(c.legenda),
                           rotulo8);
        report::Element &e =
            l.detail.dataText(QString::fromLatin1(c.campo), {c.esquerdaValor, topo, c.larguraValor, 3.5},
                              valor8, c.alinhamento);
        e.elide = c.alinhamento == Align::Left; // a long name or key never runs into the next caption
    }
    l.detail.frame({0, l.detail.height - 0.5, largura, 0});

    report::Band resumo;
    resumo.height = 23.0;
    resumo.frame({0, 0.5, largura, 0});
    for (const Total &c : totais) {
        resumo.label({c.esquerda, c.topo, 42.0, 4.4}, QString::fromUtf8(c.legenda), negrito10, Align::Right);
        resumo.runtimeLabel(QString::fromLatin1(c.rotulo), {c.esquerda + 43.0, c.topo, 28.0, 4.4},
                            QStringLiteral("0,00"), negrito10, Align::Right);
    }
    l.summary = std::move(resumo);

    l.setCaption(QStringLiteral("data"), QStringLiteral("De ") + filtro.dti + QStringLiteral(" à ") +
                                             filtro.dtf + QStringLiteral("    Emitido em:"));
    const std::pair<const char *, const QString *> legendas[] = {
        {"produtos", &t.produtos}, {"icmsst", &t.icmsst},       {"ipi", &t.ipi},    {"frete", &t.frete},
        {"seguro", &t.seguro},     {"descontos", &t.descontos}, {"total", &t.total}};
    for (const auto &[rotulo, texto] : legendas)
        l.setCaption(QString::fromLatin1(rotulo), *texto);
    return l;
}

} // namespace compras
