#pragma once
// The data-set model the report code works with: fields, a current record, first/next/eof, named
// orders, filters, locate and key search, master/detail binding, lookup and calculated fields,
// and edit/append/post. Subclasses say where the rows come from (a query, a table, memory).
// Its parts live beside it: the shown rows and the current record (rowview), the lookup index
// (lookupindex), the orders (orders), filters evaluated in memory (filter); and its own definitions
// by concern: dataset.cpp (opening, fields, navigation, filters, observers), dataset_append.cpp (a SQL
// result into the columns), dataset_master.cpp (master/detail), dataset_editing.cpp (edit/append/post).

#include "column.h"
#include "field.h"
#include "filter.h"
#include "lookupindex.h"
#include "orders.h"
#include "rowview.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace dataset {

// Something that shows a data set (a grid): told when the rows or the current record change.
class DataSetObserver {
public:
    enum class Change { Rows, Current };
    virtual ~DataSetObserver() = default;
    virtual void dataSetChanged(DataSet &ds, Change change) = 0;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // texts beginning with the value
};

struct FieldSpec {
    QString name;
    sql::ColumnType type;
    int size = 0;
};

class DataSet {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit DataSet(QString name);
    virtual ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    const QString &name() const { return name_; }

    // ---- Opening -----------------------------------------------------------------------------
    void open();
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    // Re-reads the rows, keeping the position on the same record number when it can.
    virtual void refresh();
    // Counts how often the set was opened or re-read: a lookup reads its source only if it is current.
    quint64 generation() const { return generation_; }
    // Counts every change of the stored rows' values (each load, re-read, emptying and post): values
    // computed from a row hold while this and the row's number stay the same, in the Browse state.
    quint64 contentVersion() const { return contentVersion_; }

    // ---- Fields ------------------------------------------------------------------------------
    int fieldCount() const { return int(fields_.size()); }
    Field &field(int i) const { return *fields_[size_t(i)]; }
    // Letter case ignored. fieldByName throws when the field does not exist; findField gives null.
    Field &fieldByName(const QString &name) const;
    Field *findField(const QString &name) const;
    // Derived fields and display rules, kept across openings (the object's design).
    void addLookupField(const QString &name, LookupDef def);
    void addCalculatedField(const QString &name, CalcText calc);
    void setDisplayRule(const QString &field, DisplayRule rule, NumberText ofNumber = nullptr);
    // The type the design knows for a stored field (a shop table's schema, a query's declared fields): a
    // result column of that name is read as that type whatever the driver declares (another program may
    // declare a date column TEXT, or give it no type at all).
    void declareFieldType(const QString &name, sql::ColumnType type);
    // True once a lookup field of another set reads this one.
    bool servesLookups() const { return servesLookups_; }
    // Opening a set opens its lookups' sources this way, each with the columns its lookups read (their keys
    // and results). A set that reads them apart (a table no one else opened) may read only those; open()
    // and refresh() read it whole again.
    virtual void openForLookups(const QStringList & /*columns*/) {
        if (!isActive())
            open();
    }

