#pragma once
// A code filter as the windows show it: the code edit, its "..." search button and the name edit, under
// one caption (or the code's and the name's own). The window lays the row out where its filters are made
// and binds it where its keys are bound, so the CodeField's keys come after the filter keys as before.

#include "codefield.h"

#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

namespace conventions {

class CodeRow {
public:
    // The object names of the three controls; a null `name` makes no name edit (the window shows the
    // name in an edit of its own).
    struct Names {
        const char *code, *search, *name;
    };
    CodeRow() = default;
    CodeRow(QWidget *parent, Names names, int codeWidth, int nameWidth);

    QLineEdit *code = nullptr;
    QToolButton *search = nullptr;
    QLineEdit *name = nullptr;

    // The caption over the code, the "..." and the name, as one widget.
    QWidget *labelled(const QString &caption) const;
    // The caption over the code and the "..."; the name under its own (when the row has one).
    QWidget *labelledCode(const QString &caption) const;
    QWidget *labelledName(const QString &caption) const;

    // The code looked up and searched (CodeField), the "..." button opening the search; `shownIn` is the
    // edit the name goes to when the row has none.
    CodeField *bind(CodeFieldSpec spec, QLineEdit *shownIn = nullptr);

private:
    QWidget *parent_ = nullptr;
};

} // namespace conventions
