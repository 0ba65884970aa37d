#include "exportagrid.h"

#include "app/dialogs/errorbox.h"
#include "app/dialogs/ualerta.h"
#include "gridcsv.h"
#include "app/dialogs/savedialog.h"

#include <QDir>

#include <exception>

void exportagrid(DataGrid &grid) {
    // The program's own files (logo, layouts, local.db) are found relative to the working
    // directory, whatever the dialog does to it.
    const QString workingDir = QDir::currentPath();
    const QString chosen = selecionarArquivoSalvar();
    QDir::setCurrent(workingDir);
    if (chosen.isEmpty())
        return;
    // Always appended, even to a name that already ends in ".csv".
    const QString fileName = chosen + QStringLiteral(".csv");
    try {
        writeGridCsvFile(grid, fileName);
    } catch (const std::exception &e) {
        mostraerro(QString::fromUtf8(e.what()));
        return;
    }
    alerta(QStringLiteral("Os dados foram exportados para ") + fileName, 0);
}
