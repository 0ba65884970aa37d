#pragma once
// Text to Windows-1252, the code page of the shops' spreadsheets, through glibc iconv. A character
// the code page lacks becomes "?"; no byte-order mark is ever written.

#include <QByteArray>
#include <QStringView>

#include <array>

class Windows1252 {
public:
    Windows1252(); // throws std::runtime_error when the C library lacks the conversion
    ~Windows1252();
    Windows1252(const Windows1252 &) = delete;
    Windows1252 &operator=(const Windows1252 &) = delete;

    // Writes the converted text at dst, which has room for text.size() bytes (one byte per UTF-16
    // unit at most: a surrogate pair becomes a single "?"); returns the end of what was written.
    char *write(QStringView text, char *dst);
    // Appends the converted text to out.
    void append(QStringView text, QByteArray &out);

private:
    char character(char16_t unit);
    char *convert(const char16_t *from, const char16_t *to, char *dst);

    void *cd_; // iconv_t
    // The byte iconv gave for each character of the basic plane met so far (0: not met yet). The
    // code page is stateless, so a character always converts the same way; asking iconv once per
    // character instead of once per value keeps accented texts as cheap as plain ones.
    std::array<char, 0x10000> known_{};
};
