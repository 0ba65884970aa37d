/*
 * Reads and writes one value of a data set at its active row, in one of three ways chosen by the
 * field's kind. A data field reads its stored column. A lookup field finds the matching row in its
 * source data set and reads the source's result field there under a row scope. A calculated field
 * runs its text function on the set. The typed readers convert between stored kinds, value() picks
 * a reader by type(), and displayText prefers a column's cached number text, then a display rule,
 * then defaultText, which formats dates, times and floats by hand; writers need the set in edit or
 * insert state.
 */
#include "field.h"

#include "dataset.h"

#include <charconv>
#include <cstdio>

namespace dataset {

namespace {
// Booleans display as these words, and a calculated field reads as true only when its text equals
// the first one, letter case ignored.
const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");

// The general text of printf's "%.15g" (to_chars promises the same digits), with a decimal comma.
QString floatText(double v) {
    // Forty characters hold fifteen significant digits with sign, point and exponent; n counts the
    // characters written, from snprintf when to_chars reports an error. Example: 1234.5 gives
    // "1234.5", then "1234,5"; 1e20 gives "1e+20". No thousands separator is added.
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    const int n = ec == std::errc() ? int(end - buf) : std::snprintf(buf, sizeof buf, "%.15g", v);
    for (int i = 0; i < n; ++i)
        if (buf[i] == '.')
            buf[i] = ',';
    return QString::fromLatin1(buf, n);
}

// "dd/MM/yyyy" and "HH:mm:ss" written digit by digit: QDate::toString goes through the calendar and
// locale machinery, about a microsecond a cell, and exports show hundreds of thousands of dates. The
// digits go straight into the string: copying them from a small buffer stalls on every cell.
void twoDigits(char16_t *at, int v) {
    // v must be 0..99 to give two digits: 7 writes "07", 42 writes "42".
    at[0] = char16_t(u'0' + v / 10);
    at[1] = char16_t(u'0' + v % 10);
}

// QString::data() detaches the string, so the writes that follow go only into this string's own
// buffer.
char16_t *charsOf(QString &s) {
    return reinterpret_cast<char16_t *>(s.data());
}

// The value is a Julian day number, as Date columns store it.
QString dateText(qint64 julianDay) {
    const QDate d = QDate::fromJulianDay(julianDay);
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // The hand-written form has room for four year digits only, so invalid dates and years outside
    // 1..9999 take QDate's own formatting.
    if (!d.isValid() || y < 1 || y > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    QString s(10, Qt::Uninitialized);
    char16_t *t = charsOf(s);
    twoDigits(t, day);
    t[2] = u'/';
    twoDigits(t + 3, m);
    t[5] = u'/';
    // A four-digit year goes in as its hundreds, then its last two digits: y = 1234 writes 12,
    // then 34.
    twoDigits(t + 6, y / 100);
    twoDigits(t + 8, y % 100);
    return s;
}

// As QTime(0, 0).addSecs(secs), which wraps around midnight both ways.
QString timeText(int secs) {
    // The double modulo brings any count into 0..86399: -60 becomes 86340, giving "23:59:00", and
    // 90061 becomes 3661, giving "01:01:01".
    const int s = (secs % 86400 + 86400) % 86400;
    QString text(8, Qt::Uninitialized);
    char16_t *t = charsOf(text);
    twoDigits(t, s / 3600);
    t[2] = u':';
    twoDigits(t + 3, s / 60 % 60);
    t[5] = u':';
    twoDigits(t + 6, s % 60);
    return text;
}
} // namespace

// type() reads the column's own type for data fields, so the type passed here is stored but not
// what a data field reports.
Field::Field(DataSet &ds, QString name, sql::ColumnType type, int column)
    : ds_(ds), name_(std::move(name)), kind_(FieldKind::Data), type_(type), column_(column) {}
// The source's index name is derived once from the source key field names and is reused on every
// row read.
Field::Field(DataSet &ds, QString name, LookupDef lookup)
    : ds_(ds), name_(std::move(name)), kind_(FieldKind::Lookup), lookup_(std::move(lookup)),
      lookupIndexKey_(LookupIndex::nameOf(lookup_.sourceKeyFields)) {}
Field::Field(DataSet &ds, QString name, CalcText calc)
    : ds_(ds), name_(std::move(name)), kind_(FieldKind::Calculated), calc_(std::move(calc)) {}

sql::ColumnType Field::type() const {
    if (kind_ == FieldKind::Data)
        return ds_.column(column_).type();
    // A lookup reports its source result field's type, and text while the source is inactive or
    // lacks that field.
    if (kind_ == FieldKind::Lookup) {
        if (Field *r = lookupResult())
            return r->type();
        return sql::ColumnType::Text;
    }
    return type_; // a calculated field: what its text shows, as declared (a text unless said otherwise)
}

// Gives -1 when the source is missing, either set is inactive, any key field is null, or no source
// row matches.
long long Field::lookupRow() const {
    DataSet *src = lookup_.source;
    if (!src || !src->isActive() || !ds_.isActive())
        return -1;
    // An empty key matches nothing, as a join would not.
    for (const Field *k : keyFields())
        if (k->isNull())
            return -1;
    // (A column of integers meeting a fraction becomes a float column: the kinds are checked every time.)
    const Field *key = sourceFields().integerKey;
    // The by-number search is taken only when the source's single key and this set's single key
    // both hold integers right now. Otherwise the keys are joined into one text and searched by
    // the source's named index.
    if (key && key->type() == sql::ColumnType::Integer &&
        lookupKeys_.front()->type() == sql::ColumnType::Integer)
        return src->findIntegerLookupRow(key->name(), lookupKeys_.front()->asInteger());
    return src->findLookupRow(lookupIndexKey_, lookup_.sourceKeyFields, LookupIndex::keyText(lookupKeys_));
}

// Key names are resolved to field pointers on the first call and kept. An empty key list keeps the
// cache empty, so it is resolved again on every call.
const std::vector<const Field *> &Field::keyFields() const {
    if (lookupKeys_.empty()) {
        std::vector<const Field *> keys;
        for (const QString &k : lookup_.keyFields)
            keys.push_back(&ds_.fieldByName(k));
        lookupKeys_ = std::move(keys);
    }
    return lookupKeys_;
}

// The cached entry stays valid while the source's generation, field count and first field's
// address all match; reopening the source or remaking its fields rebuilds it. The initial
// generation of all ones forces the first build. The source must not be null; each caller checks
// it first.
const Field::SourceFields &Field::sourceFields() const {
    const DataSet &src = *lookup_.source;
    const Field *first = src.fieldCount() ? &src.field(0) : nullptr;
    if (source_.generation == src.generation() && source_.fieldCount == src.fieldCount() &&
        source_.first == first)
        return source_;
    source_ = {src.generation(), src.fieldCount(), first, nullptr, src.findField(lookup_.resultField)};
    const auto integer = [](const Field *f) {
        return f && f->kind() == FieldKind::Data && f->type() == sql::ColumnType::Integer;
    };
    // integerKey is set only for exactly one key on each side, both data fields of integer type;
    // otherwise it stays null and lookups go by text.
    if (keyFields().size() == 1 && lookup_.sourceKeyFields.size() == 1 && integer(lookupKeys_.front())) {
        const Field *key = src.findField(lookup_.sourceKeyFields.front());
        if (integer(key))
            source_.integerKey = key;
    }
    return source_;
}

// Null while the source is missing or inactive, and also when the source has no field with the
// result name.
Field *Field::lookupResult() const {
    DataSet *src = lookup_.source;
    return src && src->isActive() ? sourceFields().result : nullptr;
}

// Lookup fields read the source's field at the matching row; this runs `read` there, or gives `empty`.
#define READ_LOOKUP(read, empty)                                                                             \
    do {                                                                                                     \
        const long long row = lookupRow();                                                                   \
        Field *r = row < 0 ? nullptr : lookupResult();                                                       \
        if (!r)                                                                                              \
            return empty;                                                                                    \
        DataSet::RowScope scope(*lookup_.source, size_t(row));                                               \
        return r->read;                                                                                      \
    } while (0)

// A data field is null when the set is closed or has no active row. A lookup field is null with no
// matching row. A calculated field is null when its text is empty.
bool Field::isNull() const {
    switch (kind_) {
    case FieldKind::Data:
        return !ds_.isActive() || !ds_.hasActiveRow() || ds_.column(column_).isNull(ds_.activeRow());
    case FieldKind::Lookup:
        READ_LOOKUP(isNull(), true);
    case FieldKind::Calculated:
        return asString().isEmpty();
    }
    return true;
}

double Field::asFloat() const {
    switch (kind_) {
    case FieldKind::Data:
        return isNull() ? 0.0 : ds_.column(column_).floatAt(ds_.activeRow());
    case FieldKind::Lookup:
        READ_LOOKUP(asFloat(), 0.0);
    case FieldKind::Calculated:
        // The text is read as a number with dot thousands separators and a decimal comma:
        // "1.234,5" becomes "1234,5", then "1234.5", then 1234.5. Text that does not parse gives
        // 0.
        return asString()
            .trimmed()
            .replace(QLatin1Char('.'), QString())
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    }
    return 0.0;
}

qint64 Field::asInteger() const {
    switch (kind_) {
    case FieldKind::Data:
        return isNull() ? 0 : ds_.column(column_).intAt(ds_.activeRow());
    case FieldKind::Lookup:
        READ_LOOKUP(asInteger(), 0);
    case FieldKind::Calculated:
        // Text that does not parse as a whole integer, such as "12,5", gives 0.
        return asString().trimmed().toLongLong();
    }
    return 0;
}

QString Field::asString() const {
    switch (kind_) {
    case FieldKind::Data:
        if (isNull())
            return QString();
        // Other column types go through defaultText, so dates come out "dd/MM/yyyy" and floats
        // with a comma.
        if (ds_.column(column_).type() == sql::ColumnType::Text)
            return ds_.column(column_).textAt(ds_.activeRow());
        return defaultText();
    case FieldKind::Lookup:
        READ_LOOKUP(asString(), QString());
    case FieldKind::Calculated:
        return ds_.isActive() && ds_.hasActiveRow() ? calc_(ds_) : QString();
    }
    return QString();
}

bool Field::asBoolean() const {
    if (kind_ == FieldKind::Data)
        return !isNull() && ds_.column(column_).intAt(ds_.activeRow()) != 0;
    if (kind_ == FieldKind::Lookup)
        READ_LOOKUP(asBoolean(), false);
    return asString().compare(TrueText, Qt::CaseInsensitive) == 0;
}

QDate Field::asDate() const {
    if (kind_ == FieldKind::Lookup)
        READ_LOOKUP(asDate(), QDate());
    if (kind_ != FieldKind::Data || isNull())
        return QDate();
    const Column &c = ds_.column(column_);
    // Date columns hold a Julian day. DateTime columns hold the Julian day times 86400 plus the
    // seconds of the day, so dividing by 86400 gives the day: d*86400 + 3661 gives day d.
    if (c.type() == sql::ColumnType::Date)
        return QDate::fromJulianDay(c.intAt(ds_.activeRow()));
    if (c.type() == sql::ColumnType::DateTime)
        return QDate::fromJulianDay(c.intAt(ds_.activeRow()) / 86400);
    const QString t = asString();
    // Text is tried as "yyyy-MM-dd", then as "dd/MM/yyyy", each on its first ten characters.
    // Calculated fields always give an invalid date.
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
}

QTime Field::asTime() const {
    if (kind_ == FieldKind::Lookup)
        READ_LOOKUP(asTime(), QTime());
    if (kind_ != FieldKind::Data || isNull())
        return QTime();
    const Column &c = ds_.column(column_);
    // Time columns hold seconds since midnight; a DateTime keeps its seconds of the day as the
    // remainder: d*86400 + 3661 gives 01:01:01.
    if (c.type() == sql::ColumnType::Time)
        return QTime(0, 0).addSecs(int(c.intAt(ds_.activeRow())));
    if (c.type() == sql::ColumnType::DateTime)
        return QTime(0, 0).addSecs(int(c.intAt(ds_.activeRow()) % 86400));
    return QTime::fromString(asString().left(8), QStringLiteral("HH:mm:ss"));
}

QDateTime Field::asDateTime() const {
    const QDate d = asDate();
    // A missing time means midnight. A Date column's asTime reads its "dd/MM/yyyy" text as a time,
    // fails and so takes midnight; an invalid date gives an invalid QDateTime.
    return d.isValid() ? QDateTime(d, asTime().isValid() ? asTime() : QTime(0, 0)) : QDateTime();
}

QVariant Field::value() const {
    if (isNull())
        return QVariant();
    // type() follows a lookup to its result field, so the chosen reader returns the value in the
    // source's kind. A calculated field uses its declared type.
    switch (type()) {
    case sql::ColumnType::Integer:
        return asInteger();
    case sql::ColumnType::Float:
        return asFloat();
    case sql::ColumnType::Boolean:
        return asBoolean();
    case sql::ColumnType::Date:
        return asDate();
    case sql::ColumnType::Time:
        return asTime();
    case sql::ColumnType::DateTime:
        return asDateTime();
    default:
        return asString();
    }
}

QString Field::displayText() const {
    // With a number formatter set, a non-null stored number uses the column's text for that value.
    // Null values, non-number columns and calculated fields fall through to the rule or the
    // default text.
    if (ofNumber_)
        if (auto t = storedNumberText())
            return *std::move(t);
    return rule_ ? rule_(*this) : defaultText();
}

std::optional<QString> Field::storedNumberText() const {
    const Field *stored = this;
    long long row = -1;
    // A data field uses its own active row. A lookup uses the source's matching row and result
    // field. A calculated field leaves row at -1 and so gets nothing.
    if (kind_ == FieldKind::Data) {
        if (ds_.isActive() && ds_.hasActiveRow())
            row = (long long)ds_.activeRow();
    } else if (kind_ == FieldKind::Lookup) {
        row = lookupRow();
        stored = row < 0 ? nullptr : lookupResult();
    }
    // A lookup whose result is itself a lookup or calculated field is not a stored column, so no
    // cached text applies.
    if (row < 0 || !stored || stored->kind_ != FieldKind::Data)
        return std::nullopt;
    const Column &c = stored->ds_.column(stored->column_);
    const bool number = c.type() == sql::ColumnType::Float || c.type() == sql::ColumnType::Integer;
    if (!number || c.isNull(size_t(row)))
        return std::nullopt;
    return c.numberText(size_t(row), ofNumber_);
}

QString Field::defaultText() const {
    if (kind_ == FieldKind::Calculated)
        return asString();
    if (kind_ == FieldKind::Lookup) {
        const long long row = lookupRow();
        Field *r = row < 0 ? nullptr : lookupResult();
        if (!r)
            return QString();
        // The source's active row is moved to the matched row only while the scope lives, so the
        // result's own display rule formats it there.
        DataSet::RowScope scope(*lookup_.source, size_t(row));
        return r->displayText();
    }
    if (isNull())
        return QString();
    const Column &c = ds_.column(column_);
    const size_t row = ds_.activeRow();
    switch (c.type()) {
    case sql::ColumnType::Integer:
        return QString::number(c.intAt(row));
    case sql::ColumnType::Float:
        return floatText(c.floatAt(row));
    case sql::ColumnType::Boolean:
        return c.intAt(row) ? TrueText : FalseText;
    case sql::ColumnType::Date:
        return dateText(c.intAt(row));
    case sql::ColumnType::Time:
        return timeText(int(c.intAt(row)));
    case sql::ColumnType::DateTime: {
        const qint64 v = c.intAt(row);
        // A DateTime shows as date, space, time: d*86400 + 3661 shows day d followed by
        // "01:01:01".
        return dateText(v / 86400) + QLatin1Char(' ') + timeText(int(v % 86400));
    }
    default:
        return c.textAt(row);
    }
}

// ---- Writing ------------------------------------------------------------------------------------

void Field::checkWritable() const {
    // Only data fields can be written, and only while the set is in edit or insert state; anything
    // else throws sql::Error.
    if (kind_ != FieldKind::Data)
        throw sql::Error("O campo " + name_.toStdString() + " não pode ser alterado");
    if (ds_.state() != DataSet::State::Edit && ds_.state() != DataSet::State::Insert)
        throw sql::Error("O conjunto de dados " + ds_.name().toStdString() + " não está em edição");
}

void Field::setNull() {
    checkWritable();
    // Each writer stores into the active row's cell of this field's column.
    ds_.column(column_).setNull(ds_.activeRow());
}

void Field::setFloat(double v) {
    checkWritable();
    ds_.column(column_).setFloat(ds_.activeRow(), v);
}

void Field::setInteger(qint64 v) {
    checkWritable();
    ds_.column(column_).setInt(ds_.activeRow(), v);
}

void Field::setString(const QString &v) {
    checkWritable();
    Column &c = ds_.column(column_);
    // A Date column accepts "dd/MM/yyyy" text as a Julian day. Any other text, or text that does
    // not parse as that date, is stored as UTF-8 text.
    if (c.type() == sql::ColumnType::Date) {
        const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) {
            c.setInt(ds_.activeRow(), d.toJulianDay());
            return;
        }
    }
    c.setText(ds_.activeRow(), v.toStdString());
}

void Field::setBoolean(bool v) {
    checkWritable();
    ds_.column(column_).setInt(ds_.activeRow(), v ? 1 : 0);
}

void Field::setDate(const QDate &v) {
    checkWritable();
    // An invalid date is stored as null, not as a day number.
    if (!v.isValid())
        ds_.column(column_).setNull(ds_.activeRow());
    else
        ds_.column(column_).setInt(ds_.activeRow(), v.toJulianDay());
}

void Field::setValue(const QVariant &v) {
    if (v.isNull()) {
        setNull();
        return;
    }
    // The QVariant's own type picks the writer; unsigned integers are converted with toLongLong.
    switch (v.typeId()) {
    case QMetaType::Bool:
        setBoolean(v.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        setInteger(v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        setFloat(v.toDouble());
        break;
    case QMetaType::QDate:
        setDate(v.toDate());
        break;
    case QMetaType::QDateTime: {
        checkWritable();
        const QDateTime dt = v.toDateTime();
        Column &c = ds_.column(column_);
        // A DateTime column gets day*86400 plus whole seconds, with milliseconds dropped. Any
        // other column gets only the date part, through setDate.
        if (c.type() == sql::ColumnType::DateTime)
            c.setInt(ds_.activeRow(),
                     dt.date().toJulianDay() * 86400 + dt.time().msecsSinceStartOfDay() / 1000);
        else
            setDate(dt.date());
        break;
    }
    case QMetaType::QTime:
        checkWritable();
        // A time is stored as whole seconds since midnight.
        ds_.column(column_).setInt(ds_.activeRow(), v.toTime().msecsSinceStartOfDay() / 1000);
        break;
    default:
        setString(v.toString());
    }
}

} // namespace dataset
