#pragma once
// --periodo NOME of the batch mode: a ready-made period (base/dateranges.h) stands for its two dates, so
// a run with it writes exactly what --de and --ate with those dates write.

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

// The options with --periodo NOME replaced by --de and --ate of that period on `today`; the others as
// given. ArgumentError (status 2) for an unknown name, and for --periodo beside --de or --ate.
std::vector<std::pair<QString, QString>>
withPeriodDates(const std::vector<std::pair<QString, QString>> &options, QDate today);
