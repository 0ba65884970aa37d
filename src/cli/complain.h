#pragma once
// Messages of the command line on standard error, one line each. A message may repeat a value given on
// the command line: its control characters are shown escaped ("\x1b", "\n"), so that no value can move
// the cursor, recolour the terminal or forge a line of its own.

#include <QString>

// The text with every control character (C0, DEL, C1) written as an escape.
QString printable(const QString &text);

void complain(const QString &text);
