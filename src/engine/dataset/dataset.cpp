/*
 * Opens, re-reads and closes a DataSet, builds its fields from column specs and lets callers move
 * through, order, filter, search and watch it. Opening first opens the sources its lookup fields
 * read, then clears the store, has the subclass fill the columns in loadRows (which defines
 * columns and fields), and builds the view. The view holds the store rows shown, after the deleted
 * rows, the master range and the filter are dropped and the current order is applied. The
 * generation and content counters go up on each read or clear, and every change of rows or current
 * record ends in notify. Notify holds calls back while controls are disabled.
 */
#include "dataset.h"

#include <QSet>

#include <algorithm>

namespace dataset {

namespace {
QString lower(const QString &s) {
    return s.toLower();
}
} // namespace

// ---- Opening ------------------------------------------------------------------------------------

void DataSet::open() {
    // On a set already open, open does nothing unless it holds only some columns (read for lookups
    // alone); then it closes and reads every column.
    if (isActive()) {
        if (!partlyRead())
            return;
        close();
    }
    // Opening a data set opens the sources of its lookup fields, which then stay open, each with the
    // columns its lookups read.
    std::vector<std::pair<DataSet *, QStringList>> sources;
    // Groups lookup definitions by source, so each source is opened once with the key and result
    // columns of all lookups that read it.
    for (auto &[name, def] : lookupDefs_) {
        if (!def.source)
            continue;
        auto it = std::find_if(sources.begin(), sources.end(),
                               [&](const auto &s) { return s.first == def.source; });
        if (it == sources.end())
            it = sources.insert(sources.end(), {def.source, {}});
        it->second << def.sourceKeyFields << def.resultField;
    }
    for (auto &[source, columns] : sources)
        source->openForLookups(columns);
    resetStore();
    state_ = State::Browse;
    // If loading fails, the set goes back to Inactive with an empty store before the exception
    // leaves, so no half-read rows stay visible.
    try {
        loadRows();
    } catch (...) {
        state_ = State::Inactive;
        resetStore();
        throw;
    }
    // Even when loadRows defined no columns, this still creates the lookup and calculated fields.
    if (fields_.empty())
        createFields({});
    ++generation_;
    ++contentVersion_;
    rebuildView(false);
}

void DataSet::close() {
    if (!isActive())
        return;
    // A pending edit or insert is cancelled, not posted, on closing.
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    // Runs before the store is cleared, so a subclass can still write the rows it holds.
    beforeDrop();
    state_ = State::Inactive;
    resetStore();
    view_.clear();
    ++generation_;
    lookupIndex_.clear();
    notify(DataSetObserver::Change::Rows);
}

void DataSet::refresh() {
    if (!isActive())
        return;
    // Refresh posts a pending edit first, so it is not lost when the rows are re-read.
    post();
    const int pos = view_.position();
    beforeDrop();
    resetStore();
    loadRows();
    ++generation_;
    rebuildView(false);
    // Restores the same position number in the new view, not the same record; it is skipped when
    // the set had no current record or now has no rows.
    if (pos >= 0 && !view_.empty()) {
        view_.setPosition(pos);
        currentMoved();
    }
}

// Columns are emptied but kept with their types; the edit row, deleted marks and lookup index go
// with the old rows.
void DataSet::resetStore() {
    ++contentVersion_;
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
        // Names are compared in lower case; for columns id, ID, id this gives id, ID_1 and id_2.
        for (int n = 1; taken.contains(lower(name)); ++n)
            name = column.name + QLatin1Char('_') + QString::number(n);
        taken.insert(lower(name));
        names.push_back(name);
    }
    // Keep the field objects when the columns are the same, so callers' references stay valid.
    size_t dataFields = 0;
    for (auto &f : fields_)
        dataFields += f->kind() == FieldKind::Data;
    // Reuse needs the data fields first, in spec order, with equal names and types, and exactly
    // one field per lookup and calculated definition after them.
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
            f->setDisplayRule(it->first, it->second);
        // When two fields share a lower-case name, the one added first keeps it, so data fields
        // win over lookup and calculated fields.
        if (!byName_.contains(key))
            byName_.insert(key, f.get());
        fields_.push_back(std::move(f));
    };
    for (size_t i = 0; i < specs.size(); ++i)
        add(std::make_unique<Field>(*this, names[i], specs[i].type, int(i)));
    for (auto &[name, def] : lookupDefs_)
        add(std::make_unique<Field>(*this, name, def));
    for (auto &[name, calc] : calcDefs_) {
        auto f = std::make_unique<Field>(*this, name, calc);
        // A calculated field is Text unless declareFieldType gave it another type.
        f->type_ = declaredTypes_.value(lower(name), sql::ColumnType::Text);
        add(std::move(f));
    }
}

