/*
 * Stores one column of a data set in compact typed form. Integer-like values live in PackedInts,
 * which widens as larger values arrive. Text columns keep per-row codes into a TextDictionary.
 * Float columns start with codes into a FloatDictionary and switch once to a plain double array
 * when the dictionary refuses a new value. Dictionary columns mark null with code 0; the others
 * use a lazily made bitset. Appends and sets convert values of another kind to the column's type,
 * and an Integer column that meets a fraction is rebuilt as a Float column.
 */
#include "column.h"

#include <QDate>

#include <charconv>
#include <climits>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace dataset {

// ---- PackedInts -------------------------------------------------------------------------------

int PackedInts::widthFor(int64_t v) {
    // Picks the narrowest signed width that holds v: 127 takes 1 byte, 200 or -129 take 2, 70000
    // takes 4.
    if (v >= INT8_MIN && v <= INT8_MAX)
        return 1;
    if (v >= INT16_MIN && v <= INT16_MAX)
        return 2;
    if (v >= INT32_MIN && v <= INT32_MAX)
        return 4;
    return 8;
}

// The old bytes are moved out before width_ changes, because store writes at the new width_. Each
// value is read back at the old width and rewritten. The new area holds twice the current count
// (at least 64 bytes), so 100 one-byte values widened to 4 get 800 bytes.
void PackedInts::widen(int width) {
    RawBuffer old = std::move(bytes_);
    const int oldWidth = width_;
    width_ = width;
    bytes_.resize(std::max<size_t>(64, size_ * size_t(width) * 2));
    const size_t n = size_;
    for (size_t i = 0; i < n; ++i) {
        int64_t v;
        switch (oldWidth) {
        case 1:
            v = reinterpret_cast<const int8_t *>(old.data())[i];
            break;
        case 2:
            v = reinterpret_cast<const int16_t *>(old.data())[i];
            break;
        case 4:
            v = reinterpret_cast<const int32_t *>(old.data())[i];
            break;
        default:
            v = reinterpret_cast<const int64_t *>(old.data())[i];
        }
        store(i, v);
    }
}

// Index i counts values, not bytes. The cast truncates, so callers must widen first; push and set
// do.
void PackedInts::store(size_t i, int64_t v) {
    switch (width_) {
    case 1:
        reinterpret_cast<int8_t *>(bytes_.data())[i] = int8_t(v);
        break;
    case 2:
        reinterpret_cast<int16_t *>(bytes_.data())[i] = int16_t(v);
        break;
    case 4:
        reinterpret_cast<int32_t *>(bytes_.data())[i] = int32_t(v);
        break;
    default:
        reinterpret_cast<int64_t *>(bytes_.data())[i] = v;
    }
}

void PackedInts::push(int64_t v) {
    // Widening comes before the capacity check, because it changes the bytes each value takes.
    const int w = widthFor(v);
    if (w > width_)
        widen(w);
    // bytes_ is the allocated area; it grows by doubling so that appending stays cheap.
    if ((size_ + 1) * size_t(width_) > bytes_.size())
        bytes_.resize(std::max<size_t>(64, bytes_.size() * 2));
    store(size_++, v);
}

// Only widens, never narrows. i must already be below size(), since nothing grows size_ here.
void PackedInts::set(size_t i, int64_t v) {
    const int w = widthFor(v);
    if (w > width_)
        widen(w);
    store(i, v);
}

// Drops the area and returns to width 1; the next push allocates 64 bytes again.
void PackedInts::clear() {
    bytes_.clear();
    size_ = 0;
    width_ = 1;
}

// Numbers kept as text, read and written with "." whatever the C library's locale (the toolkit sets it
// from the environment, a "," under pt_BR.UTF-8): as the databases write them.
namespace {
// The number a text begins with (blanks and a "+" before it allowed, as strtod reads it), or none.
std::optional<double> textNumber(std::string_view s) {
    // std::from_chars accepts neither leading blanks nor a "+", so both are skipped by hand. Text
    // after the number is ignored: "  +12.5kg" gives 12.5, and "kg" gives none.
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
        ++i;
    if (i < s.size() && s[i] == '+')
        ++i;
    double d = 0;
    const auto r = std::from_chars(s.data() + i, s.data() + s.size(), d);
    if (r.ptr == s.data() + i)
        return std::nullopt;
    return d;
}
// printf's "%.15g" of the number.
std::string generalText(double v) {
    // Forty characters hold 15 significant digits with sign, point and exponent: 0.1 gives "0.1"
    // and 1e20 gives "1e+20".
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}
} // namespace

