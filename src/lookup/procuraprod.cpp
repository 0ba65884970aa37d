/*
 * Keeps tblprod in the chosen order and runs each search text against it: first as a prefix of the
 * order's field, then, failing that, as a word filter.
 */
#include "procuraprod.h"

#include "palavras.h"

#include "engine/dataset/table.h"

namespace {

QString campoDa(ProcuraProduto::Ordem o) {
    switch (o) {
    case ProcuraProduto::Referencia:
        return QStringLiteral("ref");
    case ProcuraProduto::Marca:
        return QStringLiteral("marca");
    case ProcuraProduto::Descricao:
        // Descricao, and any value outside the enum, falls through to "descricao".
        break;
    }
    return QStringLiteral("descricao");
}

} // namespace

void ProcuraProduto::filtroInicial() {
    tblprod_.setFilter(filtroprod);
    tblprod_.setFiltered(!filtroprod.isEmpty());
}

void ProcuraProduto::ativa(Ordem ordem) {
    ordem_ = ordem;
    tblprod_.close();
    tblprod_.setIndexName(campoDa(ordem_));
    filtroInicial();
    tblprod_.open();
    tblprod_.first();
}

void ProcuraProduto::ordena(Ordem ordem, const QString &texto) {
    ordem_ = ordem;
    // Unlike ativa, this leaves the table open, so the current filter stays unless procura
    // replaces it.
    tblprod_.setIndexName(campoDa(ordem_));
    procura(texto);
}

void ProcuraProduto::procura(const QString &texto) {
    if (texto.isEmpty()) {
        filtroInicial();
        return;
    }
    // The locate runs within whatever filter is active, so after a word filter a longer text is
    // first sought among the filtered products.
    if (tblprod_.locate(campoDa(ordem_), texto, {.caseInsensitive = false, .partialKey = true}))
        return;
    tblprod_.setFilter(busca::filtroPalavrasProduto(busca::padraoPalavras(texto), filtroprod));
    tblprod_.setFiltered(true);
}
