#include "datasetmodel.h"

#include <QBrush>

#include <exception>

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() {
    if (ds_)
        ds_->removeObserver(this);
}

void DataSetModel::setDataSet(dataset::DataSet *ds) {
    if (ds == ds_)
        return;
    beginResetModel();
    syncing_ = true;
    if (ds_)
        ds_->removeObserver(this);
    ds_ = ds;
    if (ds_)
        ds_->addObserver(this);
    if (!ownColumns_)
        columns_ = fieldColumns();
    rows_ = liveRecordCount();
    rowsPending_ = false;
    colorRow_ = -1;
    endResetModel();
    syncing_ = false;
    emit columnsReplaced();
    emit cursorMoved();
}

void DataSetModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    syncing_ = true;
    ownColumns_ = !columns.empty();
    columns_ = ownColumns_ ? std::move(columns) : fieldColumns();
    rows_ = liveRecordCount();
    rowsPending_ = false;
    colorRow_ = -1;
    endResetModel();
    syncing_ = false;
    emit columnsReplaced();
    emit cursorMoved();
}

void DataSetModel::rememberWidth(int column, int width) {
    if (column >= 0 && column < int(columns_.size()) && width > 0)
        columns_[size_t(column)].width = width;
}

std::vector<GridColumn> DataSetModel::fieldColumns() const {
    std::vector<GridColumn> out;
    if (!ds_)
        return out;
    for (int f = 0; f < ds_->fieldCount(); ++f)
        out.push_back({ds_->field(f).name(), ds_->field(f).name(), 0, true});
    return out;
}

void DataSetModel::setCellColors(CellColorHook hook) {
    colors_ = std::move(hook);
    colorRow_ = -1;
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
}

int DataSetModel::liveRecordCount() const {
    return ds_ ? ds_->recordCount() : 0;
}

void DataSetModel::dataSetChanged(dataset::DataSet &, Change change) {
    // The data set tells nothing while its controls are disabled and one Rows change when they are
    // enabled again, so a long loop costs the grid a single update at its end.
    if (change == Change::Rows)
        followRows();
    emit cursorMoved();
}

bool DataSetModel::fieldsChanged() const {
    if (ownColumns_)
        return false;
    const auto fresh = fieldColumns();
    if (fresh.size() != columns_.size())
        return true;
    for (size_t i = 0; i < fresh.size(); ++i)
        if (fresh[i].field != columns_[i].field)
            return true;
    return false;
}

void DataSetModel::followRows() {
    colorRow_ = -1;
    if (fieldsChanged()) {
        beginResetModel();
        syncing_ = true;
        columns_ = fieldColumns();
        rows_ = liveRecordCount();
        rowsPending_ = false;
        endResetModel();
        syncing_ = false;
        emit columnsReplaced();
        return;
    }
    if (turnStarted_) {
        rowsPending_ = true;
        return;
    }
    syncRowCount();
    turnStarted_ = true;
    QMetaObject::invokeMethod(this, &DataSetModel::endOfTurn, Qt::QueuedConnection);
}

void DataSetModel::endOfTurn() {
    turnStarted_ = false;
    if (!rowsPending_)
        return;
    rowsPending_ = false;
    syncRowCount();
    emit cursorMoved();
}

void DataSetModel::syncRowCount() {
    // Rows have no identity of their own here (row i is whatever the data set holds at position i),
    // so growing or shrinking at the end and repainting is enough, and cheaper than a reset.
    syncing_ = true;
    const int n = liveRecordCount();
    if (n > rows_) {
        beginInsertRows({}, rows_, n - 1);
        rows_ = n;
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows({}, n, rows_ - 1);
        rows_ = n;
        endRemoveRows();
    }
    syncing_ = false;
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
}

int DataSetModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QString DataSetModel::cellText(int row, int column) const {
    // The view may repaint while a loop runs with the controls disabled: the data set can then hold
    // fewer rows than the view was told, or other fields, so everything is checked at each read.
    if (!ds_ || row >= ds_->recordCount())
        return {};
    const dataset::Field *f = ds_->findField(columns_[size_t(column)].field);
    if (!f)
        return {};
    dataset::DataSet::RowScope scope(*ds_, ds_->rowAt(row));
    try {
        return f->displayText();
    } catch (const std::exception &) {
        // An exception must not cross the view's painting; the error shows where the window reads it.
        return {};
    }
}

std::optional<CellColors> DataSetModel::cellColors(int row, int column) const {
    if (!colors_ || !ds_ || row >= ds_->recordCount())
        return std::nullopt;
    if (row == colorRow_ && column == colorColumn_)
        return colorCache_;
    dataset::DataSet::RowScope scope(*ds_, ds_->rowAt(row));
    try {
        colorCache_ = colors_(*ds_, column);
    } catch (const std::exception &) {
        colorCache_.reset();
    }
    colorRow_ = row;
    colorColumn_ = column;
    return colorCache_;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= int(columns_.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return alignment(index.column(), [&] { return cellText(index.row(), index.column()); });
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const auto c = cellColors(index.row(), index.column());
        if (!c)
            return {};
        const QColor &colour = role == Qt::BackgroundRole ? c->background : c->foreground;
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default:
        return {};
    }
}

void DataSetModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= int(columns_.size())) {
        for (QModelRoleData &r : roleDataSpan)
            r.clearData();
        return;
    }
    std::optional<QString> text;
    auto cell = [&] {
        if (!text)
            text = cellText(index.row(), index.column());
        return *text;
    };
    for (QModelRoleData &r : roleDataSpan) {
        if (r.role() == Qt::DisplayRole)
            r.setData(cell());
        else if (r.role() == Qt::TextAlignmentRole)
            r.setData(alignment(index.column(), cell));
        else
            r.setData(data(index, r.role()));
    }
}

QVariant DataSetModel::alignment(int column, const std::function<QString()> &text) const {
    const dataset::Field *f = ds_ ? ds_->findField(columns_[size_t(column)].field) : nullptr;
    bool number = f && (f->type() == sql::ColumnType::Integer || f->type() == sql::ColumnType::Float);
    // A calculated number text (formata2's and the like) comes padded with blanks on the left: a
    // left-aligned cell would show it adrift in a proportional font.
    if (f && !number && f->kind() == dataset::FieldKind::Calculated)
        number = text().startsWith(u' ');
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(columns_.size()))
        return columns_[size_t(section)].title;
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
