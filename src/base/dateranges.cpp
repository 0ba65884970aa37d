/*
 * Keeps each preset's batch name and menu caption in one table, and turns a preset and a given
 * today into the first and last day of its range. rangeOf works every range out from three dates:
 * the month's first day, the week's Sunday and the year's first day. presetNamed and batchNames
 * both walk the table in its order.
 */
#include "dateranges.h"

namespace dateranges {

// The table's order is the menu's order, and its nine entries cover every preset.
const std::array<Named, 9> presets{{
    {Preset::Today, "hoje", "&Hoje"},
    {Preset::Yesterday, "ontem", "&Ontem"},
    {Preset::ThisWeek, "semana", "Esta &semana"},
    {Preset::LastWeek, "semana-passada", "Semana &passada"},
    {Preset::ThisMonth, "mes", "&Este mês"},
    {Preset::LastMonth, "mes-passado", "&Mês passado"},
    {Preset::Last30Days, "30-dias", "Últimos &30 dias"},
    {Preset::ThisYear, "ano", "Este &ano"},
    {Preset::LastYear, "ano-passado", "A&no passado"},
}};

Range rangeOf(Preset preset, QDate today) {
    const QDate monthStart(today.year(), today.month(), 1);
    // dayOfWeek: Monday 1 ... Sunday 7; the week starts on the Sunday on or before today.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const QDate yearStart(today.year(), 1, 1);
    switch (preset) {
    case Preset::Today:
        return {today, today};
    case Preset::Yesterday:
        return {today.addDays(-1), today.addDays(-1)};
    case Preset::ThisWeek:
        return {sunday, sunday.addDays(6)};
    case Preset::LastWeek:
        return {sunday.addDays(-7), sunday.addDays(-1)};
    case Preset::ThisMonth:
        // The first of next month less one day is the last day whatever the month's length, 28 or
        // 29 for February.
        return {monthStart, monthStart.addMonths(1).addDays(-1)};
    case Preset::LastMonth:
        return {monthStart.addMonths(-1), monthStart.addDays(-1)};
    case Preset::Last30Days:
        // Going back 29 days gives 30 days in all, because today counts.
        return {today.addDays(-29), today};
    case Preset::ThisYear:
        return {yearStart, yearStart.addYears(1).addDays(-1)};
    case Preset::LastYear:
        return {yearStart.addYears(-1), yearStart.addDays(-1)};
    }
    // Reached only for a value outside the enum; both dates are null.
    return {};
}

// The name must match exactly, case included.
std::optional<Preset> presetNamed(const QString &batchName) {
    for (const Named &n : presets)
        if (batchName == QLatin1String(n.batchName))
            return n.preset;
    return std::nullopt;
}

QStringList batchNames() {
    QStringList names;
    for (const Named &n : presets)
        names << QString::fromLatin1(n.batchName);
    return names;
}

} // namespace dateranges
