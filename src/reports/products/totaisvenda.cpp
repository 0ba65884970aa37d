#include "totaisvenda.h"

#include "output/pageframe.h"

namespace totaisvenda {

using vendaprod::Linha;
using vendaprod::Totais;

namespace {

using report::Align;

// The three lines of the band, and the names of their value labels (a suffix per line).
struct LinhaResumo {
    const char *titulo;
    double topo;
    const char *sufixo;
    Linha Totais::*linha;
};
const LinhaResumo linhas[] = {
    {"VENDA NOMINAL", 1.6, "", &Totais::nominal},
    {"DEVOLUÇÕES", 7.9, "_dev", &Totais::devolucoes},
    {"LÍQUIDO", 14.3, "_liq", &Totais::saldo},
};

// The five columns: the caption, where it and its value label stand, the label's name.
struct ColunaResumo {
    const char *legenda;
    double esquerdaLegenda, esquerdaValor;
    const char *rotulo;
    QString Linha::*texto;
};
// clang-format off
const ColunaResumo colunas[] = {
    {"Bruto R$",     44.7,  67.5,  "vendas",    &Linha::bruto},
    {"Descontos R$", 91.8,  119.6, "descontos", &Linha::descontos},
    {"Líquido R$",   144.2, 167.5, "liquido",   &Linha::liquido},
    {"Custo R$",     191.8, 210.1, "custo",     &Linha::custo},
    {"Lucro R$",     234.9, 252.1, "lucro",     &Linha::lucro},
};
// clang-format on

QString rotulo(const ColunaResumo &c, const LinhaResumo &l) {
    return QString::fromLatin1(c.rotulo) + QString::fromLatin1(l.sufixo);
}

} // namespace

report::Band resumo(double largura) {
    const report::FontSpec negrito10 = pageframe::arial(10, true);
    const double altura = 4.4;
    report::Band b;
    b.height = 21.2;
    b.frame({0, 0, largura, 0}); // the rule along its top edge
    for (const LinhaResumo &l : linhas) {
        b.label({2.6, l.topo, 38.4, altura}, QString::fromUtf8(l.titulo), negrito10, Align::Right);
        for (const ColunaResumo &c : colunas) {
            // Each caption runs up to its value.
            b.label({c.esquerdaLegenda, l.topo, c.esquerdaValor - c.esquerdaLegenda - 0.5, altura},
                    QString::fromUtf8(c.legenda), negrito10, Align::Right);
            b.runtimeLabel(rotulo(c, l), {c.esquerdaValor, l.topo, 23.3, altura}, QStringLiteral("0,00"),
                           negrito10, Align::Right);
        }
    }
    return b;
}

void legendas(report::Layout &layout, const Totais &totais) {
    for (const LinhaResumo &l : linhas)
        for (const ColunaResumo &c : colunas)
            layout.setCaption(rotulo(c, l), totais.*(l.linha).*(c.texto));
}

} // namespace totaisvenda
