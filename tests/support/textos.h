#pragma once
// The texts the tests compare with: a value as a money or quantity field shows it, and the rows of a
// data set as a grid shows them.

#include "engine/dataset/dataset.h"

#include <QString>
#include <QStringList>

// A value as a field of width 14 shows it: aligned to the right with blanks.
inline QString blank14(const QString &texto) {
    return QString(14 - texto.size(), u' ') + texto;
}

// The rows of a set from its first: the named fields' display texts, trimmed, joined by the separator.
// The set is left on its first row.
inline QStringList linhasDe(dataset::DataSet &ds, const QStringList &campos, QChar separador = u'|') {
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList textos;
        for (const QString &campo : campos)
            textos << ds.fieldByName(campo).displayText().trimmed();
        linhas << textos.join(separador);
    }
    ds.first();
    return linhas;
}
