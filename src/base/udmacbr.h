#pragma once
// The validator module: the GTIN check the login uses to recognise an employee badge.

#include <QString>

// True when the text is a GTIN-8, -12, -13 or -14 whose last digit is the GS1 check digit of the
// others. The characters ".", "/" and "-" are ignored; any other character that is not a digit fails.
bool validagtin(const QString &texto);
