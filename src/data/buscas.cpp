/*
 * Positions the data module's shared tables on a record from the text typed in a code field. Each
 * function without a table argument resolves the shop table by its object name through dm and
 * calls the overload that takes the table, so tests can pass their own objects. Numbers are read
 * by inteiro, which trims blanks and accepts only whole base-10 numbers.
 */
#include "buscas.h"

#include "udm.h"

#include <optional>

namespace {

// The text as a whole number (blanks around it allowed), or nothing.
std::optional<qlonglong> inteiro(const QString &texto) {
    bool ok = false;
    // Decimals, letters or a value out of range make it fail: " 12 " gives 12, while "12a" and
    // "1.5" give nothing.
    const qlonglong n = texto.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// Unfiltered and re-read, as every lookup starts.
void reabre(dataset::Table &t) {
    // The filter is cleared before the reopen, so the reopened table holds every record.
    t.setFiltered(false);
    t.close();
    t.open();
}

dataset::Table &tabela(const char *objeto) {
    dataset::Table *t = dm->shopTable(QString::fromLatin1(objeto));
    Q_ASSERT(t);
    return *t;
}

} // namespace

bool buscaclientecodigo(dataset::Table &tblcli, const QString &texto) {
    reabre(tblcli);
    // The code is tried first: "123" seeks codigo 123 and, when no client has it, cnpj "123";
    // "12.345" is no whole number and goes straight to cnpj.
    if (const auto codigo = inteiro(texto); codigo && tblcli.locate(QStringLiteral("codigo"), *codigo))
        return true;
    return tblcli.locate(QStringLiteral("cnpj"), texto);
}

bool buscafuncionariocodigo(dataset::Table &tblfunc, const QString &texto) {
    reabre(tblfunc);
    tblfunc.setIndexFieldNames(QStringLiteral("codigo"));
    const auto codigo = inteiro(texto);
    return codigo && tblfunc.findKey({*codigo});
}

bool buscagrupocodigo(dataset::Table &tblgrupos, const QString &texto) {
    reabre(tblgrupos);
    tblgrupos.setIndexFieldNames(QStringLiteral("codigo"));
    // The "0" in front makes an empty text seek the code 0; a sign after it makes it no number.
    const auto codigo = inteiro(QLatin1Char('0') + texto);
    return codigo && tblgrupos.findKey({*codigo});
}

bool buscaprodutoref(dataset::Table &tblprod, const QString &texto) {
    reabre(tblprod);
    tblprod.setIndexName(QStringLiteral("ref"));
    if (tblprod.findKey({texto}))
        return true;
    // After a miss by reference the index switches to barra, and it stays there even when the bar
    // code misses too.
    tblprod.setIndexName(QStringLiteral("barra"));
    return tblprod.findKey({texto});
}

QString nomefuncionario(dataset::Query &qrubusca, const QString &codigo) {
    const auto numero = inteiro(codigo);
    if (!numero)
        return QString();
    qrubusca.close();
    qrubusca.setSql("select nome from funcion where codigo=?", {*numero});
    qrubusca.open();
    if (qrubusca.isEmpty())
        return QString();
    // The result is read from the first row; the query is left open.
    qrubusca.first();
    return qrubusca.fieldByName(QStringLiteral("nome")).asString();
}

bool buscaclientecodigo(const QString &texto) {
    return buscaclientecodigo(tabela("tblcli"), texto);
}
bool buscafuncionariocodigo(const QString &texto) {
    return buscafuncionariocodigo(tabela("tblfunc"), texto);
}
bool buscagrupocodigo(const QString &texto) {
    return buscagrupocodigo(tabela("tblgrupos"), texto);
}
bool buscaprodutoref(const QString &texto) {
    return buscaprodutoref(tabela("tblprod"), texto);
}
QString nomefuncionario(const QString &codigo) {
    return nomefuncionario(dm->qrubusca(), codigo);
}
