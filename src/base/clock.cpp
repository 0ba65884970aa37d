#include "base/clock.h"

#include <atomic>

namespace appclock {

namespace {
// Julian day of the fixed date; the null date's day number means "not fixed".
// Atomic because batch work may read the clock off the interface thread.
constexpr qint64 semData = QDate().toJulianDay();
std::atomic<qint64> fixada{semData};
} // namespace

QDate today() {
    const qint64 jd = fixada.load(std::memory_order_relaxed);
    return jd == semData ? QDate::currentDate() : QDate::fromJulianDay(jd);
}

void setToday(QDate data) {
    fixada.store(data.isValid() ? data.toJulianDay() : semData, std::memory_order_relaxed);
}

void resetToday() {
    fixada.store(semData, std::memory_order_relaxed);
}

} // namespace appclock
