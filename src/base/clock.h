#pragma once
// The program's one source of "today". Tests and the batch mode fix the date here so that
// default periods (current month) are reproducible.

#include <QDate>

namespace appclock {

// The fixed date when one is set, otherwise the system's current date.
QDate today();

// Fixes today's date; an invalid date returns to the system clock.
void setToday(QDate data);
void resetToday();

} // namespace appclock
