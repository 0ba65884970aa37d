/*
 * Maps a curve class to its colour and describes the Pareto chart of dbgridabc: bars of
 * vendas_valor labelled by descricao over the rows as shown, and a line on
 * vendas_percentual_acumulado.
 */
#include "ufrmabcgrafico.h"

namespace abc {

// Any other character, including the null QChar the grid passes for an empty class, falls to
// black.
QColor corDaClasse(QChar classe) {
    switch (classe.unicode()) {
    case u'A':
        return QColor(0x00, 0x80, 0x00);
    case u'B':
        return QColor(0x00, 0x00, 0xFF);
    case u'C':
        return QColor(0x80, 0x00, 0x00);
    default:
        return QColor(Qt::black);
    }
}

chart::Spec grafico(DataGrid *dbgridabc) {
    // The 80 and 95 marks take the A and B colours, so each threshold line matches the class it
    // closes.
    chart::Pareto curva{QStringLiteral("curva"),
                        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                        QStringLiteral("Curva %1"),
                        corDaClasse,
                        QStringLiteral("vendas_percentual_acumulado"),
                        QStringLiteral("% acumulado"),
                        QStringLiteral("Venda acumulada %"),
                        {{80, corDaClasse(u'A')}, {95, corDaClasse(u'B')}}};
    return {QStringLiteral("graficoabc"),
            dbgridabc,
            QStringLiteral("Curva ABC: vendas e percentual acumulado na ordem da curva"),
            {QStringLiteral("produto"), QStringLiteral("produtos")},
            {QStringLiteral("descricao")},
            {QStringLiteral("vendas_valor")},
            chart::Rows::AsShown,
            0,
            std::move(curva)};
}

} // namespace abc
