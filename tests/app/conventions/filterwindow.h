/*
 * The constructor builds the controls, connects Apply to ReportWindow's apply slot and Voltar to
 * QWidget::close, and registers a once-only activation counter. The filter edits are children of
 * their own widget, filtros, which add() uses as their parent. aplica counts runs, and closing()
 * counts closes into an int owned by the caller when one is given.
 */
#pragma once
// A report window as the windows build theirs: period edits, another filter edit, a result grid, the
// Apply and "ESC - Voltar" buttons, in that tab order. It counts its runs, activations and closes.

#include "app/kit/reportwindow.h"

#include "app/conventions/dateedit.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

class FilterWindow : public ReportWindow {
    Q_OBJECT
public:
    // closings may be null, and then closes are not counted; when it is set, the int it points to
    // must outlive the window.
    explicit FilterWindow(int *closings = nullptr) : closings_(closings) {
        auto *layout = new QVBoxLayout(this);
        filtros = new QWidget(this);
        auto *area = new QVBoxLayout(filtros);
        edtdti = add<conventions::DateEdit>(area, "edtdti");
        edtdtf = add<conventions::DateEdit>(area, "edtdtf");
        edtfilial = add<QLineEdit>(area, "edtfilial");
        layout->addWidget(filtros);
        dbgrid = new QTableView(this);
        dbgrid->setObjectName("dbgrid");
        layout->addWidget(dbgrid);
        btaplicar = new QPushButton("&Aplicar", this);
        btaplicar->setObjectName("btaplicar");
        layout->addWidget(btaplicar);
        btvolta = new QPushButton("ESC - Voltar", this);
        btvolta->setObjectName("btvolta");
        layout->addWidget(btvolta);
        connect(btaplicar, &QPushButton::clicked, this, &FilterWindow::apply);
        // Counts only the first activation; any later activation leaves firstActivations
        // unchanged.
        onActivation(Activation::Once, [this] { ++firstActivations; });
        connect(btvolta, &QPushButton::clicked, this, &QWidget::close);
    }
    void aplica() override { ++runs; }

    // Parents each new widget to filtros rather than to the window and appends it to area; it can
    // only be called after filtros has been created.
    template <typename T> T *add(QVBoxLayout *area, const char *name) {
        auto *w = new T(filtros);
        w->setObjectName(name);
        area->addWidget(w);
        return w;
    }

    QWidget *filtros;
    conventions::DateEdit *edtdti, *edtdtf;
    QLineEdit *edtfilial;
    QTableView *dbgrid;
    QPushButton *btaplicar, *btvolta;
    int runs = 0;
    int firstActivations = 0;

protected:
    void closing() override {
        if (closings_)
            ++*closings_;
    }

private:
    int *closings_;
};
