/*
 * Gives the rows of a grid whose data set's "apagado" field reads true a red colour; all other
 * rows return no colours.
 */
#include "app/kit/deletedrows.h"

#include "engine/dataset/dataset.h"
#include "engine/grid/datagrid.h"

#include <QColor>

void redWhenDeleted(DataGrid &grid) {
    // The selection keeps its own colours.
    grid.setCellColors([](const dataset::DataSet &ds, int) -> std::optional<CellColors> {
        const dataset::Field *apagado = ds.findField(QStringLiteral("apagado"));
        if (apagado && apagado->asBoolean())
            return CellColors{QColor(), Qt::red};
        return std::nullopt;
    });
}
