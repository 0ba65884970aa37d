/*
 * Shows a save-file dialog and remembers the last non-empty name chosen, offering it again the
 * next time. setSaveAnswer installs a function that receives that name and answers in place of the
 * window. The name and the answer both live in one function-local static.
 */
#include "savedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
struct SaveDialog {
    QString lastName;
    SaveAnswer answer;
};

SaveDialog &dialog() {
    static SaveDialog d;
    return d;
}

QString showDialog(const QString &lastName) {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setNameFilter(QStringLiteral("Arquivos CSV (*.CSV)"));
    dlg.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (!lastName.isEmpty())
        dlg.selectFile(lastName);
    // A cancel and an empty selection both give an empty string.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    // Only the first selected name is returned.
    return dlg.selectedFiles().constFirst();
}
} // namespace

void setSaveAnswer(SaveAnswer answer) {
    dialog().answer = std::move(answer);
}

QString selecionarArquivoSalvar() {
    SaveDialog &d = dialog();
    // When an answer is set, no window is shown at all.
    const QString chosen = d.answer ? d.answer(d.lastName) : showDialog(d.lastName);
    // A cancelled dialog keeps the name it had.
    if (!chosen.isEmpty())
        d.lastName = chosen;
    return chosen;
}
