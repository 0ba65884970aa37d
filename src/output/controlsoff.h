#pragma once
// While an export walks a grid's data set, the grid shows nothing of the loop; it is told once, at
// the end, even when the loop fails.

#include "engine/dataset/dataset.h"

class ControlsOff {
public:
    explicit ControlsOff(dataset::DataSet &ds) : ds_(ds) { ds_.disableControls(); }
    ~ControlsOff() { ds_.enableControls(); }
    ControlsOff(const ControlsOff &) = delete;
    ControlsOff &operator=(const ControlsOff &) = delete;

private:
    dataset::DataSet &ds_;
};
