#pragma once
// The batch mode's `--NOME VALOR`: a window control set by name, taking the value exactly as given or
// refusing it (ArgumentError, exit status 2), so that no report runs on a value the control altered.

#include <QString>

#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

// A value given to an edit, kept to check that it is still there when the report runs.
struct GivenText {
    QString option; // as typed on the command line, "--de"
    QLineEdit *edit;
    QString value;
};

// Sets `window`'s control `name` from `option`: an edit as if the value were typed into it (its key
// rules, length and mask apply; a date edit takes only a valid DD/MM/AAAA date) and then left; a radio
// group by the caption of an item; a combo box by an item's text. Refuses a value the control would not
// take exactly. Returns the edit set (null for other controls).
QLineEdit *setControl(QWidget &window, const QString &option, const QString &name, const QString &value);

// Refuses the run when an edit no longer holds what was given to it (a later leaving handler changed it).
void checkKept(const std::vector<GivenText> &given);
