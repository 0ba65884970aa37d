#include "pdfwriter.h"

#include "fonts.h"
#include "paint.h"
#include "pdffont.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRawFont>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace report {

namespace {

using pdf::EmbeddedFont;

// Geometry as the pages have always been printed: the sheet in dots of 300 to the inch (a whole number of
// them across, font sizes in whole dots), the origin at its top-left corner.
constexpr int DotsPerInch = 300;

// zlib's fastest level. On the listing of every receipt of the 100 000-receipt demo (1 887 pages, some
// 27 KB of content a page) level 6 made the file 16 % smaller (7.1 MB against 8.5) for half as much
// again of the PDF's own processor time: the speed of long listings is what counts here.
constexpr int Compression = 1;

// Numbers of the content: two decimals at most (a hundredth of a dot), none written when zero, in the
// C locale whatever the user's.
long long hundredths(double v) {
    return std::llround(v * 100);
}

void appendHundredths(std::string &out, long long value) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value / 100).ptr);
    if (const int fraction = int(value % 100)) {
        out += '.';
        out += char('0' + fraction / 10);
        if (fraction % 10)
            out += char('0' + fraction % 10);
    }
}

void appendNumber(std::string &out, double v) {
    appendHundredths(out, hundredths(v));
}

void appendInt(std::string &out, long long v) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

void appendHex16(std::string &out, quint32 v) {
    static const char hex[] = "0123456789ABCDEF";
    const char four[4] = {hex[(v >> 12) & 15], hex[(v >> 8) & 15], hex[(v >> 4) & 15], hex[v & 15]};
    out.append(four, 4);
}

