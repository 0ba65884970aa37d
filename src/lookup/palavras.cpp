/*
 * Turns the typed product search into a filter. padraoPalavras builds the word pattern, and
 * filtroPalavrasProduto applies it to each searched column and joins the columns with "any", after
 * the preset filter. caractereDigitado screens a key's text before it joins the search.
 */
#include "palavras.h"

namespace busca {

const QStringList &camposPalavrasProduto() {
    static const QStringList campos{
        QStringLiteral("descricao"), QStringLiteral("linha"), QStringLiteral("marca"),
        QStringLiteral("aplicacao"), QStringLiteral("ref"),   QStringLiteral("ref1"),
        QStringLiteral("ref2"),      QStringLiteral("ref3"),  QStringLiteral("ref4")};
    return campos;
}

QString padraoPalavras(const QString &texto) {
    QString p;
    for (const QChar c : texto) {
        if (c == QLatin1Char(' '))
            p += QLatin1String("* ");
        else if (c != QLatin1Char('*'))
            p += c;
    }
    // A trailing blank leaves "* " here; trimming keeps the "*", so "PNEU " gives "PNEU*" with no
    // second star.
    p = p.trimmed();
    if (p.isEmpty())
        return p;
    if (!p.endsWith(QLatin1Char('*')))
        p += QLatin1Char('*');
    return p;
}

dataset::Filter filtroPalavrasProduto(const QString &padrao, const dataset::Filter &filtroprod) {
    std::vector<dataset::Filter> colunas;
    for (const QString &campo : camposPalavrasProduto())
        colunas.push_back(dataset::Filter::words({campo}, padrao));
    dataset::Filter texto = dataset::Filter::any(std::move(colunas));
    if (filtroprod.isEmpty())
        return texto;
    return dataset::Filter::all({filtroprod, std::move(texto)});
}

QChar caractereDigitado(const QString &textoDaTecla, int maiorCodigo) {
    if (textoDaTecla.size() != 1)
        return {};
    const QChar c = textoDaTecla.at(0);
    // 127 (delete) is refused even when maiorCodigo is above it.
    if (c.unicode() < 32 || c.unicode() > maiorCodigo || c.unicode() == 127)
        return {};
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 'a' + 'A');
    return c;
}

} // namespace busca
