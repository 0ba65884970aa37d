// DataSet: edit/append/post/cancel and deleting rows. The record being edited or appended is a scratch
// row at the end of the store until it is posted.
#include "dataset.h"

#include <algorithm>

namespace dataset {

void DataSet::edit() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (state_ != State::Browse || view_.empty())
        throw sql::Error("Não há registro para alterar em " + name_.toStdString());
    // The record being edited is copied to a scratch row at the end; post copies it back.
    editRow_ = currentRow();
    for (auto &c : columns_)
        c.appendCopy(c, size_t(editRow_));
    state_ = State::Edit;
}

void DataSet::append() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (state_ != State::Browse)
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não está aberto");
    for (auto &c : columns_)
        c.appendNull();
    state_ = State::Insert;
}

void DataSet::post() {
    ++contentVersion_;
    if (state_ == State::Edit) {
        const size_t scratch = storedRows() - 1;
        for (auto &c : columns_) {
            c.setCopy(size_t(editRow_), c, scratch);
            c.popBack();
        }
        const size_t row = size_t(editRow_);
        editRow_ = -1;
        state_ = State::Browse;
        rowPosted(row, false);
        // The edited record leaves the view and comes back where its new values put it in the order,
        // without re-sorting the set (fill loops edit a row per source row). It stays current.
        const int pos = view_.position();
        const int at = pos >= 0 && pos < view_.size() && view_.rowAt(pos) == uint32_t(row)
                           ? pos
                           : view_.positionOf(uint32_t(row));
        if (at >= 0)
            view_.removeAt(at);
        appendToView(row);
    } else if (state_ == State::Insert) {
        const size_t row = storedRows() - 1;
        state_ = State::Browse;
        rowPosted(row, true);
        appendToView(row);
    }
}

void DataSet::appendToView(size_t row) {
    // Placing one row must not re-sort the whole set: binary search, rows of equal keys in stored order
    // as the full sort leaves them.
    lookupIndex_.clear();
    const bool byFilter = filtered_ && !filter_.isEmpty();
    bool visible = !(master_ && !rowMatchesMaster(row));
    if (visible && byFilter) {
        RowScope scope(*this, row);
        visible = matches(filter_, *this);
    }
    if (!visible) {
        notify(DataSetObserver::Change::Rows);
        return;
    }
    const RowOrder order(*this, orderKeys_);
    view_.insertCurrent(order.insertionPoint(view_.rows(), uint32_t(row)), uint32_t(row));
    notify(DataSetObserver::Change::Rows);
}

void DataSet::cancel() {
    if (state_ == State::Edit || state_ == State::Insert) {
        for (auto &c : columns_)
            c.popBack();
        editRow_ = -1;
        state_ = State::Browse;
    }
}

void DataSet::deleteRecord() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    cancel();
    if (view_.empty())
        return;
    const size_t row = currentRow();
    if (deleted_.size() <= row)
        deleted_.resize(storedRows(), false);
    deleted_[row] = true;
    rowDeleted(row);
    view_.removeCurrent();
    lookupIndex_.clear();
    notify(DataSetObserver::Change::Rows);
}

void DataSet::emptyRows() {
    if (!editable())
        throw sql::Error("O conjunto de dados " + name_.toStdString() + " não pode ser alterado");
    cancel();
    resetStore();
    rowsEmptied();
    rebuildView(false);
}

} // namespace dataset
