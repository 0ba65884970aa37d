/*
 * Rewrites the batch mode's option list so that --periodo NOME becomes the pair --de and --ate of
 * that ready-made period on the given day, leaving every other option in its place and order.
 * Before anything is rewritten, it throws ArgumentError when --periodo stands beside --de or
 * --ate, or when the name is unknown.
 */
#include "periodoption.h"

#include "arguments.h"

#include "base/dateranges.h"

#include <algorithm>
#include <optional>

std::vector<std::pair<QString, QString>>
withPeriodDates(const std::vector<std::pair<QString, QString>> &options, QDate today) {
    // Finds the first option with exactly that name; any later option of the same name is not
    // looked at.
    const auto named = [&](const char *name) {
        return std::find_if(options.begin(), options.end(),
                            [name](const auto &o) { return o.first == QLatin1String(name); });
    };
    const auto periodo = named("periodo");
    if (periodo == options.end())
        return options;
    if (named("de") != options.end() || named("ate") != options.end())
        throw ArgumentError("A opção --periodo já dá as duas datas: não use --de nem --ate com ela.");
    const std::optional<dateranges::Preset> preset = dateranges::presetNamed(periodo->second);
    if (!preset)
        throw ArgumentError(QStringLiteral("Período desconhecido: --periodo \"%1\". Use um destes: %2.")
                                .arg(periodo->second, dateranges::batchNames().join(QStringLiteral(", ")))
                                .toStdString());
    const dateranges::Range r = dateranges::rangeOf(*preset, today);
    std::vector<std::pair<QString, QString>> out;
    for (const auto &o : options) {
        // The comparison is by address, so only the element found as --periodo is replaced and all
        // other options are copied as they are.
        if (&o != &*periodo) {
            out.push_back(o);
            continue;
        }
        // Both dates take the place where --periodo stood, written day/month/four-digit year as
        // the --de and --ate options expect.
        out.emplace_back(QStringLiteral("de"), r.first.toString(QStringLiteral("dd/MM/yyyy")));
        out.emplace_back(QStringLiteral("ate"), r.last.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return out;
}