// Glyph ids as a literal string, two bytes each: half the size of hex digits for zlib to read.
void appendGlyphs(std::string &out, const QList<quint32> &glyphs) {
    out += '(';
    for (const quint32 g : glyphs)
        for (const char byte : {char(g >> 8), char(g)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                out += '\\';
            if (byte == '\r')
                out += "\\r"; // a bare carriage return would be read as a line end
            else
                out += byte;
        }
    out += ')';
}

// A PDF text string: literal when it is plain ASCII, UTF-16 (big-endian, with its byte order mark) otherwise.
std::string textString(const QString &text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    std::string out;
    if (ascii) {
        out = "(";
        for (const QChar c : text) {
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\\'))
                out += '\\';
            out += char(c.unicode());
        }
        return out + ")";
    }
    out = "<FEFF";
    for (const QChar c : text)
        appendHex16(out, c.unicode());
    return out + ">";
}

// D:YYYYMMDDHHmmSS and the offset from UTC.
std::string pdfDate(const QDateTime &when) {
    std::string out = "(D:" + when.toString(QStringLiteral("yyyyMMddhhmmss")).toStdString();
    const int offset = when.offsetFromUtc() / 60;
    if (offset == 0)
        return out + "Z)";
    out += offset < 0 ? '-' : '+';
    const QString hours = QStringLiteral("%1'%2'")
                              .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                              .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return out + hours.toStdString() + ")";
}

// A font the document embeds and the objects it will be written as.
struct Embedded {
    explicit Embedded(const QRawFont &raw) : font(raw) {}
    EmbeddedFont font;
    int object = 0; // the Type0 font's, given on first use
};

// A layout's font at the sheet's resolution: its metrics (ascent, elision), its size in dots, and the
// embedded font files its texts are drawn with.
struct SheetFont {
    QFontMetricsF metrics;
    double size = 0;
    Embedded *main = nullptr;
    Embedded *fallback = nullptr;
};

class Writer {
public:
    Writer(QIODevice &out, const PageSetup &setup);
    void page(const Page &page, const std::vector<QImage> &pictures);
    bool finish(const QString &title, const QDateTime &created);
    bool ok() const { return ok_; }

private:
    int reserve();
    void write(const char *data, qsizetype size);
    void write(const std::string &s) { write(s.data(), qsizetype(s.size())); }
    void beginObject(int id);
    // A stream object, compressed, with the dictionary entries given.
    void stream(int id, const std::string &entries, const char *data, qsizetype size);
    void stream(int id, const std::string &entries, const QByteArray &data) {
        stream(id, entries, data.constData(), data.size());
    }

    const SheetFont &sheetFont(const FontSpec &spec);
    Embedded *embed(const QRawFont &raw);
    void text(const Item &item, const SheetFont &font);
    void picture(const Item &item, const QImage &image);
    int image(const QImage &image);
    void endText();
    void writeFont(Embedded &e, int tag);

    QIODevice &out_;
    bool ok_ = true;
    qint64 written_ = 0;
    std::vector<qint64> offsets_{0}; // by object id; object 0 is the free list's head
    const int catalog_, pages_, resources_;
    std::vector<int> pageObjects_;

    QImage sheet_; // a device at the sheet's resolution, for the fonts
    double dotsPerMm_ = 0;
    double heightPoints_ = 0, widthPoints_ = 0;

    QHash<QString, SheetFont> sheetFonts_;
    std::vector<std::unique_ptr<Embedded>> embedded_; // in the order first met
    QHash<QString, Embedded *> embeddedByName_;
    QHash<qint64, int> images_; // cache key -> image number
    std::vector<int> imageObjects_;

    // The page being written.
    std::string content_;
    bool inText_ = false;
    long long lineX_ = 0, lineY_ = 0; // where the last text began, in hundredths of a dot
    const Embedded *textFont_ = nullptr;
    double textSize_ = 0;
    const FontSpec *spec_ = nullptr;
    const SheetFont *font_ = nullptr;
};

Writer::Writer(QIODevice &out, const PageSetup &setup)
    : out_(out), catalog_(reserve()), pages_(reserve()), resources_(reserve()),
      sheet_(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = int(std::lround(DotsPerInch / 0.0254));
    sheet_.setDotsPerMeterX(dotsPerMeter);
    sheet_.setDotsPerMeterY(dotsPerMeter);
    const QPageLayout layout = pageLayout(setup);
    const QRectF points = layout.fullRectPoints();
    widthPoints_ = points.width();
    heightPoints_ = points.height();
    dotsPerMm_ = layout.fullRectPixels(DotsPerInch).width() / setup.pageSize().width();
    content_.reserve(64 * 1024);
    write(std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
}

int Writer::reserve() {
    offsets_.push_back(-1);
    return int(offsets_.size()) - 1;
}

void Writer::write(const char *data, qsizetype size) {
    if (!ok_)
        return;
    if (out_.write(data, size) != size) {
        ok_ = false;
        return;
    }
    written_ += size;
}

void Writer::beginObject(int id) {
    offsets_[size_t(id)] = written_;
    std::string head;
    appendInt(head, id);
    write(head + " 0 obj\n");
}

void Writer::stream(int id, const std::string &entries, const char *data, qsizetype size) {
    // qCompress is zlib's compress2 behind four bytes of length: the rest is the Flate stream.
    const QByteArray packed = qCompress(reinterpret_cast<const uchar *>(data), size, Compression);
    const qsizetype length = packed.size() - 4;
    beginObject(id);
    std::string dict = "<< " + entries + " /Filter /FlateDecode /Length ";
    appendInt(dict, length);
    write(dict + " >>\nstream\n");
    write(packed.constData() + 4, length);
    write(std::string("\nendstream\nendobj\n"));
}

Embedded *Writer::embed(const QRawFont &raw) {
    const QString key = raw.familyName() + QLatin1Char('|') + raw.styleName();
    if (Embedded *e = embeddedByName_.value(key))
        return e;
    embedded_.push_back(std::make_unique<Embedded>(raw));
    Embedded *e = embedded_.back().get();
    embeddedByName_.insert(key, e);
    return e;
}

// The fonts are those the painter would take on a 300-dpi device (the layout's family or, where it is
// not installed, its fallback), with the same metrics.
const SheetFont &Writer::sheetFont(const FontSpec &spec) {
    const QString key = spec.family + QLatin1Char('|') + spec.fallback + QLatin1Char('|') +
                        QString::number(spec.points) + (spec.bold ? QLatin1String("|b") : QLatin1String("|"));
    auto it = sheetFonts_.find(key);
    if (it != sheetFonts_.end())
        return *it;
    const QFont font = toQFont(spec);
    const QRawFont raw = QRawFont::fromFont(QFont(font, &sheet_));
    SheetFont f{QFontMetricsF(font, &sheet_), raw.pixelSize(), embed(raw), nullptr};
    // The fallback family alone, for characters the first font lacks.
    QFont second = font;
    second.setFamilies({spec.fallback});
    const QRawFont secondRaw = QRawFont::fromFont(QFont(second, &sheet_));
    if (secondRaw.isValid() && embed(secondRaw) != f.main)
        f.fallback = embed(secondRaw);
    return *sheetFonts_.insert(key, f);
}

void Writer::endText() {
    if (inText_)
        content_ += "ET\n";
    inText_ = false;
}

// Texts stand at the top of their box, from its left, right or centre, and are not cut at its edges
// (labels with no width run to their right) unless they are to be elided.
void Writer::text(const Item &item, const SheetFont &f) {
    const QRectF box(item.rect.x() * dotsPerMm_, item.rect.y() * dotsPerMm_, item.rect.width() * dotsPerMm_,
                     item.rect.height() * dotsPerMm_);
    const QString text = item.elide && box.width() > 0
                             ? f.metrics.elidedText(item.text, Qt::ElideRight, box.width())
                             : item.text;
    Embedded *font = f.main;
    QList<quint32> glyphs = font->font.isValid() ? font->font.glyphs(text) : QList<quint32>();
    // A character the font lacks: the whole text in the fallback family when that one has them all
    // (or the first font has no outlines to embed); otherwise the font's empty glyph stands for it.
    if ((!font->font.isValid() || glyphs.contains(0u)) && f.fallback && f.fallback->font.isValid()) {
        const QList<quint32> other = f.fallback->font.glyphs(text);
        if (!font->font.isValid() || !other.contains(0u)) {
            font = f.fallback;
            glyphs = other;
        }
    }
    if (!font->font.isValid()) {
        ok_ = false; // no font this writer can embed: better no file than one without the text
        return;
    }
    font->font.use(glyphs, text);
    if (!font->object)
        font->object = reserve();

    const double advance = font->font.advance(glyphs) * f.size;
    double x = box.left();
    if (item.align != Align::Left)
        x = item.align == Align::Right ? box.right() - advance : box.center().x() - advance / 2;
    const bool first = !inText_;
    if (first)
        content_ += "BT\n";
    inText_ = true;
    if (font != textFont_ || f.size != textSize_) {
        content_ += "/F";
        appendInt(content_, font->object);
        content_ += ' ';
        appendNumber(content_, f.size);
        content_ += " Tf\n";
        textFont_ = font;
        textSize_ = f.size;
    }
    const long long left = hundredths(x), baseline = hundredths(box.top() + f.metrics.ascent());
    if (first) {
        // The sheet's y axis points down: the text matrix turns the glyphs upright again.
        content_ += "1 0 0 -1 ";
        appendHundredths(content_, left);
        content_ += ' ';
        appendHundredths(content_, baseline);
        content_ += " Tm ";
    } else {
        // From where the last text began: a listing's rows repeat the same moves, which zlib finds.
        appendHundredths(content_, left - lineX_);
        content_ += ' ';
        appendHundredths(content_, lineY_ - baseline);
        content_ += " Td ";
    }
    lineX_ = left;
    lineY_ = baseline;
    appendGlyphs(content_, glyphs);
    content_ += " Tj\n";
}

int Writer::image(const QImage &picture) {
    if (const auto it = images_.constFind(picture.cacheKey()); it != images_.constEnd())
        return *it;
    const int w = picture.width(), h = picture.height();
    std::string entries = "/Type /XObject /Subtype /Image /Width ";
    appendInt(entries, w);
    entries += " /Height ";
    appendInt(entries, h);
    entries += " /BitsPerComponent 8 /ColorSpace ";
    QByteArray rgb(qsizetype(w) * h * 3, Qt::Uninitialized);
    QByteArray alpha;
    if (picture.hasAlphaChannel()) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        alpha.resize(qsizetype(w) * h);
        bool opaque = true;
        char *to = rgb.data();
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                *to++ = char(qRed(line[x]));
                *to++ = char(qGreen(line[x]));
                *to++ = char(qBlue(line[x]));
                alpha[qsizetype(y) * w + x] = char(qAlpha(line[x]));
                opaque = opaque && qAlpha(line[x]) == 255;
            }
        }
        if (opaque)
            alpha.clear();
    } else {
        const QImage packed = picture.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            memcpy(rgb.data() + qsizetype(y) * w * 3, packed.constScanLine(y), size_t(w) * 3);
    }
    if (!alpha.isEmpty()) {
        const int mask = reserve();
        stream(mask, entries + "/DeviceGray", alpha);
        entries += "/DeviceRGB /SMask ";
        appendInt(entries, mask);
        entries += " 0 R";
    } else {
        entries += "/DeviceRGB";
    }
    const int id = reserve();
    stream(id, entries, rgb);
    imageObjects_.push_back(id);
    images_.insert(picture.cacheKey(), int(imageObjects_.size()));
    return int(imageObjects_.size());
}

