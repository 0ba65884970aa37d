#pragma once
// A table object: a data set over one table of a database, with named index orders.
// It reads its rows through SQL, asking the database only for the master's detail rows or the
// filtered rows when it can (not when lookups read it: they need every row, whatever the filter). A large
// table (receipts, items) is never read whole: until a locate, key search, master range or filter names rows,
// it shows none. On a local (SQLite) table, posted rows are kept in memory and written in one transaction
// when the table closes, is re-read, or any statement runs on its database.

#include "database.h"
#include "dataset.h"

#include <optional>

namespace dataset {

class Table : public DataSet {
public:
    Table(QString name, Database &db, QString tableName);
    ~Table() override;
    const QString &tableName() const { return tableName_; }
    Database &database() const { return db_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    void setLarge(bool on) { large_ = on; }
    bool isLarge() const { return large_; }
    // The table's key: its rows are read in key order. Without one they come in the order they were
    // written (SQLite's rowid, PostgreSQL's row position), so both engines give the same order.
    void setKeyFields(const QStringList &fields) { keyFields_ = fields; }
    // On SQLite, which keeps no statistics of the shop, the master's key columns are compared without
    // their index, so that the filter's range picks the rows: a short period's range of a date index
    // costs less than every row of the key. PostgreSQL weighs the two itself. The master's values must be
    // of the key columns' own types: compared without its index, a column no longer converts them.
    void setReadByFilterIndex(bool on) { readByFilterIndex_ = on; }
    // Writes the rows posted, edited or deleted since the last write.
    void writePending();
    // A read-only table that nothing else opened, not large and with no derived fields of its own, reads
    // only the lookups' columns and its key: the client register's name for the receipts, not its 31
    // columns.
    void openForLookups(const QStringList &columns) override;

protected:
    void loadRows() override;
    void rowPosted(size_t row, bool inserted) override;
    void rowDeleted(size_t row) override;
    void rowsEmptied() override;
    void beforeDrop() override { writePending(); }
    bool editable() const override;
    bool partlyRead() const override { return !lookupColumns_.empty(); }
    bool reloadsForRange() const override { return true; }
    void masterChanged() override { loadRows(); }
    bool readForCurrentMaster() const override;
    bool filterAppliedBySource() const override { return filterInSql_; }
    void filterChanged() override;
    void prepareLocate(const QStringList &fields, const std::vector<QVariant> &values,
                       LocateOptions o) override;

private:
    enum RowState : uint8_t { Clean, New, Dirty, Dropped };
    void load(const QStringList &locateFields = {}, const std::vector<QVariant> &locateValues = {},
              LocateOptions locateOptions = {});
    void readColumnNames();
    bool filterFitsSql() const;
    // The conditions of an And filter that SQL can check (the rows read are a superset of the shown).
    Filter sqlPartOfFilter() const;
    bool storedColumn(const QString &field) const;
    std::string columnSql(const QString &field) const;
    // The ORDER BY text of the rows as read: the key, or the order of writing.
    std::string orderSql() const;
    QVariant cellValue(int column, size_t row) const;

    Database &db_;
    QString tableName_;
    QStringList keyFields_;
    bool readOnly_ = false;
    bool large_ = false;
    bool readByFilterIndex_ = false;
    bool filterInSql_ = false;
    bool filterNarrowsRead_ = false; // the last read asked SQL for (some of) the filter's conditions
    // The master's content version and key the rows were last read for (none before a read).
    std::optional<std::pair<quint64, std::vector<std::pair<QString, QVariant>>>> readFor_;
    std::vector<QString> columnNames_;
    // The stored columns read while only lookups read the table; empty when it is read whole.
    std::vector<QString> lookupColumns_;
    bool readingForLookups_ = false;
    std::vector<int64_t> rowids_;
    std::vector<uint8_t> rowState_;
    std::vector<int64_t> deletedRowids_;
};

} // namespace dataset