// ---- Dictionaries ------------------------------------------------------------------------------

namespace {
// Scatters every input bit over the whole word, so masking off the low bits for a slot index still
// depends on all of them.
inline uint64_t mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}
// Hashes eight bytes at a time, then the remaining zero to seven bytes as one zero-padded word.
// Seeding with the length keeps "a" and "a\0" apart, since their padded tails are equal.
inline uint64_t hashBytes(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ULL ^ s.size();
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    return mix(h ^ tail);
}
} // namespace

// Open addressing over codes 1..n; slot value 0 is empty.
class TextDictionary {
public:
    // Slot counts stay powers of two because indexes are masked. The two leading zero offsets make
    // code 0 an empty span, and code 1 start at offset 0.
    TextDictionary() {
        slots_.assign(64, 0);
        tags_.assign(64, 0);
        offsets_.push_back(0);
        offsets_.push_back(0);
    }
    // Any text, the empty one included, gets a code of 1 or more, so an empty text stays distinct
    // from null.
    uint32_t intern(std::string_view s) {
        // Neighbouring rows often repeat a text (the items of one receipt): try the last one first.
        if (last_ && utf8(last_) == s)
            return last_;
        last_ = internNew(s);
        return last_;
    }
    uint32_t internNew(std::string_view s) {
        // Grows before the table passes half full. Probe chains stay short, and an empty slot
        // always exists to end the probe loop. For example, with 32 texts in 64 slots, (32 + 1) *
        // 2 = 66 > 64 doubles the table to 128.
        if ((count_ + 1) * 2 > slots_.size())
            rehash(slots_.size() * 2);
        size_t mask = slots_.size() - 1;
        const uint64_t h = hashBytes(s);
        // The upper 32 bits become the tag, while the masked lower bits choose the slot.
        const auto tag = uint32_t(h >> 32);
        size_t i = h & mask;
        // Each slot keeps the upper half of its text's hash, so a probe compares texts only on a likely
        // match.
        while (uint32_t code = slots_[i]) {
            if (tags_[i] == tag && utf8(code) == s)
                return code;
            i = (i + 1) & mask;
        }
        // Codes are dense: the n-th distinct text gets code n, and its bytes run from offsets_[n]
        // to offsets_[n+1].
        arena_.append(s);
        offsets_.push_back(arena_.size());
        const uint32_t code = uint32_t(++count_);
        slots_[i] = code;
        tags_[i] = tag;
        return code;
    }
    // The view points into arena_, so a later intern that appends may reallocate it and leave the
    // view dangling.
    std::string_view utf8(uint32_t code) const {
        return std::string_view(arena_.data() + offsets_[code], offsets_[code + 1] - offsets_[code]);
    }
    // Builds each code's QString on first request and caches it. Code 0 keeps a null QString. An
    // empty text gets an empty non-null QString, so the isNull check treats it as built and it
    // stays distinct from null.
    const QString &text(uint32_t code) const {
        if (strings_.size() <= code)
            strings_.resize(count_ + 1);
        QString &s = strings_[code];
        if (s.isNull() && code != 0) {
            auto u = utf8(code);
            s = u.empty() ? QString(QLatin1String("")) : QString::fromUtf8(u.data(), qsizetype(u.size()));
        }
        return s;
    }
    // slots_.capacity() * 8 counts the slots and the tags, 4 bytes each.
    size_t memoryBytes() const {
        return arena_.capacity() + offsets_.capacity() * sizeof(size_t) + slots_.capacity() * 8 +
               strings_.size() * sizeof(QString);
    }

private:
    // Recomputes each text's hash from the arena and reinserts codes in order with linear probing;
    // n must be a power of two.
    void rehash(size_t n) {
        std::vector<uint32_t> s(n, 0), t(n, 0);
        const size_t mask = n - 1;
        for (uint32_t code = 1; code <= count_; ++code) {
            const uint64_t h = hashBytes(utf8(code));
            size_t i = h & mask;
            while (s[i])
                i = (i + 1) & mask;
            s[i] = code;
            t[i] = uint32_t(h >> 32);
        }
        slots_.swap(s);
        tags_.swap(t);
    }
    std::string arena_;
    std::vector<size_t> offsets_; // offsets_[code] .. offsets_[code+1]; code 0 is null
    std::vector<uint32_t> slots_;
    std::vector<uint32_t> tags_;
    size_t count_ = 0;
    uint32_t last_ = 0;
    // A deque, so that growing it leaves the texts already handed out (by reference) in place.
    mutable std::deque<QString> strings_;
};

