/*
 * Strips the separators, checks the length, then compares the GS1 check digit computed from the
 * other digits with the last digit.
 */
#include "udmacbr.h"

bool validagtin(const QString &texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'.' || c == u'/' || c == u'-')
            continue;
        if (c < u'0' || c > u'9')
            return false;
        digitos.append(c);
    }
    const auto n = digitos.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return false;
    // GS1: from the digit left of the check digit leftwards, weights 3, 1, 3, 1...
    int soma = 0;
    for (qsizetype i = n - 2, peso = 3; i >= 0; --i, peso = 4 - peso)
        soma += (digitos[i].unicode() - u'0') * peso;
    // A sum of 57 gives (10 - 7) % 10 = 3; a sum of 60 gives 0, not 10.
    return (10 - soma % 10) % 10 == digitos[n - 1].unicode() - u'0';
}