    // ---- Navigation --------------------------------------------------------------------------
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return view_.eof(); }
    bool bof() const { return view_.bof(); }
    int recNo() const { return view_.position(); } // 0-based position in the current order; -1 when empty
    void moveTo(int position);

    // The store row of a position of the current order.
    size_t rowAt(int position) const { return view_.rowAt(position); }
    // The row the fields read: the current record, or the row set by a RowScope.
    size_t activeRow() const {
        const long long scoped = view_.scopedRow();
        return scoped >= 0 ? size_t(scoped) : currentRow();
    }
    bool hasActiveRow() const {
        return view_.scopedRow() >= 0 || state_ == State::Insert || state_ == State::Edit ||
               view_.position() >= 0;
    }

    // Reads the fields at another row without moving the current record (grids, filters, sorting).
    class RowScope {
    public:
        RowScope(const DataSet &ds, size_t row)
            : view_(ds.view_), saved_(view_.exchangeScopedRow((long long)row)) {}
        ~RowScope() { view_.exchangeScopedRow(saved_); }
        RowScope(const RowScope &) = delete;
        RowScope &operator=(const RowScope &) = delete;

    private:
        const RowView &view_;
        long long saved_;
    };

    // ---- Orders ------------------------------------------------------------------------------
    void addIndex(IndexOrder order);
    // Selects a named order ("" for the natural order). Throws for an unknown name.
    void setIndexName(const QString &name);
    const QString &indexName() const { return indexName_; }
    // Selects an order by fields, separated by ";".
    void setIndexFieldNames(const QString &fields);
    // Key search on the current order's leading fields: moves there and returns true, or stays.
    bool findKey(const std::vector<QVariant> &values);
    // Moves to the first record whose keys are >= the values in the current order.
    void findNearest(const std::vector<QVariant> &values);

    // ---- Filters and locate ------------------------------------------------------------------
    void setFilter(Filter f);
    const Filter &filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }
    // Moves to the first record (in the current order) whose fields equal the values.
    bool locate(const QStringList &fields, const std::vector<QVariant> &values, LocateOptions o);
    bool locate(const QString &field, const QVariant &value, LocateOptions o = {}) {
        return locate(QStringList{field}, {value}, o);
    }
    // The value of a field in the first record held whose key fields equal the values (no move; the
    // filter does not count, as for lookup fields).
    QVariant lookupValue(const QStringList &keyFields, const std::vector<QVariant> &values,
                         const QString &resultField);

    // ---- Master/detail -----------------------------------------------------------------------
    // What a null master value selects: the detail rows whose field is null (a group of its own, as the
    // payment form of movements without one), or none (a family key: a product without one has no
    // similar products).
    enum class NullKey { MatchesNull, MatchesNothing };
    // Shows only the rows whose detail fields equal the master's fields at its current record.
    void setMaster(DataSet *master, const QStringList &masterFields, const QStringList &detailFields,
                   NullKey nullKey = NullKey::MatchesNull);
    DataSet *master() const { return master_; }

    // ---- Editing -----------------------------------------------------------------------------
    void edit();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Removes every row (in-memory sets and local tables).
    void emptyRows();

    // ---- Observers ---------------------------------------------------------------------------
    void addObserver(DataSetObserver *o);
    void removeObserver(DataSetObserver *o);
    // While disabled (nested), observers are not told; enabling tells them once.
    void disableControls() { ++disabled_; }
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

    // ---- Storage (fields and subclasses) -----------------------------------------------------
    const Column &column(int c) const { return columns_[size_t(c)]; }
    Column &column(int c) { return columns_[size_t(c)]; }
    size_t storedRows() const { return columns_.empty() ? 0 : columns_[0].size(); }
    size_t memoryBytes() const;

protected:
    // Subclasses fill the columns on open (defineColumns + appendRow...), and may write posted rows.
    virtual void loadRows() = 0;
    virtual void rowPosted(size_t /*row*/, bool /*inserted*/) {}
    virtual void rowDeleted(size_t /*row*/) {}
    virtual void rowsEmptied() {}
    // Before the rows read are dropped (close, re-read, a new master range): a table writes what it holds.
    virtual void beforeDrop() {}
    virtual bool editable() const { return true; }
    // The rows hold only some of the stored columns (read for lookups alone): open() reads them whole.
    virtual bool partlyRead() const { return false; }
    // Where the rows come from SQL, a master range or filter can be asked of the database instead.
    virtual bool reloadsForRange() const { return false; }
    // Called on master scroll when reloadsForRange(): reload rows for the new master values.
    virtual void masterChanged() {}
    // True when the rows read are those of the master's current record as the master holds it now: a
    // scroll that comes back to that record (an export walking the master) needs no new read.
    virtual bool readForCurrentMaster() const { return false; }
    // True when loadRows() already applied the filter (in SQL); the view then skips it.
    virtual bool filterAppliedBySource() const { return false; }
    // The filter or its switch changed while open.
    virtual void filterChanged();
    // Before a locate scans the rows: a set that has not read its rows may read just the matching ones
    // (a superset of them is enough: the scan decides).
    virtual void prepareLocate(const QStringList & /*fields*/, const std::vector<QVariant> & /*values*/,
                               LocateOptions /*options*/) {}

    void defineColumns(const std::vector<FieldSpec> &specs);
    // What a result's columns of one name give when the result repeats the name.
    enum class Repeated { Suffixed, LastWins };
    // Appends the cursor's rows; on an empty store, the columns and fields are (re)defined from it.
    // A column named like a declared lookup or calculated field is left out: the design's field
    // hides it (cupom1 stores a ref of its own, yet tblcupom1's ref is the product's). A repeated
    // name gets a suffix per column, or (LastWins) is the last column of that name.
    void appendFrom(sql::Cursor &cursor, Repeated repeated = Repeated::Suffixed);
    // True when the design declares a lookup or calculated field of that name (letter case ignored).
    bool declaresDerived(const QString &name) const;
    bool hasDerivedFields() const { return !lookupDefs_.empty() || !calcDefs_.empty(); }
    void resetStore();
    // The detail range as (detail field, master value) pairs; empty without a master. A null master value
    // selects the null detail rows, or nothing (nullKeyMatchesNull()).
    std::vector<std::pair<QString, QVariant>> masterRange() const;
    bool nullKeyMatchesNull() const { return nullKey_ == NullKey::MatchesNull; }
    // True when there is a master and it has no current record: the detail shows nothing.
    bool masterWithoutRecord() const;
    void rebuildView(bool keepPosition);
    void notify(DataSetObserver::Change c);

