#pragma once
// A window's totals bound once: which edit shows which text of its computation's Totais. Apply shows
// them, the listing reads them back as shown, and the batch mode writes the edits to totais.csv in the
// order bound (ReportWindow::bindTotals).

#include <QLineEdit>
#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

template <class Totais> class BoundTotals {
public:
    // Where a text lives in Totais: a member, or a path into a nested one.
    using Field = std::function<QString &(Totais &)>;
    struct Binding {
        Binding(QLineEdit *e, QString Totais::*member)
            : edit(e), field([member](Totais &t) -> QString & { return t.*member; }) {}
        Binding(QLineEdit *e, Field f) : edit(e), field(std::move(f)) {}
        QLineEdit *edit;
        Field field;
    };

    BoundTotals() = default;
    explicit BoundTotals(std::vector<Binding> bindings) : bindings_(std::move(bindings)) {}

    void show(Totais t) const {
        for (const Binding &b : bindings_)
            b.edit->setText(b.field(t));
    }
    // The texts as shown (what a listing prints).
    Totais shown() const {
        Totais t{};
        for (const Binding &b : bindings_)
            b.field(t) = b.edit->text();
        return t;
    }
    QList<QLineEdit *> edits() const {
        QList<QLineEdit *> r;
        for (const Binding &b : bindings_)
            r << b.edit;
        return r;
    }

private:
    std::vector<Binding> bindings_;
};
