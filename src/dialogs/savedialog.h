#pragma once
// The program's one file-save dialog (dmacbr's Selecionar_arquivo_salvar): it remembers the name and
// the file type chosen last and offers them again. Tests answer it without a window through
// setSaveAnswer.

#include <QString>

#include <functional>
#include <type_traits>

// The file types the grid export writes.
enum class FileType { Csv, Xlsx };

// The extension of a type (".csv", ".xlsx").
QString extensionOf(FileType type);

struct SaveChoice {
    QString name; // as typed, without an extension added; empty when cancelled
    FileType type = FileType::Csv;
};

// Shows the dialog: initial folder the desktop (the home folder when there is none); the types
// "Arquivos CSV (*.CSV)" and "Planilha do Excel (*.xlsx)"; no overwrite question, no extension added.
// The first time it offers CSV and no name.
SaveChoice selecionarArquivoSalvar();
// The same, offering the type `proposed` (a button named CSV proposes CSV) with the name chosen last.
SaveChoice selecionarArquivoSalvar(FileType proposed);

// The same dialog for an image (a chart): the one type "Imagem PNG (*.png)", the name chosen last offered
// again. Tests answer it through setSaveAnswer too (the answer's type is ignored). Empty when cancelled.
QString selecionarImagemSalvar();

// The folder the dialog opens in.
QString saveDialogFolder();

// Replaces the dialog; an empty answer ({}) restores it. The answer receives the last choice and
// gives a name (the type stays the last one chosen) or a whole choice.
class SaveAnswer {
public:
    using Answer = std::function<SaveChoice(const SaveChoice &last)>;

    SaveAnswer() = default;
    template <typename F>
    requires std::is_invocable_r_v<QString, F, const QString &> SaveAnswer(F name)
        : answer_([name = std::move(name)](const SaveChoice &last) mutable {
              return SaveChoice{name(last.name), last.type};
          }) {}
    template <typename F>
    requires std::is_invocable_r_v<SaveChoice, F, const SaveChoice &> SaveAnswer(F choice)
        : answer_(std::move(choice)) {}

    explicit operator bool() const { return bool(answer_); }
    SaveChoice operator()(const SaveChoice &last) const { return answer_(last); }

private:
    Answer answer_;
};
void setSaveAnswer(SaveAnswer answer);
