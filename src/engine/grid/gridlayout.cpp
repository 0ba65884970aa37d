/*
 * Writes a grid's column list as indented JSON tagged with a format name and version, reads such a
 * file back under strict checks, and lays a saved list over the grid's current columns. Reading is
 * all or nothing: one malformed column rejects the whole file, so a caller gets every saved column
 * or none. merge then pairs saved columns with current ones by field name, as the header
 * describes.
 */
#include "gridlayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gridlayout {

namespace {
// Marks the file as ours: a layout written by another program under the same name is ignored.
const QString Format = QStringLiteral("relatorios-grid-layout");
constexpr int Version = 1;
// Widths above this many pixels make the file rejected.
constexpr int MaxWidth = 20000;
} // namespace

QByteArray toJson(const std::vector<GridColumn> &columns) {
    QJsonArray list;
    for (const auto &c : columns)
        list.append(QJsonObject{{QStringLiteral("field"), c.field},
                                {QStringLiteral("title"), c.title},
                                {QStringLiteral("width"), c.width},
                                {QStringLiteral("visible"), c.visible}});
    const QJsonObject root{{QStringLiteral("format"), Format},
                           {QStringLiteral("version"), Version},
                           {QStringLiteral("columns"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<GridColumn>> fromJson(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Bytes that do not parse, or parse to an array or scalar, give nothing.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != Format ||
        root.value(QStringLiteral("version")).toInt() != Version ||
        !root.value(QStringLiteral("columns")).isArray())
        return std::nullopt;
    std::vector<GridColumn> out;
    for (const QJsonValue &v : root.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject o = v.toObject();
        const QJsonValue field = o.value(QStringLiteral("field")), title = o.value(QStringLiteral("title")),
                         width = o.value(QStringLiteral("width")),
                         visible = o.value(QStringLiteral("visible"));
        // The field must be a non-empty string; the width only has to be a JSON number here, and
        // its range is checked next.
        if (!field.isString() || field.toString().isEmpty() || !title.isString() || !width.isDouble() ||
            !visible.isBool())
            return std::nullopt;
        const double w = width.toDouble();
        // Short-circuiting means int(w) only sees values already in range. For example, 120.5
        // fails because int(120.5) is 120, and -1 or 25000 fail on range.
        if (w < 0 || w > MaxWidth || w != double(int(w)))
            return std::nullopt;
        out.push_back({field.toString(), title.toString(), int(w), visible.toBool()});
    }
    return out;
}

std::vector<GridColumn> merge(const std::vector<GridColumn> &saved, const std::vector<GridColumn> &current) {
    if (current.empty())
        return saved;
    // Marks current columns already claimed, so each current column is matched by at most one
    // saved column. Example: saved [b, A] and current [a, c] give A's settings under field "a",
    // drop b, then append c.
    std::vector<bool> taken(current.size(), false);
    std::vector<GridColumn> out;
    for (const auto &s : saved) {
        for (size_t i = 0; i < current.size(); ++i) {
            if (!taken[i] && current[i].field.compare(s.field, Qt::CaseInsensitive) == 0) {
                taken[i] = true;
                out.push_back(s);
                // The field name comes from the current column, so it keeps the data set's letter
                // case.
                out.back().field = current[i].field;
                break;
            }
        }
    }
    for (size_t i = 0; i < current.size(); ++i)
        if (!taken[i])
            out.push_back(current[i]);
    return out;
}

} // namespace gridlayout
