#pragma once
// The batch mode: a report window opened by its menu letter without being shown, its controls set
// from the command line, its Apply run, and its grids, totals and listings written to a folder.

#include <QStringList>

// args: everything after "lote". Exit status: 0 done, 2 bad arguments (or no window for the letter),
// 3 configuration or database error, 4 login refused. Needs a QApplication.
int comandoLote(const QStringList &args);
