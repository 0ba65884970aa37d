#pragma once
// The read-only data grid of every report window: a virtual table over a data set (see
// DataSetModel), its column collection, per-cell colours, key hooks, the focus colours of the
// windows and the column layout kept in a ".cnf" file of the working directory.

#include "gridcolumn.h"

#include <QTableView>

#include <functional>
#include <map>
#include <vector>

class DataSetModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // The data set must outlive the grid, or be replaced (nullptr) before it goes.
    void setDataSet(dataset::DataSet *ds);
    dataset::DataSet *dataSet() const;

    // The columns in the order they are shown. An empty list shows every field of the data set.
    void setColumns(std::vector<GridColumn> columns);
    // The columns in the order the user sees them (after any dragging), hidden ones included.
    std::vector<GridColumn> columns() const;
    // The field bound to a column as the colour hook numbers it.
    QString columnField(int column) const;

    void setCellColors(CellColorHook hook);

    // The least width of the column bound to a field (0: none). Declared widths and loaded layouts
    // narrower than it are widened; the user may still narrow a column by hand.
    void setColumnMinimum(std::function<int(const QString &field)> minimum);

    // Runs the handler when the key is pressed in the grid, whatever the modifiers, instead of the
    // grid's own handling. Enter and Return count as one key. An empty handler removes the key.
    void onKey(Qt::Key key, std::function<void()> handler);
    // Runs the grid's handler of a key, as a press there would (a view standing for the grid passes its
    // keys on); false when the grid has none for it.
    bool runKey(Qt::Key key);

    // The layout file (a name relative to the working directory). Saving returns false when the file
    // cannot be written; loading returns false, changing nothing, when the file is missing, damaged
    // or not a layout.
    bool saveLayout(const QString &fileName) const;
    bool loadLayout(const QString &fileName);

    // The windows' focus colours: the system window colour (the palette's Base) with the focus,
    // the classic Windows inactive-border grey without it (the palette has no role for that colour).
    // The same colours as the window conventions give the edits.
    static QColor focusedBase();
    static QColor unfocusedBase();

signals:
    // Enter (without a key handler for it) or a double click on a row.
    void activated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyColumns();
    void followCursor();
    int firstVisibleColumn() const;
    void paintBase(const QColor &colour);

    DataSetModel *model_;
    std::map<int, std::function<void()>> keys_;
    std::function<int(const QString &)> minimum_;
    bool following_ = false;
};
