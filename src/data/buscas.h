#pragma once
// The lookups behind the code fields of the report windows: a code typed by the user positions the shared
// table object of the data module on its record. Each one clears the table's filter and re-reads it
// (a search dialog may have left it filtered to no record, another program may have added the record).
// Typed text reaches SQL only as a bound value or as a value compared in memory.

#include "engine/dataset/query.h"
#include "engine/dataset/table.h"

#include <QString>

// On dm's tblcli: by codigo when the text is a whole number; otherwise, or when no client has that
// code, by cnpj equal to the text as typed (a tax number matches with or without punctuation only
// as the shop stored it). True when found.
bool buscaclientecodigo(const QString &texto);
// On dm's tblfunc, in key order, by codigo. A text that is not a whole number finds nobody.
bool buscafuncionariocodigo(const QString &texto);
// On dm's tblgrupos, in key order, by the codigo "0" + text as a number (an empty text seeks 0).
bool buscagrupocodigo(const QString &texto);
// On dm's tblprod: the text as a reference (index "ref"), then as a bar code (index "barra"); the
// table stays in the order of the index last used.
bool buscaprodutoref(const QString &texto);
// The nome of the employee with that code, through dm's qrubusca; empty when there is none, the name
// is null or the code is empty or not a whole number.
QString nomefuncionario(const QString &codigo);

// The same on given objects (tests, and any table object over the same shop table).
bool buscaclientecodigo(dataset::Table &tblcli, const QString &texto);
bool buscafuncionariocodigo(dataset::Table &tblfunc, const QString &texto);
bool buscagrupocodigo(dataset::Table &tblgrupos, const QString &texto);
bool buscaprodutoref(dataset::Table &tblprod, const QString &texto);
QString nomefuncionario(dataset::Query &qrubusca, const QString &codigo);
