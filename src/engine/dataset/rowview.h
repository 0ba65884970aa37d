#pragma once
// The rows a data set shows: its store rows that pass the master range and the filter, in the current
// order; the position of the current record on them with its eof/bof flags; and the row a RowScope has
// the fields read at instead (grids, filters and sorting read other rows without moving the record).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dataset {

class RowView {
public:
    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    // The store row of a position.
    size_t rowAt(int position) const { return rows_[size_t(position)]; }
    const std::vector<uint32_t> &rows() const { return rows_; }
    // The position of a store row, or -1 when it is not shown.
    int positionOf(uint32_t row) const;
    size_t memoryBytes() const { return rows_.capacity() * sizeof(uint32_t); }

    // ---- The current record ----------------------------------------------------------------------
    int position() const { return pos_; } // -1 when empty
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // The store row of the current record; 0 when there is none.
    size_t currentRow() const { return pos_ >= 0 && size_t(pos_) < rows_.size() ? rows_[size_t(pos_)] : 0; }
    void first();
    void last();
    // False (eof or bof set, position kept) at the end the move goes to.
    bool next();
    bool prior();
    // Moves to a position (clamped); eof and bof tell whether the view is empty.
    void moveTo(int position);
    // Moves to a position (clamped) and leaves eof and bof as they are.
    void setPosition(int position);

    // ---- Changing the rows -----------------------------------------------------------------------
    // No rows, no current record.
    void clear();
    // Rebuilding: clear(), append the rows in store order, sort rowsToOrder(), then place().
    void reserve(size_t n) { rows_.reserve(n); }
    void append(uint32_t row) { rows_.push_back(row); }
    std::vector<uint32_t> &rowsToOrder() { return rows_; }
    // The current record becomes `keepRow` when it is still shown, else the first row.
    void place(long long keepRow);
    // Inserts a row at an index of the rows; it becomes the current record.
    void insertCurrent(size_t at, uint32_t row);
    // Removes the row at a position, the current position unchanged (a posted record leaving its place).
    void removeAt(int position) { rows_.erase(rows_.begin() + position); }
    // Removes the current record's row: the next row (or the new last) becomes current.
    void removeCurrent();

    // ---- The row fields read at ------------------------------------------------------------------
    // Set by a RowScope, -1 otherwise.
    long long scopedRow() const { return scopedRow_; }
    // Sets the scoped row and gives the one it replaces (scopes nest).
    long long exchangeScopedRow(long long row) const {
        const long long saved = scopedRow_;
        scopedRow_ = row;
        return saved;
    }

private:
    void clampPosition(int position);

    std::vector<uint32_t> rows_;
    int pos_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    mutable long long scopedRow_ = -1;
};

} // namespace dataset
