#pragma once
// The character case an edit forces on what is typed, and the keys shared by the lookup dialogs.

#include <QValidator>

class QLineEdit;

namespace lookup {

class CaseValidator : public QValidator {
public:
    enum class Case { Upper, Lower };
    CaseValidator(Case c, QObject *parent) : QValidator(parent), case_(c) {}
    State validate(QString &input, int &pos) const override;

private:
    Case case_;
};

// Forces the case on the edit's typed and pasted text.
void forceCase(QLineEdit *edit, CaseValidator::Case c);

} // namespace lookup
