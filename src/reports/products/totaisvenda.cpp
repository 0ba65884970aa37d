#include "totaisvenda.h"

namespace totaisvenda {

pageframe::Summary resumo(const vendaprod::Totais &totais) {
    pageframe::Summary s{21.2, 0, {}};
    // A line: its name, then five captions each running up to its value; the value labels are named by
    // the column and a suffix per line.
    auto linha = [&s](const QString &nome, double topo, const QString &sufixo, const vendaprod::Linha &l) {
        s.totals.push_back({nome, 2.6, 38.4, topo});
        auto coluna = [&](const QString &legenda, double esquerda, double valor, const QString &rotulo,
                          const QString &texto) {
            s.totals.push_back(
                {legenda, esquerda, valor - esquerda - 0.5, topo, rotulo + sufixo, valor, 23.3, texto});
        };
        coluna(QStringLiteral("Bruto R$"), 44.7, 67.5, QStringLiteral("vendas"), l.bruto);
        coluna(QStringLiteral("Descontos R$"), 91.8, 119.6, QStringLiteral("descontos"), l.descontos);
        coluna(QStringLiteral("Líquido R$"), 144.2, 167.5, QStringLiteral("liquido"), l.liquido);
        coluna(QStringLiteral("Custo R$"), 191.8, 210.1, QStringLiteral("custo"), l.custo);
        coluna(QStringLiteral("Lucro R$"), 234.9, 252.1, QStringLiteral("lucro"), l.lucro);
    };
    linha(QStringLiteral("VENDA NOMINAL"), 1.6, QString(), totais.nominal);
    linha(QStringLiteral("DEVOLUÇÕES"), 7.9, QStringLiteral("_dev"), totais.devolucoes);
    linha(QStringLiteral("LÍQUIDO"), 14.3, QStringLiteral("_liq"), totais.saldo);
    return s;
}

} // namespace totaisvenda
