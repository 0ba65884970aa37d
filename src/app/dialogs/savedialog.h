#pragma once
// The program's one file-save dialog (dmacbr's Selecionar_arquivo_salvar): it remembers the name
// chosen last and offers it again. Tests answer it without a window through setSaveAnswer.

#include <QString>

#include <functional>

// Shows the dialog (initial folder: the desktop; filter "Arquivos CSV (*.CSV)"; no overwrite
// question, no extension added). The chosen name, or empty when cancelled.
QString selecionarArquivoSalvar();

// Replaces the dialog (an empty function restores it); the answer receives the name chosen last.
using SaveAnswer = std::function<QString(const QString &lastName)>;
void setSaveAnswer(SaveAnswer answer);
