#pragma once
// The ready-made periods a manager picks instead of typing two dates: the date edits' menu and the batch
// mode's --periodo both take them from here. Today is an argument, so each range is a plain function of
// the date it is asked on.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace dateranges {

enum class Preset {
    Today,
    Yesterday,
    ThisWeek,
    LastWeek,
    ThisMonth,
    LastMonth,
    Last30Days,
    ThisYear,
    LastYear
};

struct Range {
    QDate first, last;
    bool operator==(const Range &) const = default;
};

// The first and last day of a preset on `today`. Weeks, months and years are whole, as the windows'
// default month is (first to last day), so a listing of "this week" is titled with the whole week. A week
// runs from Sunday to Saturday, as Brazilian calendars print it (segunda-feira is the week's second day).
// The last 30 days end today and include it.
Range rangeOf(Preset preset, QDate today);

struct Named {
    Preset preset;
    const char *batchName; // --periodo NAME
    const char *caption;   // the menu item, with its accelerator (UTF-8)
};
// Every preset, in the menu's order.
extern const std::array<Named, 9> presets;

// The preset of a batch name ("mes-passado"), or none.
std::optional<Preset> presetNamed(const QString &batchName);
// The batch names, in the menu's order.
QStringList batchNames();

} // namespace dateranges
