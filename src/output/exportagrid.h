#pragma once
// The export of a grid to a file the user chooses (the windows' "Exportar CSV" buttons): the
// semicolon-separated text of gridcsv.h or the workbook of gridxlsx.h, as the type chosen says.

#include "dialogs/savedialog.h"

#include <QString>

class DataGrid;

// The type a name decides: one ending in ".csv" or ".xlsx" (any letter case) is of that type, whatever
// type the dialog had; any other name takes the type chosen.
FileType exportFileType(const QString &typed, FileType type);
// The name typed with the extension of that type, unless it already ends in it: never "x.csv.xlsx".
QString exportFileName(const QString &typed, FileType type);

// Asks for a name and type, the dialog offering `proposed` (the buttons are named CSV), writes the file and
// tells the user where it went. A cancelled dialog ends silently; a file that cannot be written shows the
// error box and no success message.
void exportagrid(DataGrid &grid, FileType proposed = FileType::Csv);
