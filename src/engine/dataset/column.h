#pragma once
// Column-wise, typed storage of a data set's values. Reports read hundreds of thousands of rows of
// some sixty columns, so a cell costs a few bytes: integers (and dates, times, booleans) are packed in
// the narrowest width that holds them, texts and most numbers are stored once per distinct value and
// referenced by a packed code.

#include "engine/sql/connection.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dataset {

// Uninitialised bytes grown with realloc: a large block grows in place, without copy or zero fill.
class RawBuffer {
public:
    RawBuffer() = default;
    ~RawBuffer() { std::free(p_); }
    RawBuffer(RawBuffer &&o) noexcept : p_(o.p_), n_(o.n_) {
        o.p_ = nullptr;
        o.n_ = 0;
    }
    RawBuffer &operator=(RawBuffer &&o) noexcept {
        if (this != &o) {
            std::free(p_);
            p_ = o.p_;
            n_ = o.n_;
            o.p_ = nullptr;
            o.n_ = 0;
        }
        return *this;
    }
    uint8_t *data() { return p_; }
    const uint8_t *data() const { return p_; }
    size_t size() const { return n_; }
    size_t capacity() const { return n_; }
    void resize(size_t n) {
        void *q = std::realloc(p_, n ? n : 1);
        if (!q)
            throw std::bad_alloc();
        p_ = static_cast<uint8_t *>(q);
        n_ = n;
    }
    void clear() {
        std::free(p_);
        p_ = nullptr;
        n_ = 0;
    }

private:
    uint8_t *p_ = nullptr;
    size_t n_ = 0;
};

// Integers packed at 1, 2, 4 or 8 bytes; widened as a larger value arrives.
class PackedInts {
public:
    size_t size() const { return size_; }
    int64_t get(size_t i) const {
        switch (width_) {
        case 1:
            return reinterpret_cast<const int8_t *>(bytes_.data())[i];
        case 2:
            return reinterpret_cast<const int16_t *>(bytes_.data())[i];
        case 4:
            return reinterpret_cast<const int32_t *>(bytes_.data())[i];
        default:
            return reinterpret_cast<const int64_t *>(bytes_.data())[i];
        }
    }
    void push(int64_t v);
    void set(size_t i, int64_t v);
    void pop() { --size_; }
    void clear();
    size_t bytes() const { return bytes_.capacity(); }

private:
    static int widthFor(int64_t v);
    void widen(int width);
    void store(size_t i, int64_t v);
    RawBuffer bytes_;
    size_t size_ = 0;
    int width_ = 1;
};

// The display text of a stored number, when it depends on the number alone (money, three decimals...).
using NumberText = QString (*)(double);

// Distinct texts, each stored once (UTF-8 bytes and, when first asked for, its QString).
class TextDictionary;
// Distinct float values, each stored once.
class FloatDictionary;

class Column {
public:
    explicit Column(sql::ColumnType type);
    ~Column();
    Column(Column &&) noexcept;
    Column &operator=(Column &&) noexcept;

    sql::ColumnType type() const { return type_; }
    size_t size() const { return size_; }
    size_t memoryBytes() const;

    void appendNull();
    void appendInt(int64_t v); // Integer, Boolean, Date (julian day), Time (seconds), DateTime (seconds)
    void appendFloat(double v);
    void appendText(std::string_view utf8);

    bool isNull(size_t r) const;
    int64_t intAt(size_t r) const;  // the number of an integer-like column; a float truncated; 0 when null
    double floatAt(size_t r) const; // any numeric column as a double; 0 when null
    const QString &textAt(size_t r) const; // Text columns; empty when null
    // ofNumber's text of a numeric cell that is not null; a column of few distinct values formats each
    // of them once.
    QString numberText(size_t r, NumberText ofNumber) const;
    std::string_view utf8At(size_t r) const;

    void setNull(size_t r);
    void setInt(size_t r, int64_t v);
    void setFloat(size_t r, double v);
    void setText(size_t r, std::string_view utf8);
    void clear();
    void popBack();
    // Appends the value of another column's cell (same type).
    void appendCopy(const Column &from, size_t r);
    // Sets a cell to another column's cell (same type).
    void setCopy(size_t r, const Column &from, size_t fromRow);

    // An Integer column that meets a fractional value becomes a Float column.
    void promoteToFloat();

    static bool isIntegerLike(sql::ColumnType t) {
        return t == sql::ColumnType::Integer || t == sql::ColumnType::Boolean || t == sql::ColumnType::Date ||
               t == sql::ColumnType::Time || t == sql::ColumnType::DateTime;
    }

private:
    void markNull(size_t r, bool null);
    sql::ColumnType type_;
    size_t size_ = 0;
    PackedInts ints_;             // integer-like values, or dictionary codes (0 = null) for texts and floats
    std::vector<uint64_t> nulls_; // null bits of integer-like and plain float columns, made on the first null
    std::vector<double> floats_;  // plain float values, once the dictionary grows too large
    std::unique_ptr<TextDictionary> texts_;
    std::unique_ptr<FloatDictionary> floatDict_;
};

// Date and time codes used by integer-like columns.
int64_t parseDate(std::string_view ymd);      // "YYYY-MM-DD" → julian day; INT64_MIN when not a date
int64_t parseTime(std::string_view hms);      // "HH:MM:SS[.fff]" → seconds; INT64_MIN when not a time
int64_t parseDateTime(std::string_view text); // "YYYY-MM-DD[ HH:MM:SS]" → julian day * 86400 + seconds

} // namespace dataset
