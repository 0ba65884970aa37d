#pragma once
// Field pointers of a data set by name, found once per opening: calculated texts run once per shown
// cell, and a name search per value would cost more than the arithmetic.

#include "engine/dataset/dataset.h"

#include <initializer_list>
#include <vector>

class FieldCache {
public:
    FieldCache(std::initializer_list<const char *> names) {
        for (const char *n : names)
            names_.push_back(QString::fromLatin1(n));
    }
    // The fields of `ds` in the order named; null for a field the set does not have.
    const std::vector<dataset::Field *> &of(const dataset::DataSet &ds) {
        // A set re-read with other columns has new field objects: the first one tells.
        const dataset::Field *first = ds.fieldCount() ? &ds.field(0) : nullptr;
        if (&ds != ds_ || ds.generation() != generation_ || ds.fieldCount() != fieldCount_ ||
            first != first_) {
            ds_ = &ds;
            generation_ = ds.generation();
            fieldCount_ = ds.fieldCount();
            first_ = first;
            fields_.clear();
            for (const QString &n : names_)
                fields_.push_back(ds.findField(n));
        }
        return fields_;
    }

    static double number(const dataset::Field *f) { return f ? f->asFloat() : 0.0; }

private:
    std::vector<QString> names_;
    std::vector<dataset::Field *> fields_;
    const dataset::DataSet *ds_ = nullptr;
    quint64 generation_ = 0;
    int fieldCount_ = -1;
    const dataset::Field *first_ = nullptr;
};