// Stretched to its box, as the painter draws it.
void Writer::picture(const Item &item, const QImage &picture) {
    if (picture.isNull())
        return;
    const int number = image(picture);
    endText();
    content_ += "q ";
    appendNumber(content_, item.rect.width() * dotsPerMm_);
    content_ += " 0 0 ";
    appendNumber(content_, -item.rect.height() * dotsPerMm_);
    content_ += ' ';
    appendNumber(content_, item.rect.x() * dotsPerMm_);
    content_ += ' ';
    appendNumber(content_, item.rect.bottom() * dotsPerMm_);
    content_ += " cm /Im";
    appendInt(content_, number);
    content_ += " Do Q\n";
}

void Writer::page(const Page &page, const std::vector<QImage> &pictures) {
    content_.clear();
    inText_ = false;
    textFont_ = nullptr;
    textSize_ = 0;
    // Dots from the sheet's top-left corner; frames with a 0.2 mm black pen, square caps, bevelled joins.
    const double pointsPerDot = 72.0 / DotsPerInch;
    appendNumber(content_, pointsPerDot);
    content_ += " 0 0 ";
    appendNumber(content_, -pointsPerDot);
    content_ += " 0 ";
    appendNumber(content_, heightPoints_);
    content_ += " cm 2 J 2 j ";
    appendNumber(content_, 0.2 * dotsPerMm_);
    content_ += " w\n";
    for (const Item &item : page.items) {
        switch (item.kind) {
        case ItemKind::Frame:
            endText();
            appendNumber(content_, item.rect.x() * dotsPerMm_);
            content_ += ' ';
            appendNumber(content_, item.rect.y() * dotsPerMm_);
            content_ += ' ';
            appendNumber(content_, item.rect.width() * dotsPerMm_);
            content_ += ' ';
            appendNumber(content_, item.rect.height() * dotsPerMm_);
            content_ += " re S\n";
            break;
        case ItemKind::Picture:
            if (item.picture >= 0 && size_t(item.picture) < pictures.size())
                picture(item, pictures[size_t(item.picture)]);
            break;
        case ItemKind::Text:
            if (item.text.isEmpty())
                break;
            if (!spec_ || spec_->family != item.font.family || spec_->points != item.font.points ||
                spec_->bold != item.font.bold || spec_->fallback != item.font.fallback) {
                font_ = &sheetFont(item.font);
                spec_ = &item.font;
            }
            text(item, *font_);
            break;
        }
    }
    spec_ = nullptr; // the next page's items are others
    endText();
    const int contents = reserve();
    stream(contents, std::string(), content_.data(), qsizetype(content_.size()));
    const int id = reserve();
    beginObject(id);
    std::string dict = "<< /Type /Page /Parent ";
    appendInt(dict, pages_);
    dict += " 0 R /Resources ";
    appendInt(dict, resources_);
    dict += " 0 R /Contents ";
    appendInt(dict, contents);
    write(dict + " 0 R >>\nendobj\n");
    pageObjects_.push_back(id);
}

