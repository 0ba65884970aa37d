/*
 * Reads a TrueType font's tables once, records which glyphs the document's texts draw and the
 * characters they first stood for, and afterwards rebuilds a smaller font file, the PDF widths
 * array and the ToUnicode map from that record. isValid() tells whether the constructor got as far
 * as sizing advances_, used_ and text_, which every later loop indexes by glyph id. use() only
 * ever adds glyphs to used_; subset(), widths() and toUnicode() read used_ when they run, so a
 * glyph used after that call is missing from their output. Glyph ids are never renumbered: a
 * dropped glyph becomes a zero-length entry in loca.
 */
#include "pdffont.h"

#include <algorithm>
#include <array>

namespace report::pdf {

namespace {

// TrueType tables are big-endian; a read past a table's end gives 0, so a damaged font gives a poor
// subset rather than a crash.
quint16 u16(const QByteArray &t, qsizetype at) {
    // The bounds test covers both bytes, so a value that straddles the table's end also reads as
    // 0.
    return at >= 0 && at + 2 <= t.size() ? quint16((uchar(t[at]) << 8) | uchar(t[at + 1])) : 0;
}
qint16 s16(const QByteArray &t, qsizetype at) {
    return qint16(u16(t, at));
}
quint32 u32(const QByteArray &t, qsizetype at) {
    return (quint32(u16(t, at)) << 16) | u16(t, at + 2);
}

void put16(QByteArray &t, qsizetype at, quint16 v) {
    t[at] = char(v >> 8);
    t[at + 1] = char(v);
}
void put32(QByteArray &t, qsizetype at, quint32 v) {
    put16(t, at, quint16(v >> 16));
    put16(t, at + 2, quint16(v));
}
void append32(QByteArray &t, quint32 v) {
    t.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// The sum of the table's big-endian words, the last one padded with zeros.
quint32 checksum(const QByteArray &t) {
    // Unsigned overflow wraps modulo 2^32. For the 6 bytes 00 01 00 02 00 03 the words are
    // 0x00010002 and 0x00030000.
    quint32 sum = 0;
    for (qsizetype at = 0; at < t.size(); at += 4) {
        quint32 word = 0;
        for (qsizetype k = at; k < at + 4; ++k)
            word = (word << 8) | (k < t.size() ? uchar(t[k]) : 0u);
        sum += word;
    }
    return sum;
}

int thousandths(int units, int unitsPerEm) {
    // Rounded to the nearest unit: 1854 font units at 2048 per em gives 905.27, which becomes 905.
    return int(std::lround(units * 1000.0 / unitsPerEm));
}

void appendHex16(QByteArray &out, quint16 v) {
    static const char digits[] = "0123456789ABCDEF";
    out.append(digits[v >> 12])
        .append(digits[(v >> 8) & 15])
        .append(digits[(v >> 4) & 15])
        .append(digits[v & 15]);
}

// Composite glyph flags.
constexpr quint16 ArgsAreWords = 0x0001, HasScale = 0x0008, MoreComponents = 0x0020, HasXYScale = 0x0040,
                  HasTwoByTwo = 0x0080, HasInstructions = 0x0100;

// Calls f(offset of the flags, component glyph) for each part of a composite glyph; returns where the
// parts end.
template <class F> qsizetype forEachComponent(const QByteArray &glyph, F f) {
    // Parts begin after the 10-byte glyph header (contour count and bounding box). Each part has
    // flags and a glyph id (4 bytes), two arguments of 1 or 2 bytes each, then 0, 1, 2 or 4 scale
    // values of 2 bytes. With ArgsAreWords and HasScale set, a part is 4 + 4 + 2 = 10 bytes.
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = u16(glyph, at);
        f(at, u16(glyph, at + 2));
        at += 4 + ((flags & ArgsAreWords) ? 4 : 2);
        if (flags & HasScale)
            at += 2;
        else if (flags & HasXYScale)
            at += 4;
        else if (flags & HasTwoByTwo)
            at += 8;
        // Stopping at the data's end ends the loop on a damaged glyph, and the end returned never
        // passes the glyph's size.
        if (!(flags & MoreComponents) || at >= glyph.size())
            return std::min(at, glyph.size());
    }
}

// The glyph without its hinting instructions: readers of PDF draw the outlines unhinted, and the
// instructions are a good part of a hinted font's size.
QByteArray withoutInstructions(const QByteArray &glyph) {
    if (glyph.size() < 10)
        return glyph;
    if (const qint16 contours = s16(glyph, 0); contours >= 0) {
        // With 3 contours the end points take bytes 10 to 15, so the length is read at 16; a
        // length of 20 puts end at 38.
        const qsizetype at = 10 + 2 * qsizetype(contours); // the instructions' length, then them
        const qsizetype end = at + 2 + u16(glyph, at);
        if (end > glyph.size())
            return glyph;
        // The length becomes 0 and the flags and coordinates after the old instructions follow it
        // directly.
        return glyph.left(at) + QByteArray(2, '\0') + glyph.mid(end);
    }
    QByteArray out = glyph;
    // Every part loses its instructions flag, and the cut at the last part's end drops the
    // instructions that follow the parts.
    const qsizetype end = forEachComponent(glyph, [&](qsizetype flagsAt, quint16) {
        put16(out, flagsAt, u16(out, flagsAt) & ~HasInstructions);
    });
    out.truncate(end);
    return out;
}

} // namespace

EmbeddedFont::EmbeddedFont(const QRawFont &raw) : raw_(raw) {
    if (!raw.isValid())
        return;
    head_ = raw.fontTable("head");
    hhea_ = raw.fontTable("hhea");
    maxp_ = raw.fontTable("maxp");
    loca_ = raw.fontTable("loca");
    glyf_ = raw.fontTable("glyf");
    hmtx_ = raw.fontTable("hmtx");
    os2_ = raw.fontTable("OS/2");
    post_ = raw.fontTable("post");
    // head must reach indexToLocFormat at 50, hhea numberOfHMetrics at 34 and maxp numGlyphs at 4;
    // a font without a glyf table stops here with valid_ false.
    if (head_.size() < 54 || hhea_.size() < 36 || maxp_.size() < 6 || glyf_.isEmpty())
        return;
    unitsPerEm_ = u16(head_, 18);
    longOffsets_ = s16(head_, 50) == 1;
    glyphCount_ = u16(maxp_, 4);
    const int metrics = u16(hhea_, 34);
    // loca holds one entry more than there are glyphs, of 4 or 2 bytes each.
    if (unitsPerEm_ == 0 || glyphCount_ == 0 || metrics == 0 || hmtx_.size() < metrics * 4 ||
        loca_.size() < (glyphCount_ + 1) * (longOffsets_ ? 4 : 2))
        return;
    advances_.resize(size_t(glyphCount_));
    // Glyphs past the last full metric share its advance: with 3 metrics, glyph 7 reads offset 4 *
    // 2.
    for (int g = 0; g < glyphCount_; ++g)
        advances_[size_t(g)] = u16(hmtx_, 4 * std::min(g, metrics - 1));
    used_.assign(size_t(glyphCount_), false);
    used_[0] = true; // .notdef: every font file has it
    text_.resize(size_t(glyphCount_));
    QString name = raw.familyName();
    if (const QString style = raw.styleName(); !style.isEmpty() && style != QLatin1String("Regular"))
        name += QLatin1Char('-') + style;
    // Only ASCII letters, digits and hyphens are kept, because the name is written as a PDF name.
    for (const QChar c : name)
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-'))
            name_.append(char(c.unicode()));
    valid_ = true;
}

double EmbeddedFont::advance(const QList<quint32> &glyphs) const {
    qint64 units = 0;
    // Ids outside the font add nothing. Two glyphs of 1139 units at 2048 per em give 2278 / 2048 =
    // 1.112 em.
    for (const quint32 g : glyphs)
        if (g < quint32(glyphCount_))
            units += advances_[g];
    return double(units) / unitsPerEm_;
}

void EmbeddedFont::use(const QList<quint32> &glyphs, const QString &text) {
    const auto fresh = [&](quint32 g) { return g < quint32(glyphCount_) && !used_[g]; };
    // When every glyph is already marked, the text is not decoded into code points.
    if (std::none_of(glyphs.begin(), glyphs.end(), fresh))
        return;
    // One glyph a character (a code point: a surrogate pair is one glyph).
    const QList<uint> points = text.toUcs4();
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
        const quint32 g = glyphs[k];
        if (!fresh(g))
            continue;
        used_[g] = true;
        // When the counts differ, the glyphs are marked as drawn but keep no text, so toUnicode()
        // leaves them out.
        if (points.size() == glyphs.size()) {
            const char32_t point = points[k];
            // Only a glyph's first use reaches this line, so later texts never change its
            // character.
            text_[g] = QString::fromUcs4(&point, 1);
        }
    }
}

