#pragma once
// Text to Windows-1252, the code page of the shops' spreadsheets, through the code page's own table
// (the same bytes on every platform, no C library converter). A character the code page lacks becomes
// "?"; no byte-order mark is ever written.

#include <QByteArray>
#include <QStringView>

class Windows1252 {
public:
    // Writes the converted text at dst, which has room for text.size() bytes (one byte per UTF-16
    // unit at most: a surrogate pair becomes a single "?"); returns the end of what was written.
    char *write(QStringView text, char *dst) const;
    // Appends the converted text to out.
    void append(QStringView text, QByteArray &out) const;
};
