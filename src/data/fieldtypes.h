#pragma once
// What the shop schema tells the data module's objects about their fields. Other programs write the
// shop database and may declare a date column TEXT, a boolean INTEGER or give a column no type at all:
// the objects read every shop field by the type the schema gives it, not by the file's declaration.

#include "engine/dataset/table.h"
#include "schema.h"

namespace fieldtypes {

// Every field of the table as the schema types it, and its key (the order its rows are read in).
void declaraTabela(dataset::Table &t, const schema::TableDef &def);
// The shop fields a report query returns under their own names (qrreceitas: cupom.* and six fields of
// cupom8), typed by the schema; nothing for an object that declares none.
void declaraConsulta(dataset::DataSet &q);

} // namespace fieldtypes