// A subset's name starts with six capitals of its own.
void Writer::writeFont(Embedded &e, int tag) {
    const EmbeddedFont &font = e.font;
    std::string name = "/";
    for (int k = 0; k < 6; ++k, tag /= 26)
        name += char('A' + tag % 26);
    name += '+' + font.postScriptName().toStdString();
    const int cid = reserve(), descriptor = reserve(), file = reserve(), unicode = reserve();

    beginObject(e.object);
    std::string dict =
        "<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding /Identity-H /DescendantFonts [";
    appendInt(dict, cid);
    dict += " 0 R] /ToUnicode ";
    appendInt(dict, unicode);
    write(dict + " 0 R >>\nendobj\n");

    beginObject(cid);
    dict = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    appendInt(dict, descriptor);
    dict += " 0 R /CIDToGIDMap /Identity /W " + font.widths().toStdString();
    write(dict + " >>\nendobj\n");

    const EmbeddedFont::Metrics m = font.metrics();
    beginObject(descriptor);
    dict = "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [";
    for (const int v : {m.xMin, m.yMin, m.xMax, m.yMax}) {
        appendInt(dict, v);
        dict += ' ';
    }
    dict += "] /ItalicAngle 0 /Ascent ";
    appendInt(dict, m.ascent);
    dict += " /Descent ";
    appendInt(dict, m.descent);
    dict += " /CapHeight ";
    appendInt(dict, m.capHeight);
    dict += " /StemV 80 /FontFile2 ";
    appendInt(dict, file);
    write(dict + " 0 R >>\nendobj\n");

    const QByteArray subset = font.subset();
    std::string entries = "/Length1 ";
    appendInt(entries, subset.size());
    stream(file, entries, subset);
    stream(unicode, std::string(), font.toUnicode());
}