size_t DataSet::memoryBytes() const {
    size_t b = view_.memoryBytes();
    for (const auto &c : columns_)
        b += c.memoryBytes();
    return b;
}

// ---- Fields -------------------------------------------------------------------------------------

Field *DataSet::findField(const QString &name) const {
    return byName_.value(lower(name), nullptr);
}

Field &DataSet::fieldByName(const QString &name) const {
    if (Field *f = findField(name))
        return *f;
    throw sql::Error("Campo não encontrado: " + name_.toStdString() + "." + name.toStdString());
}

// Clearing fields_ first makes createFields' reuse check fail, so every field is rebuilt and a new
// lookup or calculated field is added.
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
    if (def.source)
        def.source->servesLookups_ = true;
    lookupDefs_.emplace_back(name, std::move(def));
    rebuildFields();
}

void DataSet::addCalculatedField(const QString &name, CalcText calc) {
    calcDefs_.emplace_back(name, std::move(calc));
    rebuildFields();
}

// For a calculated field the type says what its text shows: a number (Integer or Float) or a text.
void DataSet::declareFieldType(const QString &name, sql::ColumnType type) {
    declaredTypes_.insert(lower(name), type);
    // Only a calculated field changes type at once; a stored column takes the declared type the
    // next time a result is appended.
    if (Field *f = findField(name); f && f->kind() == FieldKind::Calculated)
        f->type_ = type;
}

void DataSet::setDisplayRule(const QString &field, DisplayRule rule, NumberText ofNumber) {
    // The rule is kept by name, so fields created on later openings get it too.
    rules_.insert(lower(field), {rule, ofNumber});
    if (Field *f = findField(field))
        f->setDisplayRule(std::move(rule), ofNumber);
}

// ---- Navigation ---------------------------------------------------------------------------------

int DataSet::recordCount() const {
    return isActive() ? int(view_.size()) : 0;
}

size_t DataSet::currentRow() const {
    // While editing or inserting, the fields read the edit copy, which is always the last stored
    // row.
    if (state_ == State::Insert || state_ == State::Edit)
        return storedRows() - 1;
    return view_.currentRow();
}

void DataSet::first() {
    view_.first();
    currentMoved();
}

void DataSet::last() {
    view_.last();
    currentMoved();
}

void DataSet::next() {
    // Observers are told only when the view actually moved.
    if (view_.next())
        currentMoved();
}

void DataSet::prior() {
    if (view_.prior())
        currentMoved();
}

void DataSet::moveTo(int position) {
    view_.moveTo(position);
    currentMoved();
}

// ---- The shown rows: master range, filter, order ------------------------------------------------

void DataSet::rebuildView(bool keepPosition) {
    // The store row at the current position, so the same record can be found again after sorting;
    // -1 when not kept or not valid.
    const long long keepRow = keepPosition && view_.position() >= 0 && view_.position() < view_.size()
                                  ? (long long)view_.rowAt(view_.position())
                                  : -1;
    view_.clear();
    lookupIndex_.clear();
    // The edit copy at the end of the store is never shown.
    const size_t n = storedRows() - (state_ == State::Edit || state_ == State::Insert ? 1 : 0);
    // The master range and filter are checked here only when the subclass did not already apply
    // them in SQL.
    const bool byMaster = master_ && !reloadsForRange();
    const bool byFilter = filtered_ && !filter_.isEmpty() && !filterAppliedBySource();
    view_.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        // deleted_ can be shorter than the store: rows past its end count as not deleted.
        if (!deleted_.empty() && r < deleted_.size() && deleted_[r])
            continue;
        if (byMaster && !rowMatchesMaster(r))
            continue;
        if (byFilter) {
            // The scope points the fields at row r while the filter reads them, leaving the
            // current record alone.
            RowScope scope(*this, r);
            if (!matches(filter_, *this))
                continue;
        }
        view_.append(uint32_t(r));
    }
    if (!orderKeys_.empty())
        RowOrder(*this, orderKeys_).sort(view_.rowsToOrder());
    view_.place(keepRow);
    notify(DataSetObserver::Change::Rows);
}

// ---- Orders -------------------------------------------------------------------------------------