// Values are compared by bit pattern with memcmp, so 0.0 and -0.0 get separate codes, and a NaN
// finds its own code.
class FloatDictionary {
public:
    static constexpr size_t Limit = 65535; // beyond this a plain array is smaller
    // A column whose values are mostly distinct (totals, say) gains nothing from the dictionary: once it
    // holds this many values and they are more than half of the column's rows, a plain array is as small
    // and spares a hash probe per row.
    static constexpr size_t Sample = 4096;
    // values_[0] is the 0.0 placeholder behind null code 0, so reading a null cell yields 0.0.
    FloatDictionary() {
        slots_.assign(64, 0);
        values_.push_back(0.0);
    }
    // The code of v in a column of `rows` rows so far; 0 when the dictionary is full or not worth keeping.
    uint32_t intern(double v, size_t rows) {
        if (last_ && std::memcmp(&values_[last_], &v, 8) == 0)
            return last_;
        const uint32_t code = internNew(v, rows);
        if (code)
            last_ = code;
        return code;
    }
    // An existing value is always found, even once the dictionary refuses new ones; only a new
    // value can get 0. Codes stop at 65535. With the Sample rule, 4096 entries in a column of 8000
    // rows refuse a new value (8192 > 8000), while 10000 rows still accept it.
    uint32_t internNew(double v, size_t rows) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        size_t mask = slots_.size() - 1;
        size_t i = mix(bits) & mask;
        while (uint32_t code = slots_[i]) {
            if (std::memcmp(&values_[code], &v, 8) == 0)
                return code;
            i = (i + 1) & mask;
        }
        if (values_.size() > Limit || (values_.size() >= Sample && values_.size() * 2 > rows))
            return 0;
        values_.push_back(v);
        const uint32_t code = uint32_t(values_.size() - 1);
        slots_[i] = code;
        // Rehashing after the insert keeps the load at most half, so the probe loop always meets
        // an empty slot.
        if (values_.size() * 2 > slots_.size())
            rehash(slots_.size() * 2);
        return code;
    }
    double value(uint32_t code) const { return values_[code]; }
    // Grids and exports show the same few prices and quantities on row after row.
    const QString &text(uint32_t code, NumberText ofNumber) const {
        if (ofNumber != textOf_) {
            texts_.clear();
            textOf_ = ofNumber;
        }
        if (texts_.size() <= code)
            texts_.resize(values_.size());
        QString &t = texts_[code];
        if (t.isNull())
            t = ofNumber(values_[code]);
        return t;
    }
    size_t memoryBytes() const {
        return values_.capacity() * 8 + slots_.capacity() * 4 + texts_.capacity() * sizeof(QString);
    }

private:
    // Reinserts codes 1 onward in order by their bit-pattern hash; n must be a power of two.
    void rehash(size_t n) {
        std::vector<uint32_t> s(n, 0);
        const size_t mask = n - 1;
        for (uint32_t code = 1; code < values_.size(); ++code) {
            uint64_t bits;
            std::memcpy(&bits, &values_[code], 8);
            size_t i = mix(bits) & mask;
            while (s[i])
                i = (i + 1) & mask;
            s[i] = code;
        }
        slots_.swap(s);
    }
    std::vector<double> values_; // code 0 is null
    std::vector<uint32_t> slots_;
    uint32_t last_ = 0;
    // Texts by code, of the one NumberText asked last; copied out, so growing may move them.
    mutable std::vector<QString> texts_;
    mutable NumberText textOf_ = nullptr;
};

// ---- Column -------------------------------------------------------------------------------------

Column::Column(sql::ColumnType type) : type_(type) {
    // Unknown is stored as Text. Only Text and Float columns get a dictionary, so a Float column
    // starts in dictionary mode.
    if (type_ == sql::ColumnType::Unknown)
        type_ = sql::ColumnType::Text;
    if (type_ == sql::ColumnType::Text)
        texts_ = std::make_unique<TextDictionary>();
    else if (type_ == sql::ColumnType::Float)
        floatDict_ = std::make_unique<FloatDictionary>();
}
// These are defined here, where TextDictionary and FloatDictionary are complete, because
// std::unique_ptr needs the full type to destroy them.
Column::~Column() = default;
Column::Column(Column &&) noexcept = default;
Column &Column::operator=(Column &&) noexcept = default;