bool Writer::finish(const QString &title, const QDateTime &created) {
    std::string fonts, images;
    int tag = 0;
    for (const auto &e : embedded_) {
        if (!e->object)
            continue;
        writeFont(*e, tag++);
        fonts += " /F";
        appendInt(fonts, e->object);
        fonts += ' ';
        appendInt(fonts, e->object);
        fonts += " 0 R";
    }
    for (size_t k = 0; k < imageObjects_.size(); ++k) {
        images += " /Im";
        appendInt(images, qsizetype(k) + 1);
        images += ' ';
        appendInt(images, imageObjects_[k]);
        images += " 0 R";
    }
    beginObject(resources_);
    write("<< /ProcSet [/PDF /Text /ImageC] /Font <<" + fonts + " >> /XObject <<" + images +
          " >> >>\nendobj\n");

    beginObject(pages_);
    std::string dict = "<< /Type /Pages /MediaBox [0 0 ";
    appendNumber(dict, widthPoints_);
    dict += ' ';
    appendNumber(dict, heightPoints_);
    dict += "] /Count ";
    appendInt(dict, qsizetype(pageObjects_.size()));
    dict += " /Kids [";
    for (const int id : pageObjects_) {
        appendInt(dict, id);
        dict += " 0 R ";
    }
    write(dict + "] >>\nendobj\n");

    beginObject(catalog_);
    dict = "<< /Type /Catalog /Pages ";
    appendInt(dict, pages_);
    write(dict + " 0 R >>\nendobj\n");

    const int info = reserve();
    beginObject(info);
    dict = "<< /Title " + textString(title) + " /Creator " + textString(QStringLiteral("Relatórios")) +
           " /Producer " + textString(QStringLiteral("Relatórios")) +
           (created.isValid() ? " /CreationDate " + pdfDate(created) : std::string());
    write(dict + " >>\nendobj\n");

    const qint64 xref = written_;
    std::string table = "xref\n0 ";
    appendInt(table, qsizetype(offsets_.size()));
    table += "\n0000000000 65535 f \n";
    for (size_t id = 1; id < offsets_.size(); ++id) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[id]));
        table.append(entry, 20);
    }
    table += "trailer\n<< /Size ";
    appendInt(table, qsizetype(offsets_.size()));
    table += " /Root ";
    appendInt(table, catalog_);
    table += " 0 R /Info ";
    appendInt(table, info);
    table += " 0 R >>\nstartxref\n";
    appendInt(table, xref);
    write(table + "\n%%EOF\n");
    return ok_;
}

} // namespace

bool writePdf(PageSource &pages, QIODevice &out) {
    Writer writer(out, pages.setup());
    // No page at all still makes a sheet, as a printer would feed one.
    const int count = pages.pageCount();
    for (int p = 0; p < count && writer.ok(); ++p)
        writer.page(pages.page(p), pages.pictures());
    if (count == 0)
        writer.page(Page(), pages.pictures());
    return writer.ok() && writer.finish(pages.caption(), pages.printedAt());
}

bool writePdf(PageSource &pages, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return writePdf(pages, file) && file.flush();
}

bool writePdf(const Document &doc, QIODevice &out) {
    DocumentPages pages(doc);
    return writePdf(pages, out);
}

bool writePdf(const Document &doc, const QString &path) {
    DocumentPages pages(doc);
    return writePdf(pages, path);
}

} // namespace report
