#pragma once
// A TrueType font as the listings' PDF embeds it: glyphs looked up straight from the font, widths in
// thousandths of the em, and at the end of the document the font file cut down to the glyphs the texts
// used (their ids kept, so a text's codes are its glyph ids), the widths array and the map back to the
// characters that lets a reader search and copy the texts.

#include <QByteArray>
#include <QList>
#include <QRawFont>
#include <QString>

#include <vector>

namespace report::pdf {

class EmbeddedFont {
public:
    // Reads the font's tables; isValid() is false for a font without TrueType outlines.
    explicit EmbeddedFont(const QRawFont &raw);

    bool isValid() const { return valid_; }
    // The font's name with no blanks ("LiberationSans-Bold").
    QByteArray postScriptName() const { return name_; }

    // The glyph of each character of the text; 0 where the font has none.
    QList<quint32> glyphs(const QString &text) const { return raw_.glyphIndexesForString(text); }
    // The advance of the glyphs together, in ems.
    double advance(const QList<quint32> &glyphs) const;
    // Marks the glyphs as drawn and remembers the characters they stand for.
    void use(const QList<quint32> &glyphs, const QString &text);

    // The font file with only the drawn glyphs (and the parts of composite ones), unhinted.
    QByteArray subset() const;
    // The /W array of the drawn glyphs.
    QByteArray widths() const;
    // The ToUnicode CMap of the drawn glyphs.
    QByteArray toUnicode() const;
    // The descriptor's figures, in thousandths of the em.
    struct Metrics {
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        int ascent = 0, descent = 0, capHeight = 0;
    };
    Metrics metrics() const;

private:
    QByteArray glyphData(quint32 glyph) const;
    void addComponents(quint32 glyph, std::vector<bool> &keep) const;

    QRawFont raw_;
    bool valid_ = false;
    QByteArray name_;
    QByteArray head_, hhea_, maxp_, loca_, glyf_, hmtx_, os2_, post_;
    int unitsPerEm_ = 1000;
    int glyphCount_ = 0;
    bool longOffsets_ = false;
    std::vector<quint16> advances_; // font units, per glyph
    std::vector<bool> used_;        // per glyph
    std::vector<QString> text_;     // per glyph: the characters it stood for first
};

} // namespace report::pdf
