/*
 * Shows a data set in a read-only, row-selecting table view through a DataSetModel that the grid
 * owns. Two model signals drive it: columnsReplaced reapplies order, widths and visibility to the
 * header, and cursorMoved moves the current cell to the data set's record. User moves go the other
 * way, from currentChanged to the data set, guarded by following_ and the model's syncing flag so
 * the two directions do not echo. Key handlers can take over keys, and the header layout is saved
 * and merged through gridlayout JSON files.
 */
#include "datagrid.h"

#include "datasetmodel.h"
#include "gridlayout.h"

#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>
#include <QScopedValueRollback>

#include <algorithm>

namespace {
// A layout file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 MaxLayoutBytes = 1 << 20;

int normalKey(int key) {
    // Keypad Enter and Return share one slot in keys_, both when registering and when looking up.
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}
} // namespace

DataGrid::DataGrid(QWidget *parent) : QTableView(parent), model_(new DataSetModel(this)) {
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    // Fixed, uniform rows: the view never measures rows it does not draw.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    // The grid starts in the unfocused grey until focus arrives.
    paintBase(unfocusedBase());

    connect(model_, &DataSetModel::columnsReplaced, this, &DataGrid::applyColumns);
    connect(model_, &DataSetModel::cursorMoved, this, &DataGrid::followCursor);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { model_->rememberWidth(column, width); });
}

DataGrid::~DataGrid() = default;

void DataGrid::setDataSet(dataset::DataSet *ds) {
    model_->setDataSet(ds);
}

dataset::DataSet *DataGrid::dataSet() const {
    return model_->dataSet();
}

void DataGrid::setColumns(std::vector<GridColumn> columns) {
    model_->setColumns(std::move(columns));
}

std::vector<GridColumn> DataGrid::columns() const {
    const QHeaderView *h = horizontalHeader();
    std::vector<GridColumn> out;
    // Walks visual positions so the result follows the user's dragging; each entry is the model's
    // column at that logical index.
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        GridColumn c = model_->columns()[size_t(logical)];
        c.visible = !h->isSectionHidden(logical);
        // A hidden section has size 0 in the header, so a hidden column keeps its stored width.
        if (c.visible)
            c.width = h->sectionSize(logical);
        out.push_back(c);
    }
    return out;
}

QString DataGrid::columnField(int column) const {
    const auto &cols = model_->columns();
    return column >= 0 && column < int(cols.size()) ? cols[size_t(column)].field : QString();
}

void DataGrid::setCellColors(CellColorHook hook) {
    model_->setCellColors(std::move(hook));
}

void DataGrid::setColumnMinimum(std::function<int(const QString &field)> minimum) {
    minimum_ = std::move(minimum);
    // The minimum is applied to the current header at once.
    applyColumns();
}

void DataGrid::onKey(Qt::Key key, std::function<void()> handler) {
    if (handler)
        keys_[normalKey(key)] = std::move(handler);
    else
        keys_.erase(normalKey(key));
}

bool DataGrid::runKey(Qt::Key key) {
    const auto it = keys_.find(normalKey(key));
    if (it == keys_.end())
        return false;
    // The handler is called through a copy, which stays alive even if the call replaces the stored
    // one.
    const auto handler = it->second; // the handler may replace the grid's keys
    handler();
    return true;
}

bool DataGrid::saveLayout(const QString &fileName) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old layout in place.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(gridlayout::toJson(columns()));
    return f.commit();
}

bool DataGrid::loadLayout(const QString &fileName) {
    QFile f(fileName);
    // The size is checked before anything is read; a missing file reports size 0 and then fails to
    // open.
    if (f.size() > MaxLayoutBytes || !f.open(QIODevice::ReadOnly))
        return false;
    const auto saved = gridlayout::fromJson(f.readAll());
    if (!saved || saved->empty())
        return false;
    // The saved layout is merged with the current columns rather than replacing them.
    setColumns(gridlayout::merge(*saved, columns()));
    return true;
}

QColor DataGrid::focusedBase() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor DataGrid::unfocusedBase() {
    return QColor(0xD4, 0xD0, 0xC8);
}

void DataGrid::applyColumns() {
    // The header keeps its own order, sizes and hidden flags across model resets: set them all.
    QHeaderView *h = horizontalHeader();
    const auto &cols = model_->columns();
    for (int i = 0; i < int(cols.size()); ++i) {
        // Logical index i is moved to visual position i, so the model's order wins over any
        // earlier dragging.
        if (h->visualIndex(i) != i)
            h->moveSection(h->visualIndex(i), i);
        const GridColumn &c = cols[size_t(i)];
        // A width of 0 means the header default. The minimum only raises it: width 40 with minimum
        // 60 gives 60.
        const int width = c.width > 0 ? c.width : h->defaultSectionSize();
        h->resizeSection(i, minimum_ ? std::max(width, minimum_(c.field)) : width);
        h->setSectionHidden(i, !c.visible);
    }
}

int DataGrid::firstVisibleColumn() const {
    const QHeaderView *h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (!h->isSectionHidden(h->logicalIndex(v)))
            return h->logicalIndex(v);
    // Returns a logical index, or 0 when every column is hidden.
    return 0;
}

void DataGrid::followCursor() {
    const dataset::DataSet *ds = model_->dataSet();
    const int row = ds ? ds->recNo() : -1;
    // Nothing moves without a valid record and at least one column.
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0)
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    // following_ is restored on return even if setCurrentIndex throws, and it keeps currentChanged
    // from moving the data set back.
    QScopedValueRollback guard(following_, true);
    setCurrentIndex(model_->index(row, column));
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    // Only the user moves the data set from here; the grid's own following and the model's
    // adjustments to a changed data set must not.
    if (following_ || model_->syncing() || !current.isValid())
        return;
    dataset::DataSet *ds = model_->dataSet();
    // The row is checked against the data set's own count, which may differ from the view's.
    if (ds && current.row() < ds->recordCount() && current.row() != ds->recNo())
        ds->moveTo(current.row());
}

void DataGrid::keyPressEvent(QKeyEvent *event) {
    const int key = normalKey(event->key());
    // Registered handlers win over everything, Return included.
    if (auto it = keys_.find(key); it != keys_.end()) {
        event->accept();
        const auto handler = it->second; // the handler may replace the grid's keys
        handler();
        return;
    }
    // An unhandled Return emits activated instead of reaching the base view.
    if (key == Qt::Key_Return) {
        event->accept();
        emit activated();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event) {
    QTableView::mouseDoubleClickEvent(event);
    // Only a double click on a cell activates, not one on empty space below the rows.
    if (indexAt(event->position().toPoint()).isValid())
        emit activated();
}

void DataGrid::focusInEvent(QFocusEvent *event) {
    paintBase(focusedBase());
    QTableView::focusInEvent(event);
}

void DataGrid::focusOutEvent(QFocusEvent *event) {
    paintBase(unfocusedBase());
    QTableView::focusOutEvent(event);
}

void DataGrid::paintBase(const QColor &colour) {
    // The rest of the palette is kept; only Base changes.
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}
