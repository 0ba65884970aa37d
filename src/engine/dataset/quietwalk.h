#pragma once
// While a loop walks a data set, its views (grids, detail sets) are not told of each row: they are
// told once, when the guard goes, even when the loop throws. Guards nest.

#include "engine/dataset/dataset.h"

namespace dataset {

class QuietWalk {
public:
    // Leave: the views find the cursor where the loop left it. Restore: back on the record it was on,
    // so the views see the set as they left it (an export, a printed page).
    enum class Cursor { Leave, Restore };

    explicit QuietWalk(DataSet &ds, Cursor cursor = Cursor::Leave);
    // A null set: nothing to quiet.
    explicit QuietWalk(DataSet *ds, Cursor cursor = Cursor::Leave);
    ~QuietWalk();
    QuietWalk(const QuietWalk &) = delete;
    QuietWalk &operator=(const QuietWalk &) = delete;

private:
    DataSet *ds_;
    int saved_ = -1;
};

} // namespace dataset