void DataSet::addIndex(IndexOrder order) {
    // Names match without regard to letter case; an order with an existing name replaces it.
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
        auto it = std::find_if(indexes_.begin(), indexes_.end(), [&](const IndexOrder &i) {
            return i.name.compare(name, Qt::CaseInsensitive) == 0;
        });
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
    // Pieces are trimmed and empty ones skipped: "name; ;code" gives the keys name and code.
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        orderKeys_.push_back({f.trimmed(), false, false});
    if (isActive())
        rebuildView(false);
}

bool DataSet::findKey(const std::vector<QVariant> &values) {
    // Needs at least one value and no more values than order keys.
    if (orderKeys_.size() < values.size() || values.empty())
        throw sql::Error("Nenhum índice ativo para a busca por chave em " + name_.toStdString());
    {
        QStringList keyFields;
        LocateOptions o;
        for (size_t i = 0; i < values.size(); ++i) {
            keyFields << orderKeys_[i].field;
            // The search ignores letter case if any of the key fields used does.
            o.caseInsensitive = o.caseInsensitive || orderKeys_[i].caseInsensitive;
        }
        prepareLocate(keyFields, values, o);
    }
    const RowOrder order(*this, orderKeys_);
    const auto &rows = view_.rows();
    // Binary search: it relies on the view being sorted by orderKeys_, and finds the first row
    // whose keys are not below the values.
    auto it = std::partition_point(rows.begin(), rows.end(),
                                   [&](uint32_t r) { return order.compareWith(r, values) < 0; });
    if (it == rows.end() || order.compareWith(*it, values) != 0)
        return false;
    moveTo(int(it - rows.begin()));
    return true;
}

void DataSet::findNearest(const std::vector<QVariant> &values) {
    const RowOrder order(*this, orderKeys_);
    const auto &rows = view_.rows();
    auto it = std::partition_point(rows.begin(), rows.end(),
                                   [&](uint32_t r) { return order.compareWith(r, values) < 0; });
    // When every row sorts below the values, it moves to the last record.
    moveTo(it == rows.end() ? view_.size() - 1 : int(it - rows.begin()));
}

// ---- Filters and locate -------------------------------------------------------------------------

void DataSet::setFilter(Filter f) {
    filter_ = std::move(f);
    // A new filter rebuilds the view only while filtering is on.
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

void DataSet::filterChanged() {
    // Rebuilding without keeping the position leaves the current record wherever the view places
    // it.
    rebuildView(false);
}

bool DataSet::locate(const QStringList &fields, const std::vector<QVariant> &values, LocateOptions o) {
    prepareLocate(fields, values, o);
    std::vector<Field *> fs;
    for (const QString &f : fields)
        fs.push_back(&fieldByName(f));
    // A linear scan in the current order; the first match wins.
    for (int p = 0; p < view_.size(); ++p) {
        RowScope scope(*this, view_.rowAt(p));
        bool ok = true;
        for (size_t i = 0; ok && i < fs.size(); ++i) {
            const QVariant &want = values[i];
            // A partial key applies only to Text fields; other types are still compared whole.
            if (o.partialKey && fs[i]->type() == sql::ColumnType::Text) {
                ok = fs[i]->asString().startsWith(want.toString(), o.caseInsensitive ? Qt::CaseInsensitive
                                                                                     : Qt::CaseSensitive);
            } else {
                // A null field never equals a non-null value, and a null value matches only null
                // fields.
                ok = compareValues(fs[i]->value(), want, o.caseInsensitive) == 0 && !fs[i]->isNull();
                if (want.isNull())
                    ok = fs[i]->isNull();
            }
        }
        if (ok) {
            moveTo(p);
            return true;
        }
    }
    return false;
}

QVariant DataSet::lookupValue(const QStringList &keyFields, const std::vector<QVariant> &values,
                              const QString &resultField) {
    // Goes through the lookup index keyed by the joined key text, so deleted rows and the master
    // range count but the filter does not.
    const long long row =
        findLookupRow(LookupIndex::nameOf(keyFields), keyFields, LookupIndex::keyText(values));
    if (row < 0)
        return QVariant();
    RowScope scope(*this, size_t(row));
    return fieldByName(resultField).value();
}

// ---- Observers ----------------------------------------------------------------------------------

void DataSet::addObserver(DataSetObserver *o) {
    observers_.push_back(o);
}

void DataSet::removeObserver(DataSetObserver *o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void DataSet::enableControls() {
    // Only the outermost enable tells observers, once, and only if something changed; it reports
    // Rows even when only the current record moved.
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
    // Works on a copy, so an observer may add or remove observers while being told.
    const auto copy = observers_;
    for (auto *o : copy)
        o->dataSetChanged(*this, c);
}

} // namespace dataset
