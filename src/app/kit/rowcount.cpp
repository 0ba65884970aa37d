#include "app/kit/rowcount.h"

#include "base/ufuncoes.h"
#include "engine/dataset/dataset.h"
#include "engine/grid/datagrid.h"
#include "engine/grid/datasetmodel.h"

#include <QBoxLayout>
#include <QStackedLayout>

#include <utility>

QString textoLinhas(int linhas) {
    if (linhas == 0)
        return QStringLiteral("Nenhuma linha");
    if (linhas == 1)
        return QStringLiteral("1 linha");
    return formatainteiro(linhas) + QStringLiteral(" linhas");
}

RowCount::RowCount(DataGrid *grid, QWidget *parent) : QLabel(parent), grid_(grid) {
    setObjectName(QStringLiteral("lblinhas_") + grid->objectName());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QAbstractItemModel *rows = grid->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &RowCount::follow);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &RowCount::follow);
    connect(rows, &QAbstractItemModel::modelReset, this, &RowCount::follow);
    // A set opened or closed without a change of the count the grid shows (empty either way).
    if (auto *model = qobject_cast<DataSetModel *>(rows))
        connect(model, &DataSetModel::cursorMoved, this, &RowCount::follow);
    follow();
}

void RowCount::follow() {
    const dataset::DataSet *ds = grid_->dataSet();
    const int count = ds && ds->isActive() ? grid_->model()->rowCount() : -1;
    if (count == shown_)
        return;
    shown_ = count;
    setText(count < 0 ? QString() : textoLinhas(count));
}

namespace {

// The box layout that holds the widget, at any depth of `layout`, and the widget's index in it; a null
// layout when the widget stands in no box layout there.
std::pair<QBoxLayout *, int> boxHolding(QLayout *layout, QWidget *widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return {qobject_cast<QBoxLayout *>(layout), i};
        if (QLayout *inner = item->layout())
            if (const auto found = boxHolding(inner, widget); found.first)
                return found;
    }
    return {nullptr, -1};
}

} // namespace

bool RowCount::placeUnderGrid() {
    if (placed_)
        return true;
    QWidget *anchor = grid_;
    while (anchor->parentWidget() && qobject_cast<QStackedLayout *>(anchor->parentWidget()->layout()))
        anchor = anchor->parentWidget();
    QWidget *holder = anchor->parentWidget();
    const auto [box, index] =
        holder && holder->layout() ? boxHolding(holder->layout(), anchor) : std::pair<QBoxLayout *, int>();
    if (!box) {
        hide();
        return false;
    }
    // The grid's place in the box becomes a column of two: the grid with its stretch, the count under it.
    const int stretch = box->stretch(index);
    QLayoutItem *item = box->takeAt(index);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addItem(item);
    column->addWidget(this);
    box->insertLayout(index, column, stretch);
    placed_ = true;
    return true;
}
