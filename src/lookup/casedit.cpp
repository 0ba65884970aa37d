#include "casedit.h"

#include <QLineEdit>

namespace lookup {

QValidator::State CaseValidator::validate(QString &input, int &) const {
    // Changing the text here keeps the cursor where the user types.
    input = case_ == Case::Upper ? input.toUpper() : input.toLower();
    return Acceptable;
}

void forceCase(QLineEdit *edit, CaseValidator::Case c) {
    edit->setValidator(new CaseValidator(c, edit));
}

} // namespace lookup