QByteArray EmbeddedFont::glyphData(quint32 glyph) const {
    if (glyph >= quint32(glyphCount_))
        return {};
    // Short loca offsets are stored halved, hence the doubling.
    const qsizetype start = longOffsets_ ? u32(loca_, 4 * glyph) : 2 * qsizetype(u16(loca_, 2 * glyph));
    const qsizetype end =
        longOffsets_ ? u32(loca_, 4 * (glyph + 1)) : 2 * qsizetype(u16(loca_, 2 * (glyph + 1)));
    // An empty range is a glyph with no outline, and it yields an empty array, as an inconsistent
    // range does.
    if (end <= start || end > glyf_.size())
        return {};
    return glyf_.mid(start, end - start);
}

// A composite glyph is drawn from other glyphs: they stay in the subset too.
void EmbeddedFont::addComponents(quint32 glyph, std::vector<bool> &keep) const {
    const QByteArray data = glyphData(glyph);
    // Only composites, which have a negative contour count, have parts.
    if (data.size() < 10 || s16(data, 0) >= 0)
        return;
    forEachComponent(data, [&](qsizetype, quint16 component) {
        // Marking a part before recursing visits each glyph once, so a part that refers back to a
        // kept glyph ends the recursion.
        if (component < glyphCount_ && !keep[component]) {
            keep[component] = true;
            addComponents(component, keep);
        }
    });
}

