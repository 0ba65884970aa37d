#include "base/clock.h"

#include <atomic>

namespace appclock {

namespace {
// Julian day of the fixed date; the null date's day number means "not fixed".
// Atomic because batch work may read the clock off the interface thread.
constexpr qint64 semData = QDate().toJulianDay();
std::atomic<qint64> fixada{semData};
// Milliseconds since midnight of the fixed time; -1 when the time is not fixed.
std::atomic<int> hora{-1};
} // namespace

QDate today() {
    const qint64 jd = fixada.load(std::memory_order_relaxed);
    return jd == semData ? QDate::currentDate() : QDate::fromJulianDay(jd);
}

QDateTime now() {
    const int ms = hora.load(std::memory_order_relaxed);
    return QDateTime(today(), ms < 0 ? QTime::currentTime() : QTime::fromMSecsSinceStartOfDay(ms));
}

void setToday(QDate data) {
    fixada.store(data.isValid() ? data.toJulianDay() : semData, std::memory_order_relaxed);
    if (!data.isValid())
        hora.store(-1, std::memory_order_relaxed);
}

void setNow(const QDateTime &agora) {
    setToday(agora.date());
    hora.store(agora.isValid() ? agora.time().msecsSinceStartOfDay() : -1, std::memory_order_relaxed);
}

void resetToday() {
    fixada.store(semData, std::memory_order_relaxed);
    hora.store(-1, std::memory_order_relaxed);
}

} // namespace appclock