size_t Column::memoryBytes() const {
    return ints_.bytes() + nulls_.capacity() * 8 + floats_.capacity() * 8 +
           (texts_ ? texts_->memoryBytes() : 0) + (floatDict_ ? floatDict_->memoryBytes() : 0);
}

// One bit per row, 64 rows per word, and words are only made on the first null. Clearing a bit
// with no words is a no-op, because rows past the words read as not null. Row 130 is word 2, bit
// 2; an empty vector grows to max(3, 0) = 3 words.
void Column::markNull(size_t r, bool null) {
    if (!null && nulls_.empty())
        return;
    if (nulls_.size() * 64 <= r)
        nulls_.resize(std::max(r / 64 + 1, nulls_.size() * 2), 0);
    if (null)
        nulls_[r / 64] |= uint64_t(1) << (r % 64);
    else
        nulls_[r / 64] &= ~(uint64_t(1) << (r % 64));
}

// Dictionary columns push code 0 and need no bit. Plain floats and integer-like values store 0 and
// set the bit at the new row's index, size_ before the increment.
void Column::appendNull() {
    if (floatDict_ || texts_) {
        ints_.push(0);
    } else if (type_ == sql::ColumnType::Float) {
        floats_.push_back(0.0);
        markNull(size_, true);
    } else {
        ints_.push(0);
        markNull(size_, true);
    }
    ++size_;
}

// Float columns take the value as a double, and Text columns intern its decimal digits.
void Column::appendInt(int64_t v) {
    if (isIntegerLike(type_)) {
        ints_.push(v);
        markNull(size_, false);
        ++size_;
    } else if (type_ == sql::ColumnType::Float) {
        appendFloat(double(v));
    } else {
        appendText(std::to_string(v));
    }
}

void Column::appendFloat(double v) {
    if (type_ == sql::ColumnType::Float) {
        if (floatDict_) {
            // intern returns 0 only when the dictionary refuses the value. The column then
            // converts: each code is decoded into the plain array, null rows (code 0) become 0.0
            // with their null bit set, and ints_ is emptied because plain floats do not use it.
            if (uint32_t code = floatDict_->intern(v, size_)) {
                ints_.push(code);
                ++size_;
                return;
            }
            // Too many distinct values, or mostly distinct ones: switch to a plain array.
            std::vector<double> plain(size_);
            std::vector<size_t> nullRows;
            for (size_t r = 0; r < size_; ++r) {
                const auto code = uint32_t(ints_.get(r));
                plain[r] = floatDict_->value(code);
                if (code == 0)
                    nullRows.push_back(r);
            }
            floats_.swap(plain);
            floatDict_.reset();
            ints_.clear();
            for (size_t r : nullRows)
                markNull(r, true);
        }
        floats_.push_back(v);
        markNull(size_, false);
        ++size_;
    } else if (isIntegerLike(type_)) {
        // Only Integer promotes; Boolean, Date, Time and DateTime truncate. In an Integer column
        // 2.5 rebuilds the column as Float and appends 2.5, while 3.0 stays an integer 3. A Date
        // column stores 2.5 as 2.
        if (type_ == sql::ColumnType::Integer && v != double(int64_t(v))) {
            promoteToFloat();
            appendFloat(v);
            return;
        }
        appendInt(int64_t(v));
    } else {
        // Text columns store the %.15g text, for example "0.1".
        appendText(generalText(v));
    }
}

void Column::appendText(std::string_view s) {
    switch (type_) {
    case sql::ColumnType::Text:
        ints_.push(texts_->intern(s));
        ++size_;
        return;
    case sql::ColumnType::Date:
    case sql::ColumnType::Time:
    case sql::ColumnType::DateTime: {
        // Text that does not parse, such as "abc", becomes null rather than an error.
        const int64_t v = type_ == sql::ColumnType::Date   ? parseDate(s)
                          : type_ == sql::ColumnType::Time ? parseTime(s)
                                                           : parseDateTime(s);
        if (v == INT64_MIN)
            appendNull();
        else
            appendInt(v);
        return;
    }
    case sql::ColumnType::Boolean:
        // True only when the text starts with t, T or 1: "true" gives 1, while "yes" and "" give
        // 0.
        appendInt(!s.empty() && (s[0] == 't' || s[0] == 'T' || s[0] == '1'));
        return;
    // Integer and Float parse the leading number through appendFloat, so "2.5" promotes an Integer
    // column and "7" stays integer.
    default: {
        const std::optional<double> d = textNumber(s);
        if (d)
            appendFloat(*d);
        else
            appendNull();
    }
    }
}

