#include "quietwalk.h"

namespace dataset {

QuietWalk::QuietWalk(DataSet &ds, Cursor cursor) : QuietWalk(&ds, cursor) {}

QuietWalk::QuietWalk(DataSet *ds, Cursor cursor) : ds_(ds) {
    if (!ds_)
        return;
    if (cursor == Cursor::Restore && ds_->isActive())
        saved_ = ds_->recNo();
    ds_->disableControls();
}

QuietWalk::~QuietWalk() {
    if (!ds_)
        return;
    // Moved while still quiet: the views are told once, of the record they end on.
    if (saved_ >= 0 && saved_ < ds_->recordCount())
        ds_->moveTo(saved_);
    ds_->enableControls();
}

} // namespace dataset
