/*
 * Reopens the receipt table and its three detail tables, then positions the first on a receipt
 * number given as text.
 */
#include "receita.h"

#include "data/udm.h"

namespace receitas {

bool posicionaReceita(Tdm &dm, const QString &numero) {
    dataset::Table *const tabelas[] = {
        dm.shopTable(QStringLiteral("tblcupom")), dm.shopTable(QStringLiteral("tblcupom1")),
        dm.shopTable(QStringLiteral("tblcupom2")), dm.shopTable(QStringLiteral("tblcupom3"))};
    for (dataset::Table *t : tabelas)
        t->close();
    for (dataset::Table *t : tabelas)
        t->open();
    bool ok = false;
    // Blanks around the number are dropped; text that is not an integer returns false with no
    // locate.
    const qlonglong n = numero.trimmed().toLongLong(&ok);
    return ok && tabelas[0]->locate(QStringLiteral("numero"), n);
}

} // namespace receitas
