#pragma once
// The ready-made periods of a date pair: F4 in either date edit, or the small button beside the pair,
// opens a menu of them (Hoje, Ontem, Esta semana... each with its letter). The one chosen fills both
// edits as "dd/mm/yyyy" and the focus goes where the window's Apply is one key away.

#include <QLineEdit>

#include <functional>

class QToolButton;

namespace conventions {

// No report window gives this key another meaning.
constexpr Qt::Key periodMenuKey = Qt::Key_F4;

// Makes the button (named `name`, for the window to place beside the pair; the keyboard skips it, F4
// reaches the menu) and gives both edits the key. `focusAfter` names the control that takes the focus
// once a period was chosen; when it gives none, the end date does. Leaving an edit for it repairs the
// pair as leaving it always does.
QToolButton *periodMenu(QLineEdit *start, QLineEdit *end, std::function<QWidget *()> focusAfter,
                        const char *name, QWidget *parent);

} // namespace conventions