QByteArray EmbeddedFont::subset() const {
    std::vector<bool> keep = used_;
    for (int g = 0; g < glyphCount_; ++g)
        if (used_[size_t(g)])
            addComponents(quint32(g), keep);

    // The glyphs not drawn stay as empty entries: ids do not change.
    QByteArray glyf, loca;
    loca.reserve((glyphCount_ + 1) * 4);
    for (int g = 0; g < glyphCount_; ++g) {
        // Each entry is where that glyph starts; a dropped glyph's next entry is the same offset,
        // which makes its length zero.
        append32(loca, quint32(glyf.size()));
        if (keep[size_t(g)]) {
            glyf += withoutInstructions(glyphData(quint32(g)));
            // Each kept glyph is padded to a multiple of 4 bytes, so 37 bytes of glyf get 3 zeros
            // and every offset stays aligned.
            glyf.append((4 - glyf.size() % 4) % 4, '\0');
        }
    }
    append32(loca, quint32(glyf.size()));
    QByteArray head = head_;
    put32(head, 8, 0);  // checkSumAdjustment, set below
    put16(head, 50, 1); // long offsets in loca
    QByteArray hmtx = hmtx_;
    const int metrics = u16(hhea_, 34);
    // Dropped glyphs keep their place in hmtx with advance and side bearing zeroed; those past
    // numberOfHMetrics have only a 2-byte side bearing.
    for (int g = 0; g < glyphCount_; ++g)
        if (!keep[size_t(g)]) {
            if (g < metrics)
                put32(hmtx, 4 * g, 0);
            else if (4 * metrics + 2 * (g - metrics) + 2 <= hmtx.size())
                put16(hmtx, 4 * metrics + 2 * (g - metrics), 0);
        }
    // No glyph names: version 3 of post.
    QByteArray post = post_.left(32);
    // A post table shorter than its 32-byte header is left out rather than written short.
    if (post.size() == 32)
        put32(post, 0, 0x00030000);
    else
        post.clear();

    // Tables in the order of their tags, as the directory lists them; without the hinting programs (fpgm,
    // prep, cvt), as the glyphs are without their instructions.
    const std::array<std::pair<const char *, const QByteArray *>, 8> tables{{
        {"OS/2", &os2_},
        {"glyf", &glyf},
        {"head", &head},
        {"hhea", &hhea_},
        {"hmtx", &hmtx},
        {"loca", &loca},
        {"maxp", &maxp_},
        {"post", &post},
    }};
    quint16 count = 0;
    for (const auto &t : tables)
        count += t.second->isEmpty() ? 0 : 1;
    // The directory's search fields: with 8 tables, power is 8 and log is 3, giving searchRange
    // 128 and rangeShift 0; with 7 tables they are 4, 2, 64 and 48.
    quint16 power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    append32(font, 0x00010000);
    font.append(char(count >> 8)).append(char(count));
    font.append(char((power * 16) >> 8)).append(char(power * 16));
    font.append(char(log >> 8)).append(char(log));
    font.append(char((count * 16 - power * 16) >> 8)).append(char(count * 16 - power * 16));
    // Table data starts after the 12-byte header and 16 bytes per directory entry; each table's
    // slot is rounded up to 4 bytes, matching the padding of the append loop.
    qsizetype offset = 12 + 16 * count, headAt = -1;
    for (const auto &[tag, data] : tables) {
        if (data->isEmpty())
            continue;
        font.append(tag, 4);
        append32(font, checksum(*data));
        append32(font, quint32(offset));
        append32(font, quint32(data->size()));
        // head's offset is kept so that checkSumAdjustment can be written once the whole file
        // exists.
        if (data == &head)
            headAt = offset;
        offset += (data->size() + 3) / 4 * 4;
    }
    for (const auto &t : tables) {
        // An empty table appends nothing and, the file being aligned, gets no padding, so the
        // offsets from the directory loop still hold.
        font += *t.second;
        font.append((4 - font.size() % 4) % 4, '\0');
    }
    // The sum is taken over the whole file while the adjustment is still 0, as the TrueType format
    // requires; head's own directory checksum was taken with 0 too.
    put32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
    return font;
}

