/*
 * Opens the employee, group and product searches on the data module's shop tables. Each tells
 * whether a record was chosen by looking at the table after the dialog closes, not at the dialog's
 * result. registerOtherSearches hands these functions to the code fields.
 */
#include "outrasbuscas.h"

#include "buscafunc.h"
#include "buscagrupo.h"
#include "buscaprod.h"

#include "app/conventions/codefield.h"
#include "data/udm.h"

#include <QApplication>

namespace {

dataset::Table &tabela(const char *objeto) {
    dataset::Table *t = dm->shopTable(QString::fromLatin1(objeto));
    Q_ASSERT(t);
    return *t;
}

// The choice: a current record with a code.
bool escolhido(dataset::Table &t) {
    // An inactive table, an empty one or a blank codigo counts as no choice; a cancel's codigo < 0
    // filter leaves the table empty.
    return t.isActive() && !t.isEmpty() && !t.fieldByName(QStringLiteral("codigo")).asString().isEmpty();
}

template <class Dialogo, class... Tabelas> bool mostra(dataset::Table &escolha, Tabelas &...tabelas) {
    auto *d = new Dialogo(tabelas..., QApplication::activeWindow());
    d->exec(); // released on close
    return escolhido(escolha);
}

} // namespace

bool pesquisafuncionario() {
    dataset::Table &t = tabela("tblfunc");
    return mostra<Tfrmbuscafunc>(t, t);
}

bool pesquisagrupo() {
    dataset::Table &t = tabela("tblgrupos");
    return mostra<Tfrmbuscagrupo>(t, t);
}

bool pesquisaproduto() {
    dataset::Table &t = tabela("tblprod");
    // The product dialog also takes tblsimilar for its similar products, while tblprod is both its
    // first table and the answer.
    return mostra<Tfrmbuscaprod>(t, t, tabela("tblsimilar"));
}

void registerOtherSearches() {
    using conventions::CodeKind;
    conventions::setSearchDialog(CodeKind::Employee, [] { return pesquisafuncionario(); });
    conventions::setSearchDialog(CodeKind::Group, [] { return pesquisagrupo(); });
    conventions::setSearchDialog(CodeKind::Product, [] { return pesquisaproduto(); });
}