private:
    friend class Field;
    friend class LookupIndex;
    friend bool matches(const Filter &, const DataSet &);
    size_t currentRow() const;
    // Tells observers the current record moved.
    void currentMoved() { notify(DataSetObserver::Change::Current); }
    void createFields(const std::vector<FieldSpec> &specs);
    bool rowMatchesMaster(size_t row) const;
    // The stored rows a lookup reads: every row read, neither deleted nor outside the master's range,
    // whatever the filter (the edit copy excluded).
    size_t heldRows() const {
        return storedRows() - (state_ == State::Edit || state_ == State::Insert ? 1 : 0);
    }
    bool holdsRow(size_t row) const {
        return !(row < deleted_.size() && deleted_[row]) &&
               !(master_ && !reloadsForRange() && !rowMatchesMaster(row));
    }
    // The lookup index's row for a key (Field reads its lookups through it).
    long long findLookupRow(const QString &indexName, const QStringList &keyFields,
                            const QString &key) const {
        return lookupIndex_.find(*this, indexName, keyFields, key);
    }
    long long findIntegerLookupRow(const QString &keyField, qint64 key) const {
        return lookupIndex_.findInteger(*this, keyField, key);
    }
    void masterScrolled();
    // Leaves the master, if any (it no longer tells this set its moves).
    void unlinkMaster();
    void appendToView(size_t row);
    void rebuildFields();

    class MasterLink;

    QString name_;
    State state_ = State::Inactive;
    quint64 generation_ = 0;
    quint64 contentVersion_ = 0;
    std::vector<Column> columns_;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, Field *> byName_; // lower-case names
    // Derived fields and rules that outlive an opening.
    std::vector<std::pair<QString, LookupDef>> lookupDefs_;
    std::vector<std::pair<QString, CalcText>> calcDefs_;
    QHash<QString, std::pair<DisplayRule, NumberText>> rules_;
    QHash<QString, sql::ColumnType> declaredTypes_; // lower-case names
    bool servesLookups_ = false;

    RowView view_;
    long long editRow_ = -1;    // the row being edited (its copy is the last stored row)
    std::vector<bool> deleted_; // rows deleted since the set was read

    std::vector<IndexOrder> indexes_;
    QString indexName_;
    std::vector<SortKey> orderKeys_;

    Filter filter_;
    bool filtered_ = false;

    DataSet *master_ = nullptr;
    QStringList masterFields_, detailFields_;
    NullKey nullKey_ = NullKey::MatchesNull;
    std::unique_ptr<MasterLink> masterLink_;
    std::vector<DataSet *> details_; // the sets whose master this is

    std::vector<DataSetObserver *> observers_;
    int disabled_ = 0;
    bool changedWhileDisabled_ = false;

    // For lookups into this set; cleared whenever the shown rows change.
    LookupIndex lookupIndex_;
};

} // namespace dataset
