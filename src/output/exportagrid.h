#pragma once
// The export of a grid to a semicolon-separated file the user chooses (the windows' "Exportar CSV"
// buttons). The format is gridcsv.h's.

class DataGrid;

// Asks for a name, writes <name>.csv and tells the user where it went. A cancelled dialog ends
// silently; a file that cannot be written shows the error box and no success message.
void exportagrid(DataGrid &grid);