// Dictionary columns test code 0; others test the bit, and rows beyond the bitset's words are not
// null.
bool Column::isNull(size_t r) const {
    if (texts_ || floatDict_)
        return ints_.get(r) == 0;
    return r / 64 < nulls_.size() && (nulls_[r / 64] >> (r % 64) & 1);
}

// Float values truncate toward zero. Text is copied into a std::string because strtoll needs a
// terminated string; text that is not a number gives 0.
int64_t Column::intAt(size_t r) const {
    if (isIntegerLike(type_))
        return ints_.get(r);
    if (type_ == sql::ColumnType::Float)
        return int64_t(floatAt(r));
    const auto u = utf8At(r);
    return std::strtoll(std::string(u).c_str(), nullptr, 10);
}

double Column::floatAt(size_t r) const {
    if (floatDict_)
        return floatDict_->value(uint32_t(ints_.get(r)));
    if (type_ == sql::ColumnType::Float)
        return floats_[r];
    if (isIntegerLike(type_))
        return double(ints_.get(r));
    // Text columns give their leading number, or 0.0 when there is none.
    return textNumber(utf8At(r)).value_or(0.0);
}

const QString &Column::textAt(size_t r) const {
    static const QString empty;
    if (!texts_)
        return empty;
    return texts_->text(uint32_t(ints_.get(r)));
}

// Dictionary columns format each distinct value once per formatter; plain columns format every
// call.
QString Column::numberText(size_t r, NumberText ofNumber) const {
    if (floatDict_)
        return floatDict_->text(uint32_t(ints_.get(r)), ofNumber);
    return ofNumber(floatAt(r));
}

// Valid only until the next text is interned into this column, since the arena may reallocate.
std::string_view Column::utf8At(size_t r) const {
    if (!texts_)
        return {};
    return texts_->utf8(uint32_t(ints_.get(r)));
}

// Dictionary columns need only code 0; other columns zero the value and set the null bit.
void Column::setNull(size_t r) {
    if (texts_ || floatDict_) {
        ints_.set(r, 0);
        return;
    }
    if (type_ == sql::ColumnType::Float)
        floats_[r] = 0.0;
    else
        ints_.set(r, 0);
    markNull(r, true);
}

void Column::setInt(size_t r, int64_t v) {
    if (isIntegerLike(type_)) {
        ints_.set(r, v);
        // Clears any earlier null bit on this row.
        markNull(r, false);
    } else if (type_ == sql::ColumnType::Float) {
        setFloat(r, double(v));
    } else {
        setText(r, std::to_string(v));
    }
}

void Column::setFloat(size_t r, double v) {
    if (type_ == sql::ColumnType::Float) {
        if (floatDict_) {
            // The whole column's length is passed as rows. A value overwritten here keeps its code
            // in the dictionary.
            if (uint32_t code = floatDict_->intern(v, size_)) {
                ints_.set(r, code);
                return;
            }
            // Dictionary full: go plain through the append path's conversion, then set.
            const size_t n = size_;
            std::vector<double> plain(n);
            std::vector<size_t> nullRows;
            for (size_t i = 0; i < n; ++i) {
                const auto code = uint32_t(ints_.get(i));
                plain[i] = floatDict_->value(code);
                if (code == 0)
                    nullRows.push_back(i);
            }
            floats_.swap(plain);
            floatDict_.reset();
            ints_.clear();
            for (size_t i : nullRows)
                markNull(i, true);
        }
        floats_[r] = v;
        markNull(r, false);
    } else if (isIntegerLike(type_)) {
        // Promotion works as on append: 2.5 in an Integer column turns the column into Float
        // first.
        if (type_ == sql::ColumnType::Integer && v != double(int64_t(v))) {
            promoteToFloat();
            setFloat(r, v);
            return;
        }
        setInt(r, int64_t(v));
    } else {
        setText(r, generalText(v));
    }
}

