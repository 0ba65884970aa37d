#pragma once
// A window's grid read as the user sees it. The grid shows the rows changed in this turn at the next
// one, so each reader lets the pending events run first.

#include "engine/grid/datagrid.h"

#include <QCoreApplication>
#include <QStringList>

// The texts of a column, top to bottom, as shown.
inline QStringList colunaDaGrade(const DataGrid *g, int coluna) {
    QCoreApplication::processEvents();
    QStringList textos;
    for (int linha = 0; linha < g->model()->rowCount(); ++linha)
        textos << g->model()->index(linha, coluna).data().toString();
    return textos;
}

// The rows, top to bottom: the cells' texts, trimmed, joined by "|".
inline QStringList linhasDaGrade(const DataGrid *g) {
    QCoreApplication::processEvents();
    QStringList linhas;
    for (int linha = 0; linha < g->model()->rowCount(); ++linha) {
        QStringList celulas;
        for (int coluna = 0; coluna < g->model()->columnCount(); ++coluna)
            celulas << g->model()->index(linha, coluna).data().toString().trimmed();
        linhas << celulas.join(u'|');
    }
    return linhas;
}