QByteArray EmbeddedFont::widths() const {
    QByteArray out("[");
    bool inRun = false;
    // Consecutive drawn glyphs share a run: drawn glyphs 0, 3 and 4 give "[ 0 [w0] 3 [w3 w4] ]".
    for (int g = 0; g < glyphCount_; ++g) {
        if (!used_[size_t(g)]) {
            if (inRun)
                out += "]";
            inRun = false;
            continue;
        }
        if (!inRun)
            out += ' ' + QByteArray::number(g) + " [";
        else
            out += ' ';
        // Thousandths of the em, not rounded, with up to 7 significant digits: 1139 units at 2048
        // per em gives 556.1523.
        out += QByteArray::number(advances_[size_t(g)] * 1000.0 / unitsPerEm_, 'g', 7);
        inRun = true;
    }
    if (inRun)
        out += "]";
    return out + " ]";
}

QByteArray EmbeddedFont::toUnicode() const {
    std::vector<int> mapped;
    // Starting at 1 leaves out .notdef, which stands for no character.
    for (int g = 1; g < glyphCount_; ++g)
        if (used_[size_t(g)] && !text_[size_t(g)].isEmpty())
            mapped.push_back(g);
    QByteArray out("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // At most 100 entries a block.
    for (size_t from = 0; from < mapped.size(); from += 100) {
        // 230 mapped glyphs are written as blocks of 100, 100 and 30.
        const size_t to = std::min(mapped.size(), from + 100);
        out += QByteArray::number(qulonglong(to - from)) + " beginbfchar\n";
        for (size_t k = from; k < to; ++k) {
            out += '<';
            appendHex16(out, quint16(mapped[k]));
            out += "> <";
            // The characters are written as UTF-16 code units, so a character outside the basic
            // plane takes eight hex digits as a surrogate pair.
            for (const QChar c : text_[size_t(mapped[k])])
                appendHex16(out, c.unicode());
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    return out + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

EmbeddedFont::Metrics EmbeddedFont::metrics() const {
    Metrics m;
    // The bounding box from head and the ascender and descender from hhea are in font units,
    // scaled to thousandths. An absent OS/2 reads as version 0, so the capital height takes the
    // ascent.
    m.xMin = thousandths(s16(head_, 36), unitsPerEm_);
    m.yMin = thousandths(s16(head_, 38), unitsPerEm_);
    m.xMax = thousandths(s16(head_, 40), unitsPerEm_);
    m.yMax = thousandths(s16(head_, 42), unitsPerEm_);
    m.ascent = thousandths(s16(hhea_, 4), unitsPerEm_);
    m.descent = thousandths(s16(hhea_, 6), unitsPerEm_);
    // The capitals' height is in OS/2 from its version 2 on.
    m.capHeight = u16(os2_, 0) >= 2 && os2_.size() >= 90 ? thousandths(s16(os2_, 88), unitsPerEm_) : m.ascent;
    return m;
}

} // namespace report::pdf