// A temporary column of the same type parses the text exactly as an append would, and the result
// is copied over. In an Integer column, "2.5" promotes only the temporary, so intAt truncates and
// the cell receives 2. In a Date column, "abc" makes the cell null.
void Column::setText(size_t r, std::string_view s) {
    if (texts_) {
        ints_.set(r, texts_->intern(s));
        return;
    }
    // Other types read the text as the value it spells, as on append.
    Column tmp(type_);
    tmp.appendText(s);
    if (tmp.isNull(0))
        setNull(r);
    else if (type_ == sql::ColumnType::Float)
        setFloat(r, tmp.floatAt(0));
    else
        setInt(r, tmp.intAt(0));
}

// A freshly built column replaces every member, so a Float column that had gone plain starts again
// with a dictionary.
void Column::clear() {
    Column fresh(type_);
    *this = std::move(fresh);
}

// Plain float columns keep ints_ empty and pop floats_; dictionary and integer columns pop ints_.
// Clearing the bit makes a later append at this row start not null. The width and dictionary
// entries stay.
void Column::popBack() {
    if (size_ == 0)
        return;
    --size_;
    if (!floats_.empty() && floats_.size() > size_)
        floats_.pop_back();
    if (ints_.size() > size_)
        ints_.pop();
    markNull(size_, false);
}

// Dispatch follows this column's type. Texts go through their UTF-8 bytes and are interned again,
// because codes differ between columns.
void Column::appendCopy(const Column &from, size_t r) {
    if (from.isNull(r))
        appendNull();
    else if (type_ == sql::ColumnType::Text)
        appendText(from.utf8At(r));
    else if (type_ == sql::ColumnType::Float)
        appendFloat(from.floatAt(r));
    else
        appendInt(from.intAt(r));
}

void Column::setCopy(size_t r, const Column &from, size_t fromRow) {
    if (from.isNull(fromRow))
        setNull(r);
    else if (type_ == sql::ColumnType::Text)
        setText(r, from.utf8At(fromRow));
    else if (type_ == sql::ColumnType::Float)
        setFloat(r, from.floatAt(fromRow));
    else
        setInt(r, from.intAt(fromRow));
}

// Rebuilds the column by appending every value to a fresh Float column, nulls included, then
// move-assigns it, which replaces type_ too. Other types are left unchanged.
void Column::promoteToFloat() {
    if (type_ != sql::ColumnType::Integer)
        return;
    Column f(sql::ColumnType::Float);
    for (size_t r = 0; r < size_; ++r) {
        if (isNull(r))
            f.appendNull();
        else
            f.appendFloat(double(ints_.get(r)));
    }
    *this = std::move(f);
}

// ---- Dates and times ---------------------------------------------------------------------------

namespace {
// Reads exactly n ASCII digits starting at from; out is untouched when the text is short or holds
// a non-digit.
inline bool digits(std::string_view s, size_t from, size_t n, int &out) {
    if (s.size() < from + n)
        return false;
    int v = 0;
    for (size_t i = from; i < from + n; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}
} // namespace

// Needs "YYYY-MM-DD" at the start and ignores what follows, so date-time texts parse too. QDate
// rejects month 13 or day 31 of a 30-day month.
int64_t parseDate(std::string_view s) {
    int y, m, d;
    if (s.size() < 10 || s[4] != '-' || s[7] != '-' || !digits(s, 0, 4, y) || !digits(s, 5, 2, m) ||
        !digits(s, 8, 2, d))
        return INT64_MIN;
    const QDate date(y, m, d);
    return date.isValid() ? date.toJulianDay() : INT64_MIN;
}

// Seconds are read only when the text has 8 or more characters, and anything after them is
// ignored: "12:30:45.500" gives 43200 + 1800 + 45 = 45045.
int64_t parseTime(std::string_view s) {
    int h, m, sec = 0;
    if (s.size() < 5 || s[2] != ':' || !digits(s, 0, 2, h) || !digits(s, 3, 2, m))
        return INT64_MIN;
    if (s.size() >= 8 && (s[5] != ':' || !digits(s, 6, 2, sec)))
        return INT64_MIN;
    return int64_t(h) * 3600 + m * 60 + sec;
}

// The time starts at index 11, after any separator character at index 10. A missing or unreadable
// time counts as midnight, while "01:00:00" adds 3600.
int64_t parseDateTime(std::string_view s) {
    const int64_t day = parseDate(s);
    if (day == INT64_MIN)
        return INT64_MIN;
    int64_t secs = 0;
    if (s.size() > 11) {
        secs = parseTime(s.substr(11));
        if (secs == INT64_MIN)
            secs = 0;
    }
    return day * 86400 + secs;
}

} // namespace dataset
