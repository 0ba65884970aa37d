#include "dataset.h"

#include "prefetch.h"

#include <QSet>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace dataset {

namespace {
QString lower(const QString &s) { return s.toLower(); }

// The canonical text of a key value: numbers by value (12 and 12.0 agree), texts as they are.
void appendKeyPart(QString &out, const QVariant &v) {
    if (!out.isEmpty())
        out += QChar(0x1f);
    if (v.isNull()) {
        out += QChar(0x1);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        out += v.toBool() ? QLatin1Char('1') : QLatin1Char('0');
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out += QString::number(v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            out += QString::number(qint64(d));
        else
            out += QString::number(d, 'g', 17);
        break;
    }
    case QMetaType::QDate:
        out += QString::number(v.toDate().toJulianDay());
        break;
    default:
        out += v.toString();
    }
}

int compareVariants(const QVariant &a, const QVariant &b, bool caseInsensitive) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    return QString::compare(a.toString(), b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}
// The result's columns without those named in `hidden` (lower case) and, when asked, without those a
// later column repeats.
class HidingCursor final : public sql::Cursor {
public:
    HidingCursor(sql::Cursor &in, QSet<QString> hidden, bool lastWins) : in_(in) {
        for (int c = in.columnCount() - 1; c >= 0; --c) {
            const QString name = in.columnName(c).toLower();
            if (hidden.contains(name))
                continue;
            if (lastWins)
                hidden.insert(name);
            shown_.insert(shown_.begin(), c);
        }
    }
    bool hidesAny() const { return int(shown_.size()) != in_.columnCount(); }
    int columnCount() const override { return int(shown_.size()); }
    QString columnName(int c) const override { return in_.columnName(at(c)); }
    sql::ColumnType columnType(int c) const override { return in_.columnType(at(c)); }
    bool next() override { return in_.next(); }
    bool isNull(int c) const override { return in_.isNull(at(c)); }
    sql::ColumnType valueType(int c) const override { return in_.valueType(at(c)); }
    int64_t intValue(int c) const override { return in_.intValue(at(c)); }
    double floatValue(int c) const override { return in_.floatValue(at(c)); }
    std::string_view textValue(int c) const override { return in_.textValue(at(c)); }

private:
    int at(int c) const { return shown_[size_t(c)]; }
    sql::Cursor &in_;
    std::vector<int> shown_;
};

} // namespace

// Follows the master's current record.
class DataSet::MasterLink final : public DataSetObserver {
public:
    explicit MasterLink(DataSet &detail) : detail_(detail) {}
    void dataSetChanged(DataSet &, Change) override { detail_.masterScrolled(); }

private:
    DataSet &detail_;
};

DataSet::DataSet(QString name) : name_(std::move(name)) {}

