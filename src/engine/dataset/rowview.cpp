/*
 * Keeps the shown store rows and the current position over them. Every move goes through
 * clampPosition, which keeps the position inside the rows, or at -1 when there are none, and each
 * move sets eof and bof its own way.
 */
#include "rowview.h"

#include <algorithm>

namespace dataset {

int RowView::positionOf(uint32_t row) const {
    auto it = std::find(rows_.begin(), rows_.end(), row);
    return it == rows_.end() ? -1 : int(it - rows_.begin());
}

void RowView::clampPosition(int position) {
    if (rows_.empty()) {
        pos_ = -1;
        eof_ = bof_ = true;
    } else {
        pos_ = std::clamp(position, 0, int(rows_.size()) - 1);
    }
}

void RowView::first() {
    clampPosition(0);
    eof_ = rows_.empty();
    bof_ = true;
}

void RowView::last() {
    clampPosition(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

bool RowView::next() {
    // At the last row the position is kept and only eof is set.
    if (pos_ + 1 >= int(rows_.size())) {
        eof_ = true;
        return false;
    }
    bof_ = false;
    eof_ = false;
    clampPosition(pos_ + 1);
    return true;
}

bool RowView::prior() {
    if (pos_ <= 0) {
        bof_ = true;
        return false;
    }
    eof_ = false;
    bof_ = false;
    clampPosition(pos_ - 1);
    return true;
}

void RowView::moveTo(int position) {
    clampPosition(position);
    eof_ = rows_.empty();
    bof_ = rows_.empty();
}

void RowView::setPosition(int position) {
    clampPosition(position);
}

void RowView::clear() {
    rows_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
}

void RowView::place(long long keepRow) {
    // When no kept row is still shown, the first row becomes current; eof marks an empty view.
    int pos = rows_.empty() ? -1 : 0;
    if (keepRow >= 0) {
        const int kept = positionOf(uint32_t(keepRow));
        if (kept >= 0)
            pos = kept;
    }
    pos_ = pos;
    eof_ = rows_.empty();
    bof_ = true;
}

void RowView::insertCurrent(size_t at, uint32_t row) {
    rows_.insert(rows_.begin() + std::ptrdiff_t(at), row);
    pos_ = int(at);
    eof_ = bof_ = false;
}

void RowView::removeCurrent() {
    const int pos = pos_;
    rows_.erase(rows_.begin() + pos);
    // Removing the last row makes the new last row current; removing the only row leaves -1 with
    // eof set.
    pos_ = rows_.empty() ? -1 : std::min(pos, int(rows_.size()) - 1);
    eof_ = rows_.empty();
}

} // namespace dataset
