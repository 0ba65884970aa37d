#include "fonts.h"

namespace report {

QString drawnFamily(const QString &family) {
    static const std::pair<QString, QString> map[] = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    const QString key = family.trimmed().toLower();
    for (const auto &[design, drawn] : map)
        if (key == design)
            return drawn;
    return family;
}

QFont toQFont(const FontSpec &spec) {
    QFont font(drawnFamily(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    // Positions are designed in millimetres: no hinting, so widths do not depend on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace report
