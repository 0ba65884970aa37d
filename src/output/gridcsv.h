#pragma once
// The grid export's file format, shared by exportagrid and the batch mode: a title line, then one
// line per record of the grid's data set from its first record to its last, in its current order
// and filter. Every value (titles, then each column's field display text) is followed by ";",
// every line by CR LF; nothing is quoted; Windows-1252 without a byte-order mark. Every column is
// written, hidden ones too, in the order the grid shows them; a column bound to a field the data
// set does not have gives an empty value. The data set is left on its last record.

#include "engine/grid/gridcolumn.h"

#include <QIODevice>
#include <QString>

#include <vector>

class DataGrid;

// Throw std::runtime_error (a UTF-8 message carrying the device's own) when the output fails.
void writeCsv(const std::vector<GridColumn> &columns, dataset::DataSet *ds, QIODevice &out);
void writeGridCsv(const DataGrid &grid, QIODevice &out);
// Creates the file, or empties it when it exists.
void writeGridCsvFile(const DataGrid &grid, const QString &fileName);
