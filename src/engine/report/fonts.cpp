#include "fonts.h"

namespace report {

QFont toQFont(const FontSpec &spec) {
    QFont font;
    font.setFamilies({spec.family, spec.fallback});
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
