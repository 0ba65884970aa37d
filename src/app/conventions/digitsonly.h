#pragma once
// Digit-only fields (seller, branch, quantity of days): only the digits 0 to 9 and Tab are typed; every
// other character, Backspace included, is dropped after the field's key actions ran. Keys that type
// nothing (Delete, the arrows, Home, End) still work, so Delete erases where Backspace does not. The
// field selects its whole text when it takes the focus, by key or by mouse, so typing replaces it.

class QLineEdit;

namespace conventions {

enum class Backspace { Swallowed, Allowed }; // Allowed: the group code field

void installDigitsOnly(QLineEdit *edit, Backspace backspace = Backspace::Swallowed);

} // namespace conventions
