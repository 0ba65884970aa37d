// DataSet: master/detail. A detail shows only the rows whose detail fields equal its master's fields
// at the master's current record, and follows the master as it moves.
#include "dataset.h"

#include <algorithm>

namespace dataset {

// Follows the master's current record.
class DataSet::MasterLink final : public DataSetObserver {
public:
    explicit MasterLink(DataSet &detail) : detail_(detail) {}
    void dataSetChanged(DataSet &, Change) override { detail_.masterScrolled(); }

private:
    DataSet &detail_;
};

// Here, where MasterLink is complete: the set owns its link to the master.
DataSet::DataSet(QString name) : name_(std::move(name)) {}

DataSet::~DataSet() {
    unlinkMaster();
    // Details that outlive their master forget it rather than reach it later.
    for (DataSet *d : details_) {
        d->master_ = nullptr;
        d->masterLink_.reset();
    }
}

void DataSet::unlinkMaster() {
    if (master_ && masterLink_) {
        master_->removeObserver(masterLink_.get());
        auto &siblings = master_->details_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void DataSet::setMaster(DataSet *master, const QStringList &masterFields, const QStringList &detailFields,
                        NullKey nullKey) {
    unlinkMaster();
    master_ = master;
    nullKey_ = nullKey;
    masterFields_ = masterFields;
    detailFields_ = detailFields;
    if (master_) {
        masterLink_ = std::make_unique<MasterLink>(*this);
        master_->addObserver(masterLink_.get());
        master_->details_.push_back(this);
    } else {
        masterLink_.reset();
    }
    if (isActive())
        masterScrolled();
}

void DataSet::masterScrolled() {
    if (!isActive() || state_ == State::Edit || state_ == State::Insert)
        return;
    if (reloadsForRange() && !readForCurrentMaster()) {
        beforeDrop();
        resetStore();
        masterChanged();
        ++generation_;
    }
    rebuildView(false);
}

std::vector<std::pair<QString, QVariant>> DataSet::masterRange() const {
    std::vector<std::pair<QString, QVariant>> out;
    if (!master_)
        return out;
    const bool masterHasRow = master_->isActive() && master_->recordCount() > 0;
    for (int i = 0; i < detailFields_.size(); ++i)
        out.emplace_back(detailFields_[i],
                         masterHasRow ? master_->fieldByName(masterFields_[i]).value() : QVariant());
    return out;
}

bool DataSet::masterWithoutRecord() const {
    return master_ && !(master_->isActive() && master_->recordCount() > 0);
}

bool DataSet::rowMatchesMaster(size_t row) const {
    if (!master_ || masterWithoutRecord())
        return master_ == nullptr;
    RowScope scope(*this, row);
    for (int i = 0; i < detailFields_.size(); ++i) {
        const QVariant want = master_->fieldByName(masterFields_[i]).value();
        const Field &f = fieldByName(detailFields_[i]);
        if (f.isNull() || want.isNull()) {
            if (f.isNull() != want.isNull() || !nullKeyMatchesNull())
                return false;
        } else if (compareValues(f.value(), want, false) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace dataset
