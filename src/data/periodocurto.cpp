#include "periodocurto.h"

#include "engine/sql/connection.h"

#include <QString>

#include <algorithm>
#include <string>

bool periodoCurto(sql::Connection &c, const char *tabela, const char *coluna, const QDate &inicio,
                  const QDate &fim) {
    if (c.dialect() != sql::Dialect::SQLite || !inicio.isValid() || !fim.isValid())
        return false;
    // Each bound alone is a step into the date index.
    const std::string t(tabela), d(coluna);
    auto cur =
        c.query("SELECT (SELECT min(" + d + ") FROM " + t + "), (SELECT max(" + d + ") FROM " + t + ")");
    if (!cur->next() || cur->isNull(0) || cur->isNull(1))
        return false;
    auto data = [&](int coluna) {
        return QDate::fromString(QString::fromUtf8(cur->textValue(coluna).substr(0, 10)), Qt::ISODate);
    };
    const QDate primeira = data(0), ultima = data(1);
    if (!primeira.isValid() || !ultima.isValid())
        return false;
    const qint64 dias = primeira.daysTo(ultima) + 1;
    const qint64 cobertos = std::max(inicio, primeira).daysTo(std::min(fim, ultima)) + 1;
    // Measured on two years of receipts and of cash movements: the range and its sort cost less up to about
    // a sixth of the days.
    return cobertos * 8 <= dias;
}
