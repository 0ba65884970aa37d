/*
 * Exports a grid to a file. A name and type come from the save dialog, the final extension and
 * format are decided from what was typed, the CSV or XLSX writer runs, and the user is told the
 * outcome. Failures raised by either writer end in an error box.
 */
#include "exportagrid.h"

#include "dialogs/errorbox.h"
#include "dialogs/savedialog.h"
#include "dialogs/ualerta.h"
#include "gridcsv.h"
#include "gridxlsx.h"

#include <QDir>
#include <QLocale>

#include <exception>

// For example, "relatorio.XLSX" chosen as CSV is written as XLSX, while "relatorio" keeps the type
// chosen.
FileType exportFileType(const QString &typed, FileType type) {
    for (FileType t : {FileType::Csv, FileType::Xlsx})
        if (typed.endsWith(extensionOf(t), Qt::CaseInsensitive))
            return t;
    return type;
}

QString exportFileName(const QString &typed, FileType type) {
    const QString ext = extensionOf(exportFileType(typed, type));
    return typed.endsWith(ext, Qt::CaseInsensitive) ? typed : typed + ext;
}

void exportagrid(DataGrid &grid, FileType proposed) {
    // The program's own files (logo, layouts, local.db) are found relative to the working
    // directory, whatever the dialog does to it.
    const QString workingDir = QDir::currentPath();
    const SaveChoice chosen = selecionarArquivoSalvar(proposed);
    QDir::setCurrent(workingDir);
    if (chosen.name.isEmpty())
        return;
    // The name and the type below both come from exportFileType on the same input, so the
    // extension added always matches the writer used.
    const QString fileName = exportFileName(chosen.name, chosen.type);
    QString message = QStringLiteral("Os dados foram exportados para ") + fileName;
    try {
        if (exportFileType(chosen.name, chosen.type) == FileType::Xlsx) {
            const int sheets = writeGridXlsxFile(grid, fileName);
            // The sheet count is mentioned only when the rows spill past one sheet, with the
            // per-sheet limit shown in Brazilian digit grouping.
            if (sheets > 1)
                message += QStringLiteral(", em %1 planilhas (cada planilha comporta %2 linhas)")
                               .arg(sheets)
                               .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(XlsxRowsPerSheet));
        } else {
            writeGridCsvFile(grid, fileName);
        }
    } catch (const std::exception &e) {
        mostraerro(QString::fromUtf8(e.what()));
        return;
    }
    alerta(message, 0);
}
