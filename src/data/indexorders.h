#pragma once
// The named index orders of a table definition, given to the data set over that table.

#include "engine/dataset/dataset.h"
#include "schema.h"

inline void addIndexes(dataset::DataSet &ds, const schema::TableDef *def) {
    if (!def)
        return;
    for (const auto &index : def->indexes) {
        dataset::IndexOrder order{QString::fromLatin1(index.name), {}};
        for (const auto &part : index.parts)
            order.keys.push_back({QString::fromLatin1(part.field), part.descending, false});
        ds.addIndex(std::move(order));
    }
}
