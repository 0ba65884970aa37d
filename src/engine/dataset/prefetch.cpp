/*
 * Reads rows on a producer thread into batches of cells while next() hands them out one row at a
 * time. Batches circulate between two queues under one mutex: produce() takes a spent batch from
 * free_, fills it and pushes it to full_, and next() takes from full_ and returns the finished
 * batch to free_. Each side signals the shared condition variable after changing a queue. An error
 * on the producer thread is kept and rethrown by next() once the queued rows are used up.
 */
#include "prefetch.h"

#include <algorithm>

namespace dataset {

PrefetchCursor::PrefetchCursor(sql::Cursor &source, std::vector<bool> byValue)
    : source_(source), columns_(source.columnCount()),
      rowsPerBatch_(std::max(CellsPerBatch / size_t(std::max(columns_, 1)), size_t(16))),
      byValue_(std::move(byValue)) {
    byValue_.resize(size_t(columns_), false);
    // Names and types are copied before the thread starts, since from then on only that thread
    // reads the wrapped cursor.
    for (int c = 0; c < columns_; ++c) {
        names_.push_back(source.columnName(c));
        types_.push_back(source.columnType(c));
    }
    // Started in the body, once every member the thread uses is built.
    thread_ = std::thread([this] { produce(); });
}

PrefetchCursor::~PrefetchCursor() {
    {
        std::lock_guard lock(mutex_);
        // Stop is set under the lock so the producer cannot miss it between testing its wait
        // condition and sleeping.
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PrefetchCursor::fill(Batch &b) {
    b.text.clear();
    b.rows = 0;
    const size_t width = size_t(columns_);
    while (b.rows < rowsPerBatch_ && source_.next()) {
        Cell *out = b.cells.get() + b.rows * width;
        for (int c = 0; c < columns_; ++c, ++out) {
            if (source_.isNull(c)) {
                out->kind = Cell::Null;
                continue;
            }
            sql::ColumnType t = types_[size_t(c)];
            // Columns declared Unknown or Boolean, or marked by value, take the kind of the value
            // itself; a boolean's non-text value is read as an integer.
            if (t == sql::ColumnType::Unknown || t == sql::ColumnType::Boolean || byValue_[size_t(c)])
                t = source_.valueType(c) == sql::ColumnType::Text ? sql::ColumnType::Text
                    : t == sql::ColumnType::Boolean               ? sql::ColumnType::Integer
                                                                  : source_.valueType(c);
            switch (t) {
            case sql::ColumnType::Integer:
                out->kind = Cell::Int;
                out->i = source_.intValue(c);
                break;
            case sql::ColumnType::Float:
                out->kind = Cell::Float;
                out->f = source_.floatValue(c);
                break;
            default: {
                const std::string_view s = source_.textValue(c);
                out->kind = Cell::Text;
                // Texts are kept as an offset and length into the batch's text buffer, which may
                // reallocate as it grows.
                out->t.offset = uint32_t(b.text.size());
                out->t.length = uint32_t(s.size());
                b.text.append(s);
            }
            }
        }
        ++b.rows;
    }
}

void PrefetchCursor::produce() {
    try {
        for (;;) {
            std::unique_ptr<Batch> b;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stop_ || full_.size() < MaxQueued; });
                if (stop_)
                    return;
                if (!free_.empty()) {
                    b = std::move(free_.front());
                    free_.pop_front();
                }
            }
            if (!b) {
                b = std::make_unique<Batch>();
                b->cells = std::make_unique_for_overwrite<Cell[]>(rowsPerBatch_ * size_t(columns_));
            }
            fill(*b);
            // A short batch means the source ran dry. With 409 rows per batch and 1000 rows,
            // batches of 409, 409 and 182 are made, and the third ends the run. A batch with no
            // rows is dropped rather than queued.
            const bool last = b->rows < rowsPerBatch_;
            {
                std::lock_guard lock(mutex_);
                if (b->rows > 0)
                    full_.push_back(std::move(b));
                done_ = last;
            }
            changed_.notify_all();
            if (last)
                return;
        }
    } catch (...) {
        std::lock_guard lock(mutex_);
        error_ = std::current_exception();
        done_ = true;
        changed_.notify_all();
    }
}

bool PrefetchCursor::next() {
    // Rows within the current batch need no lock.
    if (current_ && ++row_ < current_->rows)
        return true;
    std::unique_lock lock(mutex_);
    if (current_)
        free_.push_back(std::move(current_));
    changed_.wait(lock, [this] { return !full_.empty() || done_; });
    if (full_.empty()) {
        if (error_)
            std::rethrow_exception(error_);
        return false;
    }
    current_ = std::move(full_.front());
    full_.pop_front();
    row_ = 0;
    lock.unlock();
    // Wakes the producer, which may be waiting for room in full_.
    changed_.notify_all();
    return true;
}

sql::ColumnType PrefetchCursor::valueType(int c) const {
    switch (cell(c).kind) {
    case Cell::Int:
        return sql::ColumnType::Integer;
    case Cell::Float:
        return sql::ColumnType::Float;
    default:
        return sql::ColumnType::Text;
    }
}

int64_t PrefetchCursor::intValue(int c) const {
    const Cell &x = cell(c);
    // A float is truncated toward zero; a text or null gives 0.
    return x.kind == Cell::Int ? x.i : x.kind == Cell::Float ? int64_t(x.f) : 0;
}

double PrefetchCursor::floatValue(int c) const {
    const Cell &x = cell(c);
    return x.kind == Cell::Float ? x.f : x.kind == Cell::Int ? double(x.i) : 0.0;
}

std::string_view PrefetchCursor::textValue(int c) const {
    const Cell &x = cell(c);
    if (x.kind != Cell::Text)
        return {};
    // The view points into the current batch and lasts only until next() moves past it and the
    // batch is refilled.
    return std::string_view(current_->text.data() + x.t.offset, x.t.length);
}

} // namespace dataset
