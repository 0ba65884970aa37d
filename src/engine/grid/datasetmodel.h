#pragma once
// The item model of a data grid: a window onto a data set, never a copy of it. rowCount is the data
// set's record count and each cell is read on demand at rowAt(row) under a RowScope, so a grid over
// a million rows costs no more memory than the data set itself.
//
// The view keeps a little state per row, which it adjusts in time proportional to the row count on
// every change of that count. So the first change of the rows in a turn of the event loop is shown
// at once and any further ones are gathered and shown once, at the next turn: a loop that appends
// rows one by one stays linear. Column changes are always shown at once.

#include "gridcolumn.h"

#include "engine/dataset/dataset.h"

#include <QAbstractTableModel>

#include <vector>

class DataSetModel final : public QAbstractTableModel, private dataset::DataSetObserver {
    Q_OBJECT
public:
    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    // The data set must outlive the model, or be replaced (nullptr) before it goes.
    void setDataSet(dataset::DataSet *ds);
    dataset::DataSet *dataSet() const { return ds_; }

    // The columns in model order. An empty list means "the data set's fields", rebuilt whenever
    // the data set's fields change.
    void setColumns(std::vector<GridColumn> columns);
    bool hasOwnColumns() const { return ownColumns_; }
    const std::vector<GridColumn> &columns() const { return columns_; }
    void rememberWidth(int column, int width);
    // The columns the data set's fields give (title = field name).
    std::vector<GridColumn> fieldColumns() const;

    void setCellColors(CellColorHook hook);

    // True while the model adjusts itself to the data set: the view must not move the cursor then.
    bool syncing() const { return syncing_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The roles of a cell asked together (as the views paint): its text is made once for both the text
    // and its alignment.
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The column list was replaced: the view re-applies widths, visibility and order.
    void columnsReplaced();
    // The data set's current record may have moved.
    void cursorMoved();

private:
    void dataSetChanged(dataset::DataSet &ds, Change change) override;
    void followRows();
    bool fieldsChanged() const;
    void syncRowCount();
    void endOfTurn();
    int liveRecordCount() const;
    QString cellText(int row, int column) const;
    // Numbers to the right; a calculated field by its text (number texts come padded on the left).
    QVariant alignment(int column, const std::function<QString()> &text) const;
    std::optional<CellColors> cellColors(int row, int column) const;

    dataset::DataSet *ds_ = nullptr;
    std::vector<GridColumn> columns_;
    bool ownColumns_ = false;
    int rows_ = 0; // the row count the views were told
    bool syncing_ = false;
    bool turnStarted_ = false; // rows were shown in this turn of the event loop
    bool rowsPending_ = false; // and changed again since
    CellColorHook colors_;
    // The delegate asks for background and foreground separately: one hook call serves both.
    mutable int colorRow_ = -1, colorColumn_ = -1;
    mutable std::optional<CellColors> colorCache_;
};
