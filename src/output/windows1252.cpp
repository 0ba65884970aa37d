#include "windows1252.h"

#include <QChar>

namespace {

// Bytes 0x80 to 0x9F: the characters the code page puts there instead of the C1 controls; 0 where it
// has none (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr char16_t Upper[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char fromTable(char16_t unit) {
    // Latin-1's printable upper half is the same in the code page; its C1 controls are not there.
    if (unit >= 0xA0 && unit <= 0xFF)
        return char(unit);
    for (int i = 0; i < 32; ++i)
        if (Upper[i] == unit && unit != 0)
            return char(0x80 + i);
    return '?';
}

} // namespace

char *Windows1252::write(QStringView text, char *dst) const {
    const char16_t *p = text.utf16(), *end = p + text.size();
    while (p < end) {
        const char16_t unit = *p++;
        if (unit < 0x80) {
            // ASCII is the same in the code page and makes up nearly all of an export.
            *dst++ = char(unit);
        } else if (QChar::isSurrogate(unit)) {
            // Nothing outside the basic plane is in the code page: a pair, or a lone half, is one "?".
            if (QChar::isHighSurrogate(unit) && p < end && QChar::isLowSurrogate(*p))
                ++p;
            *dst++ = '?';
        } else {
            *dst++ = fromTable(unit);
        }
    }
    return dst;
}

void Windows1252::append(QStringView text, QByteArray &out) const {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    out.resize(write(text, out.data() + start) - out.data());
}
