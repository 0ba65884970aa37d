/*
 * Keeps one shared record of the last file choice and the last image name, and sends each request
 * either to a Qt save dialog or to the installed answer. A file request offers the last name with
 * the proposed type. Only a non-empty result replaces the record, so a cancel keeps the earlier
 * choice. The image request uses the same answer but keeps its own last name.
 */
#include "savedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// The CSV entry as it always read; the dialog lists the types in this order.
const QString CsvFilter = QStringLiteral("Arquivos CSV (*.CSV)");
const QString XlsxFilter = QStringLiteral("Planilha do Excel (*.xlsx)");
const QString PngFilter = QStringLiteral("Imagem PNG (*.png)");

// last holds the file choice and lastImage the image name; answer, when set, stands in for both
// dialogs.
struct SaveDialog {
    SaveChoice last;
    QString lastImage;
    SaveAnswer answer;
};

SaveDialog &dialog() {
    static SaveDialog d;
    return d;
}

QString showImageDialog(const QString &last) {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters({PngFilter});
    dlg.setDirectory(saveDialogFolder());
    if (!last.isEmpty())
        dlg.selectFile(last);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

// A cancelled or empty selection gives no name but keeps the offered type, so callers recognise a
// cancel by the empty name alone.
SaveChoice showDialog(const SaveChoice &last) {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setNameFilters({CsvFilter, XlsxFilter});
    dlg.selectNameFilter(last.type == FileType::Xlsx ? XlsxFilter : CsvFilter);
    dlg.setDirectory(saveDialogFolder());
    if (!last.name.isEmpty())
        dlg.selectFile(last.name);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {QString(), last.type};
    // The type follows the filter selected in the dialog, not the typed extension: a name ending
    // in .xlsx under the CSV filter is still CSV.
    return {dlg.selectedFiles().constFirst(),
            dlg.selectedNameFilter() == XlsxFilter ? FileType::Xlsx : FileType::Csv};
}
} // namespace

QString extensionOf(FileType type) {
    return type == FileType::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
}

QString saveDialogFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

void setSaveAnswer(SaveAnswer answer) {
    dialog().answer = std::move(answer);
}

SaveChoice selecionarArquivoSalvar() {
    // Proposes the type chosen last; before any choice, that is the SaveChoice default, CSV.
    return selecionarArquivoSalvar(dialog().last.type);
}

SaveChoice selecionarArquivoSalvar(FileType proposed) {
    SaveDialog &d = dialog();
    const SaveChoice offered{d.last.name, proposed};
    const SaveChoice chosen = d.answer ? d.answer(offered) : showDialog(offered);
    // A cancelled dialog keeps the choice it had.
    if (!chosen.name.isEmpty())
        d.last = chosen;
    return chosen;
}

QString selecionarImagemSalvar() {
    SaveDialog &d = dialog();
    const QString chosen =
        d.answer ? d.answer({d.lastImage, d.last.type}).name : showImageDialog(d.lastImage);
    if (!chosen.isEmpty())
        d.lastImage = chosen;
    return chosen;
}
