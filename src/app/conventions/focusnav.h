#pragma once
// Moving the focus along the window's tab order, as Tab and Shift+Tab do: the key maps and the code
// fields send the focus to "the next control" without knowing the window's layout.

#include <functional>

class QAbstractButton;
class QWidget;

namespace conventions {

void focusNext(QWidget *from);
void focusPrevious(QWidget *from);

// Next actions, for code fields and key maps: focus a control, or click a button (runs the report).
std::function<void()> focusOn(QWidget *target);
std::function<void()> clickOn(QAbstractButton *button);

} // namespace conventions
