#pragma once
// The export of a grid to a file the user chooses (the windows' "Exportar CSV" buttons): the
// semicolon-separated text of gridcsv.h or the workbook of gridxlsx.h, as the type chosen says.

#include "app/dialogs/savedialog.h"

#include <QString>

class DataGrid;

// The name typed with the extension of the type chosen, unless it already ends in it (any letter case).
QString exportFileName(const QString &typed, FileType type);

// Asks for a name and type, writes the file and tells the user where it went. A cancelled dialog
// ends silently; a file that cannot be written shows the error box and no success message.
void exportagrid(DataGrid &grid);
