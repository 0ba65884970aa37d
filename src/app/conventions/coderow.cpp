/*
 * Builds a code row's three controls and puts them under captions through conventions::labelled.
 * bind then attaches a CodeField to the code edit and connects the "..." button to that field's
 * search.
 */
#include "app/conventions/coderow.h"

#include "app/conventions/controls.h"

#include <QLineEdit>
#include <QToolButton>

namespace conventions {

CodeRow::CodeRow(QWidget *parent, Names names, int codeWidth, int nameWidth)
    : code(lineEdit(names.code, parent, codeWidth)),
      search(toolButton(names.search, QStringLiteral("..."), parent)),
      name(names.name ? shownEdit(names.name, parent, nameWidth) : nullptr), parent_(parent) {}

QWidget *CodeRow::labelled(const QString &caption) const {
    QList<QWidget *> controls{code, search};
    if (name)
        controls << name;
    return conventions::labelled(caption, controls, parent_);
}

QWidget *CodeRow::labelledCode(const QString &caption) const {
    return conventions::labelled(caption, {code, search}, parent_);
}

QWidget *CodeRow::labelledName(const QString &caption) const {
    return conventions::labelled(caption, {name}, parent_);
}

CodeField *CodeRow::bind(CodeFieldSpec spec, QLineEdit *shownIn) {
    // The CodeField is parented to the code edit, so it is deleted with it. A non-null shownIn
    // takes the place of the row's own name edit.
    auto *field = new CodeField(code, shownIn ? shownIn : name, std::move(spec));
    QObject::connect(search, &QToolButton::clicked, field, &CodeField::search);
    return field;
}

} // namespace conventions
