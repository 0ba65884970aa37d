/*
 * Backs a data set with one SQL table. load builds a single SELECT from the master's key range,
 * the part of the filter SQL can check, any locate keys and the key order, then fills the store
 * through a cursor. On an editable table the rowid is read as the first column, and RowidCursor
 * peels it off into rowids_, so rowids_, rowState_ and the stored rows share one index per row.
 * Posting and deleting only mark rows and register the table as pending with the database.
 * writePending later turns those marks into DELETE, INSERT and UPDATE statements in one
 * transaction.
 */
#include "table.h"

#include <QRegularExpression>

#include <algorithm>

namespace dataset {

namespace {

// Accepts only an ASCII letter or underscore followed by letters, digits or underscores, so a name
// passing here can be spliced unquoted into the SQL text built below; "1abc" and "a-b" fail.
bool isIdentifier(const QString &s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Reads "rowid, *" and hands on the columns after the rowid, keeping the rowids.
class RowidCursor final : public sql::Cursor {
public:
    // Holds references only, so the inner cursor and the rowid vector must outlive it; load keeps
    // both alive for the whole appendFrom call.
    RowidCursor(sql::Cursor &inner, std::vector<int64_t> &rowids) : in_(inner), rowids_(rowids) {}
    // Column 0 of the inner cursor is the rowid, so the count is one less and every column index
    // below is shifted by one.
    int columnCount() const override { return in_.columnCount() - 1; }
    QString columnName(int c) const override { return in_.columnName(c + 1); }
    sql::ColumnType columnType(int c) const override { return in_.columnType(c + 1); }
    bool next() override {
        if (!in_.next())
            return false;
        // The rowid is appended as each row is read, so rowids_[i] belongs to the i-th row
        // appended.
        rowids_.push_back(in_.intValue(0));
        return true;
    }
    bool isNull(int c) const override { return in_.isNull(c + 1); }
    sql::ColumnType valueType(int c) const override { return in_.valueType(c + 1); }
    int64_t intValue(int c) const override { return in_.intValue(c + 1); }
    double floatValue(int c) const override { return in_.floatValue(c + 1); }
    std::string_view textValue(int c) const override { return in_.textValue(c + 1); }

private:
    sql::Cursor &in_;
    std::vector<int64_t> &rowids_;
};

} // namespace

Table::Table(QString name, Database &db, QString tableName)
    : DataSet(std::move(name)), db_(db), tableName_(std::move(tableName)) {
    // The name is checked here because it is concatenated into every statement; an invalid one
    // stops construction with sql::Error.
    if (!isIdentifier(tableName_))
        throw sql::Error("Nome de tabela inválido: " + tableName_.toStdString());
}

Table::~Table() {
    try {
        // Any exception from the write is swallowed, since a destructor must not throw.
        writePending();
    } catch (...) {
    }
    // The table is taken off the pending list either way, so the database keeps no pointer to the
    // destroyed table.
    db_.removePending(this);
}

bool Table::editable() const {
    // Writing back addresses rows by rowid, which only SQLite has here, so other engines are never
    // editable.
    return !readOnly_ && db_.dialect() == sql::Dialect::SQLite;
}

void Table::readColumnNames() {
    // The catalog is asked once per table object; later calls return at once.
    if (!columnNames_.empty())
        return;
    columnNames_ = db_.connection().tableColumns(tableName_);
    // An empty column list is taken to mean the table does not exist.
    if (columnNames_.empty())
        throw sql::Error("Tabela não encontrada: " + tableName_.toStdString());
}

// Matches case-insensitively but returns the catalog's spelling, in double quotes with inner
// quotes doubled: field nome for column Nome gives "Nome". A field with no column throws, so no
// statement is ever built with an unknown name.
std::string Table::columnSql(const QString &field) const {
    // Quoted as the catalog names it: a shop column may be a reserved word (produtos.similar in
    // PostgreSQL).
    for (const QString &c : columnNames_)
        if (c.compare(field, Qt::CaseInsensitive) == 0)
            return '"' + QString(c).replace(QLatin1Char('"'), QLatin1String("\"\"")).toStdString() + '"';
    throw sql::Error("Campo não encontrado: " + tableName_.toStdString() + "." + field.toStdString());
}

std::string Table::orderSql() const {
    std::string order;
    // Quoted key columns are joined with commas: keys A and B give "A", "B".
    for (const QString &k : keyFields_) {
        const bool there = std::any_of(columnNames_.begin(), columnNames_.end(), [&](const QString &c) {
            return c.compare(k, Qt::CaseInsensitive) == 0;
        });
        if (!there) { // a table another program made without the key: the order of writing
            // One missing key column drops the whole key rather than ordering by a prefix of it.
            order.clear();
            break;
        }
        order += (order.empty() ? "" : ", ") + columnSql(k);
    }
    if (order.empty())
        order = db_.dialect() == sql::Dialect::SQLite ? "rowid" : "ctid";
    return order;
}

bool Table::filterFitsSql() const {
    // Lookups into this table find their keys among the rows read: a filter that left rows unread
    // would blank them.
    if (!filtered() || filter().isEmpty() || servesLookups())
        return false;
    // A std::function is needed because the lambda calls itself for each child of the tree.
    std::function<bool(const Filter &)> fits = [&](const Filter &f) {
        if (f.op == Filter::Op::WordSearch)
            return false;
        for (const auto &c : f.children)
            if (!fits(c))
                return false;
        // A node with no field, such as an And or Or, fits once all its children fit.
        return f.field.isEmpty() || storedColumn(f.field);
    };
    return fits(filter());
}

Filter Table::sqlPartOfFilter() const {
    // A filter that reads derived fields runs in memory; its conditions on stored columns, when they all
    // must hold, still narrow the rows read (a large table is never read whole for them).
    if (!filtered() || servesLookups() || filter().op != Filter::Op::And)
        return {};
    std::vector<Filter> part;
    // Only leaf children of the top-level And on stored columns are taken; nested And or Or and
    // word searches stay for the in-memory filter. The result may be empty, and load then adds no
    // condition for it.
    for (const Filter &c : filter().children)
        if (c.op != Filter::Op::And && c.op != Filter::Op::Or && c.op != Filter::Op::WordSearch &&
            storedColumn(c.field))
            part.push_back(c);
    return Filter::all(std::move(part));
}

bool Table::storedColumn(const QString &field) const {
    // A lookup or calculated field hides the stored column of its name: SQL would read the wrong one.
    if (declaresDerived(field))
        return false;
    for (const QString &c : columnNames_)
        if (c.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Table::loadRows() {
    // Any read but the lookups' own (open, refresh, a new filter or master) reads every column.
    if (!readingForLookups_)
        lookupColumns_.clear();
    load();
}

void Table::openForLookups(const QStringList &columns) {
    if (isActive() && !partlyRead())
        return;
    // Rows written back, derived fields that may read any column, or a large table's reads by key (a
    // locate reads the row it finds, to be read whole) want the whole row.
    readColumnNames();
    // Each requested column must be stored, or the read is done whole.
    bool narrow = !editable() && !hasDerivedFields() && !large_;
    for (const QString &c : columns)
        narrow = narrow && storedColumn(c);
    if (!narrow) {
        // open goes through loadRows with readingForLookups_ false, which clears lookupColumns_
        // and so reads every column.
        open();
        return;
    }
    // When the table is already partly read, the new columns are added to those read before, so
    // earlier lookups keep theirs.
    std::vector<QString> wanted = isActive() ? lookupColumns_ : std::vector<QString>{};
    const auto add = [&wanted](const QString &c) {
        for (const QString &w : wanted)
            if (w.compare(c, Qt::CaseInsensitive) == 0)
                return false;
        wanted.push_back(c);
        return true;
    };
    // A closed table starts with more true and is always opened. An open one is re-read only when
    // add finds a column not yet read; add runs first in the expression so no column is skipped by
    // short-circuiting.
    bool more = !isActive();
    for (const QString &c : columns)
        more = add(c) || more;
    for (const QString &k : keyFields_)
        add(k);
    if (!more)
        return;
    // readingForLookups_ tells loadRows, reached through DataSet::open, not to clear the narrow
    // column list.
    close();
    lookupColumns_ = std::move(wanted);
    readingForLookups_ = true;
    try {
        DataSet::open();
    } catch (...) {
        // On failure both are reset so a later open reads whole rows, and the exception goes on.
        readingForLookups_ = false;
        lookupColumns_.clear();
        throw;
    }
    readingForLookups_ = false;
}

void Table::load(const QStringList &locateFields, const std::vector<QVariant> &locateValues,
                 LocateOptions locateOptions) {
    // Pending writes go first so the read sees them; the per-row state is then cleared because the
    // store is rebuilt from the query.
    writePending();
    readColumnNames();
    readFor_.reset();
    rowids_.clear();
    rowState_.clear();
    deletedRowids_.clear();
    // WHERE parts are joined with AND in the order master range, filter, locate keys, large-table
    // guard; params are pushed in the same order as their ? marks.
    std::vector<std::string> where;
    sql::Params params;
    if (masterWithoutRecord()) {
        where.push_back("1=0");
    } else {
        for (const auto &[field, value] : masterRange()) {
            if (value.isNull()) {
                where.push_back(nullKeyMatchesNull() ? columnSql(field) + " IS NULL" : std::string("1=0"));
            } else {
                // The unary + keeps SQLite from using the column's index (+"Data" = ?), so the
                // planner picks the filter's index instead; other engines get the plain
                // comparison.
                const bool unindexed = readByFilterIndex_ && db_.dialect() == sql::Dialect::SQLite;
                where.push_back((unindexed ? "+" : "") + columnSql(field) + " = ?");
                params.push_back(value);
            }
        }
    }
    // When the whole filter does not fit, its stored-column part still narrows the read, and the
    // rest is applied in memory.
    filterInSql_ = filterFitsSql();
    const Filter inSql = filterInSql_ ? filter() : sqlPartOfFilter();
    filterNarrowsRead_ = !inSql.isEmpty();
    if (filterNarrowsRead_)
        where.push_back(filterSql(
            inSql, [this](const QString &f) { return columnSql(f); }, params));
    // locateValues must hold at least as many items as locateFields; each pair adds one condition.
    for (int i = 0; i < locateFields.size(); ++i) {
        const QVariant &value = locateValues[size_t(i)];
        const std::string column = columnSql(locateFields[i]);
        const Field *f = findField(locateFields[i]);
        const bool text = f && f->type() == sql::ColumnType::Text;
        if (value.isNull()) {
            where.push_back(column + " IS NULL");
        } else if (text && locateOptions.caseInsensitive) {
            // The engines fold letter case alike only in ASCII (SQLite's lower() folds nothing else): any
            // other letter matches anything here, and the locate's own comparison decides.
            QString pattern = likeEscaped(value.toString()).toLower();
            // For example, "José" gives "jos%" here, and "jos%%" with a partial key: the read
            // over-matches and the locate's own check picks the rows.
            for (QChar &ch : pattern)
                if (ch.unicode() >= 0x80)
                    ch = QLatin1Char('%');
            where.push_back("lower(" + column + ") LIKE ? ESCAPE '\\'");
            params.push_back(locateOptions.partialKey ? pattern + QLatin1Char('%') : pattern);
        } else if (text && locateOptions.partialKey) {
            where.push_back(column + " LIKE ? ESCAPE '\\'");
            params.push_back(likeEscaped(value.toString()) + QLatin1Char('%'));
        } else {
            where.push_back(column + " = ?");
            params.push_back(value);
        }
    }
    // A large table with nothing naming its rows shows none rather than reading millions.
    if (large_ && where.empty())
        where.push_back("1=0");
    // Only an editable table selects the rowid, which RowidCursor strips; an empty lookupColumns_
    // means every column.
    const bool withRowid = editable();
    std::string columns;
    for (const QString &c : lookupColumns_)
        columns += (columns.empty() ? "" : ", ") + columnSql(c);
    std::string text = std::string("SELECT ") + (withRowid ? "rowid, " : "") +
                       (columns.empty() ? "*" : columns) + " FROM " + tableName_.toStdString();
    for (size_t i = 0; i < where.size(); ++i)
        text += (i ? " AND " : " WHERE ") + where[i];
    // Every read is ordered, so rows come in the same order on both engines.
    text += " ORDER BY " + orderSql();
    auto cursor = db_.query(text, params);
    if (withRowid) {
        RowidCursor rc(*cursor, rowids_);
        appendFrom(rc);
    } else {
        appendFrom(*cursor);
    }
    // Every row just read starts Clean, one state per rowid.
    rowState_.assign(rowids_.size(), Clean);
    // Records the master's content version and key, so readForCurrentMaster can tell whether a
    // later master change needs a re-read.
    if (master())
        readFor_.emplace(master()->contentVersion(), masterRange());
}

bool Table::readForCurrentMaster() const {
    return readFor_ && master() && readFor_->first == master()->contentVersion() &&
           readFor_->second == masterRange();
}

// A re-read is needed when the last read used SQL conditions or only some columns, or when the new
// filter could be checked by SQL. Otherwise the base class refilters the rows already in memory.
void Table::filterChanged() {
    if (!isActive())
        return;
    // A filter may name any column: a table read for lookups alone is read whole for it.
    if (partlyRead() || filterNarrowsRead_ || filterFitsSql() || !sqlPartOfFilter().isEmpty())
        refresh();
    else
        DataSet::filterChanged();
}

void Table::prepareLocate(const QStringList &fields, const std::vector<QVariant> &values, LocateOptions o) {
    // Only a large open table with no master re-reads for a locate, with the locate's keys in the
    // WHERE, so only matching rows come into memory.
    if (!large_ || !isActive() || master() != nullptr)
        return;
    // SQL knows only the stored columns: a locate on a derived field scans the rows read.
    for (const QString &f : fields)
        if (!storedColumn(f))
            return;
    writePending(); // before the rows it would write are dropped
    resetStore();
    load(fields, values, o);
    rebuildView(false);
}

void Table::rowPosted(size_t row, bool inserted) {
    // A row past the end is a newly appended one: it gets New and rowid 0 until its insert returns
    // an id.
    if (rowState_.size() <= row) {
        rowState_.resize(row + 1, New);
        rowids_.resize(row + 1, 0);
    }
    if (inserted)
        rowState_[row] = New;
    else if (rowState_[row] == Clean)
        rowState_[row] = Dirty;
    db_.addPending(this);
}

void Table::rowDeleted(size_t row) {
    if (row < rowState_.size()) {
        // A row never written has no rowid to delete, so only rows read from the table are queued.
        // Dropped makes writePending skip the row.
        if (rowState_[row] != New)
            deletedRowids_.push_back(rowids_[row]);
        rowState_[row] = Dropped;
    }
    db_.addPending(this);
}

void Table::rowsEmptied() {
    db_.removePending(this);
    rowids_.clear();
    rowState_.clear();
    deletedRowids_.clear();
    // The rows are deleted in the database at once, not on the next write.
    db_.execute("DELETE FROM " + tableName_.toStdString());
}

// Converts a stored cell back to a QVariant for binding. Dates are Julian day numbers, times
// seconds since midnight, and datetimes seconds counted from Julian day zero: 2460000*86400+3600
// gives day 2460000 at 01:00.
QVariant Table::cellValue(int c, size_t row) const {
    const Column &col = column(c);
    if (col.isNull(row))
        return QVariant();
    switch (col.type()) {
    case sql::ColumnType::Integer:
        return qlonglong(col.intAt(row));
    case sql::ColumnType::Boolean:
        return col.intAt(row) != 0;
    case sql::ColumnType::Float:
        return col.floatAt(row);
    case sql::ColumnType::Date:
        return QDate::fromJulianDay(col.intAt(row));
    case sql::ColumnType::Time:
        return QTime(0, 0).addSecs(int(col.intAt(row)));
    case sql::ColumnType::DateTime: {
        const qint64 v = col.intAt(row);
        return QDateTime(QDate::fromJulianDay(v / 86400), QTime(0, 0).addSecs(int(v % 86400)));
    }
    default:
        return col.textAt(row);
    }
}

void Table::writePending() {
    // Taken off the pending list before any statement runs.
    db_.removePending(this);
    bool any = !deletedRowids_.empty();
    for (uint8_t s : rowState_)
        any = any || s == New || s == Dirty;
    if (!any)
        return;
    sql::Connection &c = db_.connection();
    // Joins a transaction already open, or begins and commits its own. On failure only its own
    // transaction is rolled back, and the row marks stay set for a later write.
    const bool own = !c.inTransaction();
    if (own)
        c.begin();
    try {
        const int n = fieldCount();
        std::vector<int> cols;
        std::string names, marks, sets;
        // Only Data fields are stored. Names, ? marks and name=? pairs are built in step, so
        // cols[k] is bound to the k-th mark.
        for (int i = 0; i < n; ++i) {
            if (field(i).kind() != FieldKind::Data)
                continue;
            const std::string name = columnSql(field(i).name());
            names += (cols.empty() ? "" : ",") + name;
            marks += cols.empty() ? "?" : ",?";
            sets += (cols.empty() ? "" : ",") + name + "=?";
            cols.push_back(field(i).column());
        }
        const std::string table = tableName_.toStdString();
        if (!deletedRowids_.empty()) {
            // Deletes run before any insert or update.
            auto del = c.prepare("DELETE FROM " + table + " WHERE rowid=?");
            for (int64_t id : deletedRowids_)
                del->execute({qlonglong(id)});
        }
        std::unique_ptr<sql::Statement> ins, upd;
        sql::Params values;
        for (size_t row = 0; row < rowState_.size(); ++row) {
            const uint8_t s = rowState_[row];
            if (s != New && s != Dirty)
                continue;
            values.clear();
            for (int col : cols)
                values.push_back(cellValue(col, row));
            if (s == New) {
                // Each statement is prepared at most once, on first need, and reused for every
                // row.
                if (!ins)
                    ins = c.prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
                ins->execute(values);
                // The new rowid is kept so a later edit of the row updates it.
                rowids_[row] = ins->lastInsertId();
            } else {
                if (!upd)
                    upd = c.prepare("UPDATE " + table + " SET " + sets + " WHERE rowid=?");
                // The rowid is bound last, after the SET values, to match WHERE rowid=?.
                values.push_back(qlonglong(rowids_[row]));
                upd->execute(values);
            }
        }
        if (own)
            c.commit();
    } catch (...) {
        if (own)
            c.rollback();
        throw;
    }
    // Marks are cleared only after success; Dropped rows keep their state until the next read.
    for (auto &s : rowState_)
        if (s == New || s == Dirty)
            s = Clean;
    deletedRowids_.clear();
}

} // namespace dataset
