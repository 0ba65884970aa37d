#pragma once
// The keys of a window's filter edits. A window declares its own variant and installs it with one call;
// it writes no key handler of its own.

#include <QFlags>
#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace conventions {

// Up and Down: Normal moves Down to the next control and Up to the previous one; Inverted the reverse;
// None leaves them to the edit.
enum class Arrows { Normal, Inverted, None };

struct FilterKeys {
    enum class Esc { Close, FocusGrid, None };
    enum class EnterInEnd { Next, RunReport, FocusApply, None };
    enum SwallowKey { Enter = 0x1, EscKey = 0x2, DoubleQuote = 0x4, SingleQuote = 0x8 };
    Q_DECLARE_FLAGS(Swallow, SwallowKey)

    Esc esc = Esc::Close;      // in the filter edits
    Esc escInEnd = Esc::Close; // in the end date (Tfrmcomissao sends it to the grid)
    EnterInEnd enterInEnd = EnterInEnd::Next;
    Arrows arrows = Arrows::Normal;
    // Kept from the edit. Enter and Esc matter only where no action takes them: swallowed, they do not
    // reach the dialog (its default button, its Esc). Quotes are data everywhere; windows that swallowed
    // them still do.
    Swallow swallow = Swallow(Enter | EscKey);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(FilterKeys::Swallow)

// The controls the keys act on. Only those a variant names are needed.
struct FilterControls {
    QLineEdit *start = nullptr;       // edtdti
    QLineEdit *end = nullptr;         // edtdtf
    QList<QLineEdit *> others;        // other filter edits with the same keys
    QWidget *grid = nullptr;          // Esc: FocusGrid (while the grid is shown)
    QAbstractButton *apply = nullptr; // Enter in the end date: FocusApply, RunReport (clicks it)
    std::function<void()> back;       // Esc: Close ("ESC - Voltar"); by default closes the window
};

// Enter: next control (the end date as the variant says); arrows as the variant says; Esc as the
// variant says; the swallowed keys dropped.
void installFilterKeys(const FilterKeys &keys, const FilterControls &controls);

// "ESC - Voltar" of a control's window when the window gives none: close it (a report window is released).
std::function<void()> closeWindowOf(QWidget *control);

} // namespace conventions
