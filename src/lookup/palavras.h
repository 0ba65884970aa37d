#pragma once
// The product search text turned into a word search: the pattern of words and the filter over the
// searched columns. Whatever the user types stays a value of the filter, never part of its structure.

#include "engine/dataset/filter.h"

#include <QString>
#include <QStringList>

namespace busca {

// The columns the product word search looks in, each on its own (all words in one column).
const QStringList &camposPalavrasProduto();

// Blanks become "* ", "*" typed is dropped, the ends are trimmed and the last word ends in "*":
// "PNEU ARO 13" gives "PNEU* ARO* 13*". An empty or blank text gives "".
QString padraoPalavras(const QString &texto);

// True in a product whose one searched column holds every word of the pattern; joined after the
// preset filter when there is one.
dataset::Filter filtroPalavrasProduto(const QString &padrao, const dataset::Filter &filtroprod);

// The character a key types into a search text, a to z in upper case; a null QChar when the key
// types nothing or a character above `maiorCodigo`.
QChar caractereDigitado(const QString &textoDaTecla, int maiorCodigo);

} // namespace busca
