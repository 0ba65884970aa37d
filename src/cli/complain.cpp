/*
 * Escapes control characters in messages and writes each message as one line to standard error.
 */
#include "complain.h"

#include <cstdio>

QString printable(const QString &text) {
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0)) {
            r += c;
            continue;
        }
        switch (u) {
        case '\n':
            r += QLatin1String("\\n");
            break;
        case '\r':
            r += QLatin1String("\\r");
            break;
        case '\t':
            r += QLatin1String("\\t");
            break;
        default:
            // Any other control becomes \x plus two lower-case hex digits, so 0x85 prints as \x85.
            r += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        }
    }
    return r;
}

void complain(const QString &text) {
    std::fprintf(stderr, "%s\n", printable(text).toUtf8().constData());
}
