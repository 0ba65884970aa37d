#pragma once
// The quantity returned of each sold item (cupom14), as the item's lookup finds it: the first row written
// for the item. Returns are few beside the items, so a report reads them all once, before its items.

#include "engine/sql/connection.h"

#include <cstdint>
#include <unordered_map>

std::unordered_map<int64_t, double> qtdeDevolvidaPorItem(sql::Connection &c);
