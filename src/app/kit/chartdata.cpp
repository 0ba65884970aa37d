/*
 * Turns a chart's declaration into bars. read walks the data set's rows in the grid's order, puts
 * each row in scope and takes one category text and one number per value field from the displayed
 * texts, plus a class and a running share for Pareto. The rows then stay as read, are summed per
 * category, or are cut to the largest. Both reshapings go through reorder, which keeps categories,
 * every series, classes and line aligned by bar index.
 */
#include "chartdata.h"

#include "base/dinheiro.h"
#include "base/ufuncoes.h"
#include "engine/dataset/dataset.h"
#include "engine/grid/datagrid.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace chart {

namespace {

// A field's text as the grid shows it in the row in scope; empty where the data set has no such field.
QString shown(const dataset::DataSet &ds, const QString &field) {
    const dataset::Field *f = ds.findField(field);
    return f ? f->displayText() : QString();
}

// Categories in ascending order: dates ("dd/mm/yyyy") by date, then numbers by value, then other texts.
struct CategoryKey {
    // Kind 0 is a date, 1 a number, 2 any other text; a lower kind sorts first. For example, "9"
    // and "10" sort as numbers, so 9 comes before 10.
    int kind = 2;
    double number = 0;
    QString text;
    explicit CategoryKey(const QString &t) : text(t) {
        // Dates are tried first, so a date text never reaches the number parse.
        if (const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); d.isValid()) {
            kind = 0;
            number = double(d.toJulianDay());
            return;
        }
        bool ok = false;
        number = t.toDouble(&ok);
        if (ok)
            kind = 1;
    }
    bool operator<(const CategoryKey &o) const {
        if (kind != o.kind)
            return kind < o.kind;
        // Equal numbers, such as "1" and "1.0", fall back to the text compare, which keeps the
        // order strict.
        if (kind < 2 && number != o.number)
            return number < o.number;
        return text.localeAwareCompare(o.text) < 0;
    }
};

// The bars in another order: `order` holds the old index of each new bar.
void reorder(Bars &b, const std::vector<int> &order) {
    Bars out;
    out.series = b.series;
    out.values.resize(b.values.size());
    // Indices left out of order drop their bars, and keepLargest cuts to its limit this way;
    // classes and line are copied only when present, since read fills them only for Pareto.
    for (int i : order) {
        out.categories << b.categories[i];
        for (size_t s = 0; s < b.values.size(); ++s)
            out.values[s].push_back(b.values[s][size_t(i)]);
        if (!b.classes.isEmpty())
            out.classes << b.classes[i];
        if (!b.line.empty())
            out.line.push_back(b.line[size_t(i)]);
    }
    b = std::move(out);
}

// One bar per category, its values the exact sums of its rows' values (cents), in ascending order.
void sumPerCategory(Bars &b) {
    Bars out;
    out.series = b.series;
    out.values.resize(b.values.size());
    std::vector<std::vector<SomaDinheiro>> sums(b.values.size());
    // Maps each category text to the slot where it first appeared: rows A, B, A give A=0 and B=1,
    // so the third row adds to slot 0.
    QHash<QString, int> index;
    for (int i = 0; i < b.size(); ++i) {
        auto it = index.constFind(b.categories[i]);
        if (it == index.constEnd()) {
            it = index.insert(b.categories[i], int(out.categories.size()));
            out.categories << b.categories[i];
            for (auto &s : sums)
                s.emplace_back();
        }
        for (size_t s = 0; s < sums.size(); ++s)
            sums[s][size_t(*it)] += b.values[s][size_t(i)];
    }
    for (size_t s = 0; s < sums.size(); ++s)
        for (const SomaDinheiro &soma : sums[s])
            out.values[s].push_back(soma.valor());
    std::vector<CategoryKey> keys;
    for (const QString &c : out.categories)
        keys.emplace_back(c);
    std::vector<int> order(size_t(out.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so categories with equal keys keep the order in which they first appeared.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int z) { return keys[size_t(a)] < keys[size_t(z)]; });
    reorder(out, order);
    b = std::move(out);
}

// The `limit` bars of largest first value, the largest first; equal ones keep the grid's order.
void keepLargest(Bars &b, int limit) {
    std::vector<int> order(size_t(b.size()));
    std::iota(order.begin(), order.end(), 0);
    // With no value series nothing is sorted, and the first rows are kept in the grid's order.
    if (!b.values.empty()) {
        const std::vector<double> &v = b.values.front();
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int z) { return v[size_t(a)] > v[size_t(z)]; });
    }
    // A limit of zero or below keeps every bar, only sorted; with 5 bars and a limit of 3, the
    // three largest remain.
    if (limit > 0 && int(order.size()) > limit)
        order.resize(size_t(limit));
    reorder(b, order);
}

} // namespace

QString columnTitle(const DataGrid &grid, const QString &field) {
    // The field is matched ignoring case.
    for (const GridColumn &c : grid.columns())
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return c.title.trimmed();
    throw std::logic_error(
        QStringLiteral("A grade %1 não mostra o campo %2.").arg(grid.objectName(), field).toStdString());
}

Bars read(const Spec &spec) {
    Bars b;
    for (const QString &field : spec.values)
        b.series << columnTitle(*spec.grid, field);
    b.values.resize(size_t(spec.values.size()));
    const dataset::DataSet *ds = spec.grid->dataSet();
    // A missing or inactive data set gives no bars, though the series titles are still set.
    const int n = ds && ds->isActive() ? ds->recordCount() : 0;
    for (int p = 0; p < n; ++p) {
        // Puts row p in scope for the shown reads of this iteration.
        dataset::DataSet::RowScope row(*ds, ds->rowAt(p));
        QStringList names;
        for (const QString &field : spec.category)
            if (const QString name = shown(*ds, field).trimmed(); !name.isEmpty())
                names << name;
        b.categories << names.join(QStringLiteral(" - "));
        for (int s = 0; s < spec.values.size(); ++s)
            b.values[size_t(s)].push_back(valortexto(shown(*ds, spec.values[s])));
        if (spec.pareto) {
            b.classes << shown(*ds, spec.pareto->classField).trimmed();
            b.line.push_back(valortexto(shown(*ds, spec.pareto->lineField)));
        }
    }
    switch (spec.rows) {
    case Rows::AsShown:
        break;
    case Rows::PerCategory:
        sumPerCategory(b);
        break;
    case Rows::Largest:
        keepLargest(b, spec.limit);
        break;
    }
    return b;
}

} // namespace chart
