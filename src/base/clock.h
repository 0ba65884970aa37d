#pragma once
// The program's one source of "today". Tests and the batch mode fix the date here so that
// default periods (current month) are reproducible.

#include <QDateTime>

namespace appclock {

// The fixed date when one is set, otherwise the system's current date.
QDate today();

// Today's date with the time of day: the fixed time when one is set, otherwise the system's (the
// printed "Emitido em" of a listing, say).
QDateTime now();

// Fixes today's date; an invalid date returns to the system clock (the time too).
void setToday(QDate data);
// Fixes the date and the time of day; an invalid one returns to the system clock.
void setNow(const QDateTime &agora);
void resetToday();

} // namespace appclock
