#include "windows1252.h"

#include <QChar>
#include <QSysInfo>

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {
// QString holds UTF-16 in the machine's byte order.
const char *utf16Name() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}
} // namespace

Windows1252::Windows1252() : cd_(iconv_open("WINDOWS-1252", utf16Name())) {
    if (cd_ == reinterpret_cast<void *>(iconv_t(-1)))
        throw std::runtime_error("Conversão para Windows-1252 indisponível");
}

Windows1252::~Windows1252() {
    iconv_close(iconv_t(cd_));
}

char *Windows1252::write(QStringView text, char *dst) {
    const char16_t *p = text.utf16(), *end = p + text.size();
    while (p < end) {
        const char16_t unit = *p;
        if (unit < 0x80) {
            // ASCII is the same in the code page and makes up nearly all of an export.
            *dst++ = char(unit);
            ++p;
        } else if (QChar::isSurrogate(unit)) {
            const char16_t *from = p++;
            if (QChar::isHighSurrogate(unit) && p < end && QChar::isLowSurrogate(*p))
                ++p;
            dst = convert(from, p, dst);
        } else {
            *dst++ = character(unit);
            ++p;
        }
    }
    return dst;
}

void Windows1252::append(QStringView text, QByteArray &out) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    out.resize(write(text, out.data() + start) - out.data());
}

char Windows1252::character(char16_t unit) {
    char &byte = known_[unit];
    if (byte == 0)
        convert(&unit, &unit + 1, &byte);
    return byte;
}

char *Windows1252::convert(const char16_t *from, const char16_t *to, char *dst) {
    char *in = reinterpret_cast<char *>(const_cast<char16_t *>(from));
    size_t inLeft = size_t(to - from) * 2;
    size_t dstLeft = size_t(to - from);
    while (inLeft > 0) {
        if (iconv(iconv_t(cd_), &in, &inLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            throw std::runtime_error("Falha na conversão para Windows-1252");
        // A character without a place in the code page (or a lone surrogate): "?" and go on.
        const char16_t *unit = reinterpret_cast<const char16_t *>(in);
        const size_t skip =
            QChar::isHighSurrogate(unit[0]) && inLeft >= 4 && QChar::isLowSurrogate(unit[1]) ? 4 : 2;
        *dst++ = '?';
        --dstLeft;
        in += skip;
        inLeft -= skip;
    }
    iconv(iconv_t(cd_), nullptr, nullptr, nullptr, nullptr); // back to the initial state
    return dst;
}
