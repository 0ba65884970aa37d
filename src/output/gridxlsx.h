#pragma once
// The grid export as an Excel workbook, beside the CSV (gridcsv.h): one sheet named after the window's
// title (or, in a window of several grids, after what tells the grid apart: its tab or its accessible
// name), the column titles in a bold, frozen first row with an autofilter, then one row per
// record of the grid's data set from its first record to its last, in its current order and filter.
// The columns are those the grid shows, in its order and widths; hidden ones are left out.
//
// A cell holds the value its text is shown from, typed: a number shown by a display rule (money,
// three or five decimals; a null one the rule shows as 0,00 too) or a calculated number text is the
// number as shown (read back with valortexto, so a sum in the spreadsheet gives the window's total),
// formatted with the decimals shown and thousands separated, and so is a calculated field declared a
// number even without decimals; other numbers as stored; dates, times and date-times as such
// ("dd/mm/yyyy", "hh:mm:ss"); booleans and texts as texts, so codes keep their leading zeros; an
// empty text is an empty cell. Numbers are written in the C locale whatever the environment's. Rows past what
// a sheet holds continue on sheets "<name> 2", "<name> 3"... Memory stays bounded whatever the row count. The
// data set is left on its last record.

#include "engine/grid/gridcolumn.h"

#include <QString>

#include <vector>

class DataGrid;

// The data rows one sheet holds below its title row.
inline constexpr int XlsxRowsPerSheet = 1048575;

// A valid sheet name made of a window title: without the characters a sheet name forbids
// ([ ] : * ? / \), runs of blanks, nor an apostrophe at either end, cut at a word within 31 characters
// (a single longer word where it must); "Planilha" when nothing is left.
// `suffix` (" 2") is kept whole at the end.
QString xlsxSheetName(const QString &title, const QString &suffix = QString());

// Writes the workbook to fileName through a temporary file beside it that replaces it only once
// complete (runfiles.h): a failure leaves no half file and an existing file as it was. Returns the number of
// sheets written. Throws std::runtime_error (a UTF-8 message naming the file) when it cannot be written.
// Columns of width 0 or less take the sheet's default width.
int writeXlsx(const std::vector<GridColumn> &columns, dataset::DataSet *ds, const QString &sheetName,
              const QString &fileName, int rowsPerSheet = XlsxRowsPerSheet);
// The grid's columns as shown (a column of no width of its own takes the grid's default width), the
// sheet named after the grid's window title (or the grid's name when the window has no title); in a
// window of several grids, after the grid's tab or accessible name where it has one, names that still
// meet numbered in the window's order.
int writeGridXlsxFile(const DataGrid &grid, const QString &fileName);