DataSet::~DataSet() {
    if (master_ && masterLink_) {
        master_->removeObserver(masterLink_.get());
        auto &siblings = master_->details_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Details that outlive their master forget it rather than reach it later.
    for (DataSet *d : details_) {
        d->master_ = nullptr;
        d->masterLink_.reset();
    }
}

// ---- Opening ------------------------------------------------------------------------------------

void DataSet::open() {
    if (isActive())
        return;
    // Opening a data set opens the closed sources of its lookup fields, which then stay open.
    for (auto &[name, def] : lookupDefs_)
        if (def.source && !def.source->isActive())
            def.source->open();
    resetStore();
    state_ = State::Browse;
    try {
        loadRows();
    } catch (...) {
        state_ = State::Inactive;
        resetStore();
        throw;
    }
    if (fields_.empty())
        createFields({});
    ++generation_;
    rebuildView(false);
}

void DataSet::close() {
    if (!isActive())
        return;
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    beforeDrop();
    state_ = State::Inactive;
    resetStore();
    view_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
    ++generation_;
    lookupIndex_.clear();
    notify(DataSetObserver::Change::Rows);
}

void DataSet::refresh() {
    if (!isActive())
        return;
    post();
    const int pos = pos_;
    beforeDrop();
    resetStore();
    loadRows();
    ++generation_;
    rebuildView(false);
    if (pos >= 0 && !view_.empty())
        setPosition(std::min(pos, int(view_.size()) - 1));
}

void DataSet::resetStore() {
    for (auto &c : columns_)
        c.clear();
    deleted_.clear();
    editRow_ = -1;
    lookupIndex_.clear();
}

void DataSet::defineColumns(const std::vector<FieldSpec> &specs) {
    // An undeclared type (an expression) matches any: its values decide it on reading.
    bool same = columns_.size() == specs.size();
    for (size_t i = 0; same && i < specs.size(); ++i)
        same = specs[i].type == sql::ColumnType::Unknown || columns_[i].type() == specs[i].type;
    if (!same) {
        columns_.clear();
        for (const auto &s : specs)
            columns_.emplace_back(s.type);
    }
    createFields(specs);
}

void DataSet::createFields(const std::vector<FieldSpec> &specs) {
    // A repeated column name gets a suffix, so each column stays reachable.
    std::vector<QString> names;
    QSet<QString> taken;
    for (const auto &column : specs) {
        QString name = column.name;
        for (int n = 1; taken.contains(lower(name)); ++n)
            name = column.name + QLatin1Char('_') + QString::number(n);
        taken.insert(lower(name));
        names.push_back(name);
    }
    // Keep the field objects when the columns are the same, so callers' references stay valid.
    size_t dataFields = 0;
    for (auto &f : fields_)
        dataFields += f->kind() == FieldKind::Data;
    bool same = dataFields == specs.size() && !fields_.empty();
    for (size_t i = 0; same && i < specs.size(); ++i)
        same = fields_[i]->kind() == FieldKind::Data && fields_[i]->name() == names[i] &&
               (specs[i].type == sql::ColumnType::Unknown || fields_[i]->type_ == specs[i].type);
    if (same && fields_.size() == specs.size() + lookupDefs_.size() + calcDefs_.size())
        return;
    fields_.clear();
    byName_.clear();
    auto add = [this](std::unique_ptr<Field> f) {
        const QString key = lower(f->name());
        if (auto it = rules_.find(key); it != rules_.end())
            f->setDisplayRule(*it);
        if (!byName_.contains(key))
            byName_.insert(key, f.get());
        fields_.push_back(std::move(f));
    };
    for (size_t i = 0; i < specs.size(); ++i)
        add(std::make_unique<Field>(*this, names[i], specs[i].type, int(i)));
    for (auto &[name, def] : lookupDefs_)
        add(std::make_unique<Field>(*this, name, def));
    for (auto &[name, calc] : calcDefs_)
        add(std::make_unique<Field>(*this, name, calc));
}

bool DataSet::declaresDerived(const QString &name) const {
    for (const auto &[n, def] : lookupDefs_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    for (const auto &[n, calc] : calcDefs_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DataSet::appendFrom(sql::Cursor &result, Repeated repeated) {
    QSet<QString> derived;
    for (const auto &[n, def] : lookupDefs_)
        derived.insert(lower(n));
    for (const auto &[n, calc] : calcDefs_)
        derived.insert(lower(n));
    HidingCursor hiding(result, std::move(derived), repeated == Repeated::LastWins);
    PrefetchCursor cursor(hiding.hidesAny() ? static_cast<sql::Cursor &>(hiding) : result);
    const int n = cursor.columnCount();
    // A fresh read takes this result's names and types: one query object runs many texts.
    if (storedRows() == 0 || int(columns_.size()) != n) {
        std::vector<FieldSpec> specs;
        for (int c = 0; c < n; ++c)
            specs.push_back({cursor.columnName(c), cursor.columnType(c), 0});
        defineColumns(specs);
    }
    std::vector<sql::ColumnType> declared(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        declared[size_t(c)] = cursor.columnType(c);
    // A column of undeclared type (an expression) takes the type of its first value that is not null.
    std::vector<bool> undecided(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        undecided[size_t(c)] =
            declared[size_t(c)] == sql::ColumnType::Unknown && columns_[size_t(c)].size() == 0;
    while (cursor.next()) {
        for (int c = 0; c < n; ++c) {
            Column &col = columns_[size_t(c)];
            if (cursor.isNull(c)) {
                col.appendNull();
                continue;
            }
            sql::ColumnType t = declared[size_t(c)];
            if (t == sql::ColumnType::Unknown) {
                t = cursor.valueType(c);
                if (undecided[size_t(c)]) {
                    undecided[size_t(c)] = false;
                    if (t != col.type()) {
                        Column typed(t);
                        for (size_t r = 0; r < col.size(); ++r)
                            typed.appendNull();
                        col = std::move(typed);
                    }
                }
            }
            switch (t) {
            case sql::ColumnType::Integer:
                col.appendInt(cursor.intValue(c));
                break;
            case sql::ColumnType::Boolean:
                // Another program may have written a boolean as text ("true", "T", "1").
                if (cursor.valueType(c) == sql::ColumnType::Text)
                    col.appendText(cursor.textValue(c));
                else
                    col.appendInt(cursor.intValue(c) != 0);
                break;
            case sql::ColumnType::Float:
                col.appendFloat(cursor.floatValue(c));
                break;
            default:
                col.appendText(cursor.textValue(c));
            }
        }
    }
    for (int c = 0; c < n; ++c)
        fields_[size_t(c)]->type_ = columns_[size_t(c)].type();
}

size_t DataSet::memoryBytes() const {
    size_t b = view_.capacity() * sizeof(uint32_t);
    for (const auto &c : columns_)
        b += c.memoryBytes();
    return b;
}

// ---- Fields -------------------------------------------------------------------------------------

Field *DataSet::findField(const QString &name) const { return byName_.value(lower(name), nullptr); }

Field &DataSet::fieldByName(const QString &name) const {
    if (Field *f = findField(name))
        return *f;
    throw sql::Error("Campo não encontrado: " + name_.toStdString() + "." + name.toStdString());
}

void DataSet::rebuildFields() {
    std::vector<FieldSpec> specs;
    for (const auto &f : fields_)
        if (f->kind() == FieldKind::Data)
            specs.push_back({f->name(), f->type_, 0});
    fields_.clear();
    byName_.clear();
    createFields(specs);
}

void DataSet::addLookupField(const QString &name, LookupDef def) {
    lookupDefs_.emplace_back(name, std::move(def));
    rebuildFields();
}

void DataSet::addCalculatedField(const QString &name, CalcText calc) {
    calcDefs_.emplace_back(name, std::move(calc));
    rebuildFields();
}

void DataSet::setDisplayRule(const QString &field, DisplayRule rule) {
    rules_.insert(lower(field), rule);
    if (Field *f = findField(field))
        f->setDisplayRule(std::move(rule));
}

// ---- Navigation ---------------------------------------------------------------------------------

int DataSet::recordCount() const { return isActive() ? int(view_.size()) : 0; }

size_t DataSet::currentRow() const {
    if (state_ == State::Insert || state_ == State::Edit)
        return storedRows() - 1;
    return pos_ >= 0 && size_t(pos_) < view_.size() ? view_[size_t(pos_)] : 0;
}

size_t DataSet::rowAt(int position) const { return view_[size_t(position)]; }

void DataSet::setPosition(int pos) {
    if (view_.empty()) {
        pos_ = -1;
        eof_ = bof_ = true;
    } else {
        pos_ = std::clamp(pos, 0, int(view_.size()) - 1);
    }
    notify(DataSetObserver::Change::Current);
}

void DataSet::first() {
    setPosition(0);
    eof_ = view_.empty();
    bof_ = true;
}

void DataSet::last() {
    setPosition(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

void DataSet::next() {
    if (pos_ + 1 >= int(view_.size())) {
        eof_ = true;
        return;
    }
    bof_ = false;
    eof_ = false;
    setPosition(pos_ + 1);
}

void DataSet::prior() {
    if (pos_ <= 0) {
        bof_ = true;
        return;
    }
    eof_ = false;
    bof_ = false;
    setPosition(pos_ - 1);
}

void DataSet::moveTo(int position) {
    setPosition(position);
    eof_ = view_.empty();
    bof_ = view_.empty();
}

// ---- View: master range, filter, order ----------------------------------------------------------

std::vector<std::pair<QString, QVariant>> DataSet::masterRange() const {
    std::vector<std::pair<QString, QVariant>> out;
    if (!master_)
        return out;
    const bool masterHasRow = master_->isActive() && master_->recordCount() > 0;
    for (int i = 0; i < detailFields_.size(); ++i)
        out.emplace_back(detailFields_[i],
                         masterHasRow ? master_->fieldByName(masterFields_[i]).value() : QVariant());
    return out;
}

bool DataSet::rowMatchesMaster(size_t row) const {
    if (!master_ || !master_->isActive() || master_->recordCount() == 0)
        return master_ == nullptr;
    RowScope scope(*this, row);
    for (int i = 0; i < detailFields_.size(); ++i) {
        const QVariant want = master_->fieldByName(masterFields_[i]).value();
        const Field &f = fieldByName(detailFields_[i]);
        if (f.isNull() || want.isNull() || compareVariants(f.value(), want, false) != 0)
            return false;
    }
    return true;
}

void DataSet::rebuildView(bool keepPosition) {
    const long long keepRow = keepPosition && pos_ >= 0 && size_t(pos_) < view_.size() ? view_[size_t(pos_)] : -1;
    view_.clear();
    lookupIndex_.clear();
    const size_t n = storedRows() - (state_ == State::Edit || state_ == State::Insert ? 1 : 0);
    const bool byMaster = master_ && !reloadsForRange();
    const bool byFilter = filtered_ && !filter_.isEmpty() && !filterAppliedBySource();
    view_.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        if (!deleted_.empty() && r < deleted_.size() && deleted_[r])
            continue;
        if (byMaster && !rowMatchesMaster(r))
            continue;
        if (byFilter) {
            RowScope scope(*this, r);
            if (!matches(filter_, *this))
                continue;
        }
        view_.push_back(uint32_t(r));
    }
    sortView(view_);
    int pos = view_.empty() ? -1 : 0;
    if (keepRow >= 0) {
        auto it = std::find(view_.begin(), view_.end(), uint32_t(keepRow));
        if (it != view_.end())
            pos = int(it - view_.begin());
    }
    pos_ = pos;
    eof_ = view_.empty();
    bof_ = true;
    notify(DataSetObserver::Change::Rows);
}

std::vector<std::pair<Field *, SortKey>> DataSet::currentKeys() const {
    std::vector<std::pair<Field *, SortKey>> keys;
    for (const auto &k : orderKeys_)
        keys.emplace_back(&fieldByName(k.field), k);
    return keys;
}

int DataSet::compareRows(size_t a, size_t b, const std::vector<std::pair<Field *, SortKey>> &keys) const {
    for (const auto &[f, k] : keys) {
        int c = 0;
        if (f->kind() == FieldKind::Data) {
            const Column &col = column(f->column());
            const bool na = col.isNull(a), nb = col.isNull(b);
            if (na || nb) {
                c = na == nb ? 0 : (na ? -1 : 1);
            } else if (col.type() == sql::ColumnType::Text) {
                if (k.caseInsensitive)
                    c = QString::compare(col.textAt(a), col.textAt(b), Qt::CaseInsensitive);
                else {
                    const auto x = col.utf8At(a), y = col.utf8At(b);
                    c = x < y ? -1 : (x > y ? 1 : 0);
                }
            } else if (col.type() == sql::ColumnType::Float) {
                const double x = col.floatAt(a), y = col.floatAt(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                const int64_t x = col.intAt(a), y = col.intAt(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            }
        } else {
            QVariant x, y;
            {
                RowScope s(*this, a);
                x = f->value();
            }
            {
                RowScope s(*this, b);
                y = f->value();
            }
            c = compareVariants(x, y, k.caseInsensitive);
        }
        if (c != 0)
            return k.descending ? -c : c;
    }
    return 0;
}

void DataSet::sortView(std::vector<uint32_t> &rows) const {
    if (orderKeys_.empty())
        return;
    const auto keys = currentKeys();
    std::stable_sort(rows.begin(), rows.end(),
                     [&](uint32_t a, uint32_t b) { return compareRows(a, b, keys) < 0; });
}

void DataSet::addIndex(IndexOrder order) {
    for (auto &i : indexes_)
        if (i.name.compare(order.name, Qt::CaseInsensitive) == 0) {
            i = std::move(order);
            return;
        }
    indexes_.push_back(std::move(order));
}

void DataSet::setIndexName(const QString &name) {
    if (name.isEmpty()) {
        indexName_.clear();
        orderKeys_.clear();
    } else {
        auto it = std::find_if(indexes_.begin(), indexes_.end(),
                               [&](const IndexOrder &i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == indexes_.end())
            throw sql::Error("Índice não encontrado: " + name_.toStdString() + "." + name.toStdString());
        indexName_ = it->name;
        orderKeys_ = it->keys;
    }
    if (isActive())
        rebuildView(false);
}

void DataSet::setIndexFieldNames(const QString &fields) {
    indexName_.clear();
    orderKeys_.clear();
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        orderKeys_.push_back({f.trimmed(), false, false});
    if (isActive())
        rebuildView(false);
}

bool DataSet::findKey(const std::vector<QVariant> &values) {
    if (orderKeys_.size() < values.size() || values.empty())
        throw sql::Error("Nenhum índice ativo para a busca por chave em " + name_.toStdString());
    {
        QStringList keyFields;
        LocateOptions o;
        for (size_t i = 0; i < values.size(); ++i) {
            keyFields << orderKeys_[i].field;
            o.caseInsensitive = o.caseInsensitive || orderKeys_[i].caseInsensitive;
        }
        prepareLocate(keyFields, values, o);
    }
    const auto keys = currentKeys();
    auto cmp = [&](uint32_t row) {
        RowScope scope(*this, row);
        for (size_t i = 0; i < values.size(); ++i) {
            int c = compareVariants(keys[i].first->value(), values[i], keys[i].second.caseInsensitive);
            if (c != 0)
                return keys[i].second.descending ? -c : c;
        }
        return 0;
    };
    auto it = std::partition_point(view_.begin(), view_.end(), [&](uint32_t r) { return cmp(r) < 0; });
    if (it == view_.end() || cmp(*it) != 0)
        return false;
    moveTo(int(it - view_.begin()));
    return true;
}

void DataSet::findNearest(const std::vector<QVariant> &values) {
    const auto keys = currentKeys();
    auto it = std::partition_point(view_.begin(), view_.end(), [&](uint32_t r) {
        RowScope scope(*this, r);
        for (size_t i = 0; i < values.size() && i < keys.size(); ++i) {
            int c = compareVariants(keys[i].first->value(), values[i], keys[i].second.caseInsensitive);
            if (c != 0)
                return (keys[i].second.descending ? -c : c) < 0;
        }
        return false;
    });
    moveTo(it == view_.end() ? int(view_.size()) - 1 : int(it - view_.begin()));
}

// ---- Filters and locate -------------------------------------------------------------------------

void DataSet::setFilter(Filter f) {
    filter_ = std::move(f);
    if (isActive() && filtered_)
        filterChanged();
}

void DataSet::setFiltered(bool on) {
    if (filtered_ == on)
        return;
    filtered_ = on;
    if (isActive())
        filterChanged();
}

void DataSet::filterChanged() { rebuildView(false); }

bool DataSet::locate(const QStringList &fields, const std::vector<QVariant> &values, LocateOptions o) {
    prepareLocate(fields, values, o);
    std::vector<Field *> fs;
    for (const QString &f : fields)
        fs.push_back(&fieldByName(f));
    for (size_t p = 0; p < view_.size(); ++p) {
        RowScope scope(*this, view_[p]);
        bool ok = true;
        for (size_t i = 0; ok && i < fs.size(); ++i) {
            const QVariant &want = values[i];
            if (o.partialKey && fs[i]->type() == sql::ColumnType::Text) {
                ok = fs[i]->asString().startsWith(want.toString(), o.caseInsensitive ? Qt::CaseInsensitive
                                                                                     : Qt::CaseSensitive);
            } else {
                ok = compareVariants(fs[i]->value(), want, o.caseInsensitive) == 0 && !fs[i]->isNull();
                if (want.isNull())
                    ok = fs[i]->isNull();
            }
        }
        if (ok) {
            moveTo(int(p));
            return true;
        }
    }
    return false;
}

QString DataSet::keyText(const std::vector<QVariant> &values) {
    QString k;
    for (const auto &v : values)
        appendKeyPart(k, v);
    return k;
}

QString DataSet::rowKeyText(const QStringList &fields) const {
    QString k;
    for (const QString &f : fields)
        appendKeyPart(k, fieldByName(f).value());
    return k;
}

QString DataSet::keyText(const std::vector<const Field *> &fields) {
    QString k;
    for (const Field *f : fields)
        appendKeyPart(k, f->value());
    return k;
}

QString DataSet::lookupIndexKey(const QStringList &keyFields) {
    return keyFields.join(QLatin1Char(';')).toLower();
}

long long DataSet::findLookupRow(const QStringList &keyFields, const QString &key) const {
    return findLookupRow(lookupIndexKey(keyFields), keyFields, key);
}

long long DataSet::findLookupRow(const QString &indexKey, const QStringList &keyFields,
                                 const QString &key) const {
    auto it = lookupIndex_.find(indexKey);
    if (it == lookupIndex_.end()) {
        QHash<QString, long long> index;
        index.reserve(qsizetype(view_.size()));
        for (uint32_t r : view_) {
            RowScope scope(*this, r);
            const QString k = rowKeyText(keyFields);
            if (!index.contains(k))
                index.insert(k, r);
        }
        it = lookupIndex_.insert(indexKey, std::move(index));
    }
    return it->value(key, -1);
}

QVariant DataSet::lookupValue(const QStringList &keyFields, const std::vector<QVariant> &values,
                              const QString &resultField) {
    const long long row = findLookupRow(keyFields, keyText(values));
    if (row < 0)
        return QVariant();
    RowScope scope(*this, size_t(row));
    return fieldByName(resultField).value();
}

// ---- Master/detail ------------------------------------------------------------------------------

void DataSet::setMaster(DataSet *master, const QStringList &masterFields, const QStringList &detailFields) {
    if (master_ && masterLink_) {
        master_->removeObserver(masterLink_.get());
        auto &siblings = master_->details_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    master_ = master;
    masterFields_ = masterFields;
    detailFields_ = detailFields;
    if (master_) {
        masterLink_ = std::make_unique<MasterLink>(*this);
        master_->addObserver(masterLink_.get());
        master_->details_.push_back(this);
    } else {
        masterLink_.reset();
    }
    if (isActive())
        masterScrolled();
}

void DataSet::masterScrolled() {
    if (!isActive() || state_ == State::Edit || state_ == State::Insert)
        return;
    if (reloadsForRange()) {
        beforeDrop();
        resetStore();
        masterChanged();
        ++generation_;
    }
    rebuildView(false);
}

// ---- Editing ------------------------------------------------------------------------------------

void DataSet::edit() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (state_ != State::Browse || view_.empty())
        throw sql::Error("Não há registro para alterar em " + name_.toStdString());
    // The record being edited is copied to a scratch row at the end; post copies it back.
    editRow_ = currentRow();
    for (auto &c : columns_)
        c.appendCopy(c, size_t(editRow_));
    state_ = State::Edit;
}

void DataSet::append() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (state_ != State::Browse)
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não está aberto");
    for (auto &c : columns_)
        c.appendNull();
    state_ = State::Insert;
}

void DataSet::post() {
    if (state_ == State::Edit) {
        const size_t scratch = storedRows() - 1;
        for (auto &c : columns_) {
            c.setCopy(size_t(editRow_), c, scratch);
            c.popBack();
        }
        const size_t row = size_t(editRow_);
        editRow_ = -1;
        state_ = State::Browse;
        rowPosted(row, false);
        // The edited record leaves the view and comes back where its new values put it in the order,
        // without re-sorting the set (fill loops edit a row per source row). It stays current.
        auto it = pos_ >= 0 && size_t(pos_) < view_.size() && view_[size_t(pos_)] == uint32_t(row)
                      ? view_.begin() + pos_
                      : std::find(view_.begin(), view_.end(), uint32_t(row));
        if (it != view_.end())
            view_.erase(it);
        appendToView(row);
    } else if (state_ == State::Insert) {
        const size_t row = storedRows() - 1;
        state_ = State::Browse;
        rowPosted(row, true);
        appendToView(row);
    }
}

void DataSet::appendToView(size_t row) {
    // Placing one row must not re-sort the whole set: binary search, rows of equal keys in stored order
    // as the full sort leaves them.
    lookupIndex_.clear();
    const bool byFilter = filtered_ && !filter_.isEmpty();
    bool visible = !(master_ && !rowMatchesMaster(row));
    if (visible && byFilter) {
        RowScope scope(*this, row);
        visible = matches(filter_, *this);
    }
    if (!visible) {
        notify(DataSetObserver::Change::Rows);
        return;
    }
    auto at = view_.end();
    if (!orderKeys_.empty()) {
        const auto keys = currentKeys();
        at = std::partition_point(view_.begin(), view_.end(),
                                  [&](uint32_t r) {
                                      const int c = compareRows(r, row, keys);
                                      return c < 0 || (c == 0 && r < row);
                                  });
    }
    at = view_.insert(at, uint32_t(row));
    pos_ = int(at - view_.begin());
    eof_ = bof_ = false;
    notify(DataSetObserver::Change::Rows);
}

void DataSet::cancel() {
    if (state_ == State::Edit || state_ == State::Insert) {
        for (auto &c : columns_)
            c.popBack();
        editRow_ = -1;
        state_ = State::Browse;
    }
}

void DataSet::deleteRecord() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    cancel();
    if (view_.empty())
        return;
    const size_t row = currentRow();
    if (deleted_.size() <= row)
        deleted_.resize(storedRows(), false);
    deleted_[row] = true;
    rowDeleted(row);
    const int pos = pos_;
    view_.erase(view_.begin() + pos);
    lookupIndex_.clear();
    pos_ = view_.empty() ? -1 : std::min(pos, int(view_.size()) - 1);
    eof_ = view_.empty();
    notify(DataSetObserver::Change::Rows);
}

void DataSet::emptyRows() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    cancel();
    resetStore();
    rowsEmptied();
    rebuildView(false);
}

// ---- Observers ----------------------------------------------------------------------------------

void DataSet::addObserver(DataSetObserver *o) { observers_.push_back(o); }

void DataSet::removeObserver(DataSetObserver *o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void DataSet::enableControls() {
    if (disabled_ > 0 && --disabled_ == 0 && changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        notify(DataSetObserver::Change::Rows);
    }
}

void DataSet::notify(DataSetObserver::Change c) {
    if (disabled_ > 0) {
        changedWhileDisabled_ = true;
        return;
    }
    const auto copy = observers_;
    for (auto *o : copy)
        o->dataSetChanged(*this, c);
}

} // namespace dataset
