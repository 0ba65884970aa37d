#pragma once
// Filling a scratch table of local.db: empty it with its own statement, reopen it, then one row per
// key (found: edited; not found: appended), and finally position it for the grid. The rows posted
// stay in memory and reach the disk in one transaction (see dataset::Table).

#include "engine/dataset/query.h"
#include "engine/dataset/table.h"

#include <functional>
#include <vector>

namespace scratch {

// The statement that empties a local table, as the reports have always run it; empty when unknown.
// comissao and movcomis share one text that empties both.
QString comandoEsvazia(const QString &tabela);

// Runs the emptying statement of the first table through qrul, then closes and reopens every table given.
void esvazia(dataset::Query &qrul, const std::vector<dataset::Table *> &tabelas);

class Preenchimento {
public:
    // Orders the (open, emptied) table by the key fields, for the key search of grava.
    Preenchimento(dataset::Table &tabela, QStringList chave);

    // Finds the row of the key: edits it when found, else appends one with the key fields set; then
    // `campos` sets the other fields (novo tells which case) and the row is posted.
    using Campos = std::function<void(dataset::DataSet &tabela, bool novo)>;
    void grava(const std::vector<QVariant> &chave, const Campos &campos);

    // Selects the index the report shows ("" for the natural order) and moves to the first row.
    void posiciona(const QString &indice);

    dataset::Table &tabela() const { return tabela_; }

private:
    dataset::Table &tabela_;
    QStringList chave_;
};

} // namespace scratch
