#pragma once
// A cursor read ahead on a second thread: the database steps and copies rows into batches while the
// caller stores the previous batch, so on two cores the two costs overlap instead of adding up.
// It reads the wrapped cursor only from its own thread until the end (or its destruction).

#include "engine/sql/connection.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dataset {

class PrefetchCursor final : public sql::Cursor {
public:
    // `byValue`: the columns whose values are read by their own kind (integer, float or text) rather
    // than by the driver's declaration, which the design overrides (a date in a column declared INTEGER).
    explicit PrefetchCursor(sql::Cursor &source, std::vector<bool> byValue = {});
    ~PrefetchCursor() override;

    int columnCount() const override { return columns_; }
    QString columnName(int c) const override { return names_[size_t(c)]; }
    sql::ColumnType columnType(int c) const override { return types_[size_t(c)]; }
    bool next() override;
    bool isNull(int c) const override { return cell(c).kind == Cell::Null; }
    sql::ColumnType valueType(int c) const override;
    int64_t intValue(int c) const override;
    double floatValue(int c) const override;
    std::string_view textValue(int c) const override;

private:
    struct Cell {
        enum Kind : uint8_t { Null, Int, Float, Text } kind;
        union {
            int64_t i;
            double f;
            struct {
                uint32_t offset, length;
            } t;
        };
    };
    struct Batch {
        // Left uninitialised: every cell of a row is written before the row is counted.
        std::unique_ptr<Cell[]> cells;
        std::string text;
        size_t rows = 0;
    };
    // A batch holds about this many cells (64 KB), whatever the width: the few batches in flight stay in
    // the processor's cache and in the heap's reused blocks, where batches of thousands of wide rows were
    // fresh memory of their own, page faults on every first write.
    static constexpr size_t CellsPerBatch = 4096;
    static constexpr size_t MaxQueued = 4;

    const Cell &cell(int c) const { return current_->cells[row_ * size_t(columns_) + size_t(c)]; }
    void produce();
    void fill(Batch &b);

    sql::Cursor &source_;
    int columns_;
    size_t rowsPerBatch_;
    std::vector<QString> names_;
    std::vector<sql::ColumnType> types_;
    std::vector<bool> byValue_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Batch>> full_, free_;
    bool done_ = false, stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;

    std::unique_ptr<Batch> current_;
    size_t row_ = 0;
};

} // namespace dataset
