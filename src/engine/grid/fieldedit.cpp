#include "fieldedit.h"

FieldEdit::FieldEdit(QWidget *parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

FieldEdit::~FieldEdit() {
    if (ds_)
        ds_->removeObserver(this);
}

void FieldEdit::setField(dataset::DataSet *ds, const QString &field) {
    if (ds != ds_) {
        if (ds_)
            ds_->removeObserver(this);
        ds_ = ds;
        if (ds_)
            ds_->addObserver(this);
    }
    field_ = field;
    showRecord();
}

void FieldEdit::dataSetChanged(dataset::DataSet &, Change) {
    showRecord();
}

void FieldEdit::showRecord() {
    // The field is found by name each time: a reopened set may have made its field objects anew.
    const dataset::Field *f =
        ds_ && ds_->isActive() && !ds_->isEmpty() && !field_.isEmpty() ? ds_->findField(field_) : nullptr;
    setText(f ? f->displayText() : QString());
    // Numbers to the right, as the grids show them.
    const bool numero = f && (f->type() == sql::ColumnType::Integer || f->type() == sql::ColumnType::Float);
    setAlignment(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    setCursorPosition(0); // a long name shows its beginning
}
