#pragma once
// An edit box bound to one field of a data set: it shows the field's display text at the set's
// current record and follows the record as it moves, closes or reopens. Read-only and out of the
// tab order: the record is shown, not typed (header boxes of the detail windows).

#include "engine/dataset/dataset.h"

#include <QLineEdit>

class FieldEdit : public QLineEdit, private dataset::DataSetObserver {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget *parent = nullptr);
    ~FieldEdit() override;

    // The data set must outlive the edit, or be replaced (nullptr) before it goes. An empty field
    // name, or one the set does not have, shows nothing.
    void setField(dataset::DataSet *ds, const QString &field);
    dataset::DataSet *dataSet() const { return ds_; }
    const QString &fieldName() const { return field_; }

private:
    void dataSetChanged(dataset::DataSet &ds, Change change) override;
    void showRecord();

    dataset::DataSet *ds_ = nullptr;
    QString field_;
};
