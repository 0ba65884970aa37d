#pragma once
// The period filter: date edits typed as "dd/mm/yyyy", and the silent repair of the pair when any edit
// of the filter area is left.

#include <QLineEdit>
#include <QList>

class QToolButton;

namespace conventions {

// A masked edit "99/99/9999" whose blanks are spaces: an empty one shows "  /  /    " (text() gives
// "//"), which datavalida rejects.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
};

// The calendar button beside a date edit: it drops a month calendar under the edit, opened on the edit's
// date (today's when it holds none); the day clicked, or chosen with Enter, goes into the edit as
// "dd/mm/yyyy" and the edit takes the focus. Esc or a click elsewhere closes it and changes nothing.
QToolButton *calendarButton(QLineEdit *edit, const char *name, QWidget *parent);

// A start date that is not a valid date becomes primeirodiames(), an end date ultimodiames(). No message,
// and no check that the start precedes the end.
void repairPeriod(QLineEdit *start, QLineEdit *end);

// Repairs the pair whenever the focus leaves either date edit or one of the other edits that share their
// exit handler. Leaving the window itself (another window activated, a popup) is not leaving the edit.
void repairPeriodOnExit(QLineEdit *start, QLineEdit *end, const QList<QWidget *> &alsoOnExitOf = {});

} // namespace conventions
