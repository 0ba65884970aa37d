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
    // The listings' Latin texts need no shaping: glyphs are looked up straight, which costs a long listing's
    // PDF a fifth of its time less, and widths are the plain advances the layouts were designed with.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace report
