#include "chartview.h"

#include "base/ufuncoes.h"
#include "dialogs/savedialog.h"
#include "dialogs/ualerta.h"
#include "engine/grid/datagrid.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QPainter>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Long names are cut here, the rest of them in the bar's tooltip.
constexpr int longestLabel = 24;

QString moneyText(double value) {
    return QStringLiteral("R$ ") + formata2(value).trimmed();
}

// The text under a bar: long names cut, an empty one said so (the axis cannot place an empty text).
QString abbreviated(const QString &text) {
    if (text.isEmpty())
        return QStringLiteral("(sem nome)");
    return text.size() <= longestLabel ? text : text.left(longestLabel - 1).trimmed() + QChar(0x2026);
}

// The money axis: from zero (or the lowest value, when below) to the highest, in about `intervals` round
// steps, each written as the grids write money ("R$ 1.234,56"), whatever the process's locale.
QCategoryAxis *moneyAxis(double low, double high, int intervals) {
    low = std::min(0.0, low);
    high = std::max(0.0, high);
    if (high - low < 0.01)
        high = low + 1;
    const double raw = (high - low) / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(first, last);
    axis->setStartValue(first);
    for (int i = 0; first + i * step <= last + step / 2; ++i)
        axis->append(moneyText(first + i * step), first + i * step);
    return axis;
}

// A dashed line across the bars at a share, named by it.
QLineSeries *mark(double share, int bars, const QColor &colour) {
    auto *s = new QLineSeries;
    s->setName(QStringLiteral("%1 %").arg(share, 0, 'f', 0));
    s->append(-0.5, share);
    s->append(std::max(bars, 1) - 0.5, share);
    s->setPen(QPen(colour, 1.5, Qt::DashLine));
    return s;
}

} // namespace

ChartView::ChartView(chart::Spec spec, QWidget *parent) : QChartView(parent), spec_(std::move(spec)) {
    if (!spec_.grid)
        throw std::logic_error("Gráfico sem grade.");
    for (const QString &field : spec_.values)
        chart::columnTitle(*spec_.grid, field); // a column the grid does not show is a declaration's fault
    setObjectName(spec_.name);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("F11 - Grade    F12 - Salvar gráfico PNG"));
    QChart *c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    defaultMargins_ = c->margins();
    QFont title = c->titleFont();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    c->setTitleFont(title);
    place();

    QAbstractItemModel *m = spec_.grid->model();
    connect(m, &QAbstractItemModel::modelReset, this, &ChartView::rowsChanged);
    connect(m, &QAbstractItemModel::layoutChanged, this, &ChartView::rowsChanged);
    connect(m, &QAbstractItemModel::rowsInserted, this, &ChartView::rowsChanged);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &ChartView::rowsChanged);
    connect(m, &QAbstractItemModel::dataChanged, this, &ChartView::rowsChanged);
}

void ChartView::place() {
    DataGrid *g = spec_.grid;
    QWidget *holder = g->parentWidget();
    QLayout *layout = holder ? holder->layout() : nullptr;
    pages_ = new QStackedWidget(holder);
    pages_->setObjectName(spec_.name + QStringLiteral("_paginas"));
    if (!layout || !layout->replaceWidget(g, pages_))
        throw std::logic_error(
            QStringLiteral("O gráfico %1: a grade deve estar no seu layout.").arg(spec_.name).toStdString());
    page_ = new QWidget(pages_);
    auto *v = new QVBoxLayout(page_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(this, 1);
    auto *keys = new QLabel(QStringLiteral("F11 - Grade    F12 - Salvar gráfico PNG"), page_);
    keys->setAlignment(Qt::AlignRight);
    v->addWidget(keys);
    pages_->addWidget(g);
    pages_->addWidget(page_);
    pages_->setCurrentWidget(g);
    g->onKey(Qt::Key_F11, [this] { toggle(); });
    if (g->toolTip().isEmpty())
        g->setToolTip(QStringLiteral("F11 - Gráfico"));
    QWidget::setTabOrder(g, this);
}

bool ChartView::showing() const {
    return pages_->currentWidget() == page_;
}

void ChartView::toggle() {
    const bool toChart = !showing();
    DataGrid *g = spec_.grid;
    // While the chart is in front the focus given to the grid (Esc in a filter, the end of Apply) comes here.
    g->setFocusProxy(toChart ? this : nullptr);
    pages_->setCurrentWidget(toChart ? page_ : static_cast<QWidget *>(g));
    if (toChart && stale_)
        redraw();
    (toChart ? static_cast<QWidget *>(this) : g)->setFocus(Qt::ShortcutFocusReason);
}

void ChartView::rowsChanged() {
    stale_ = true;
    if (!showing() || queued_)
        return;
    // Gathered: an Apply changes the rows many times; the chart is drawn once, when the loop turns.
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            if (stale_ && showing())
                redraw();
        },
        Qt::QueuedConnection);
}

void ChartView::showEvent(QShowEvent *event) {
    QChartView::showEvent(event);
    if (stale_)
        redraw();
}

void ChartView::redraw() {
    bars_ = chart::read(spec_);
    stale_ = false;
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    const int n = bars_.size();
    c->setTitle(spec_.title + QStringLiteral(" - ") + spec_.count.of(n));
    // Days stand side by side along a time line; names lie one under the other, each readable on its bar's
    // left, where each has a line's height (else they stand, their names upright under them). The Pareto
    // curve keeps its products in a row under its percent line.
    const bool days =
        n > 0 && std::all_of(bars_.categories.begin(), bars_.categories.end(), [](const QString &t) {
            return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid();
        });
    const bool lying = !spec_.pareto && !days && roomPerBar(true) >= QFontMetrics(font()).height() + 10;

    auto *categories = new QCategoryAxis;
    categories->setRange(-0.5, std::max(n, 1) - 0.5);
    categories->setGridLineVisible(false);
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    categories->setReverse(lying); // the first bar on top
    labelCategories(categories, lying, days);
    categoryAxis_ = categories;
    c->addAxis(categories, lying ? Qt::AlignLeft : Qt::AlignBottom);

    double low = 0, high = 0;
    for (const auto &series : bars_.values)
        for (double v : series) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    QCategoryAxis *money = moneyAxis(low, high, moneyIntervals(lying, low, high));
    moneyAxis_ = money;
    c->addAxis(money, lying ? Qt::AlignBottom : Qt::AlignLeft);

    QAbstractBarSeries *bars;
    points_ = 0;
    if (spec_.pareto) {
        // One set per class, each bar in its class's set (zero in the others), stacked: a bar in its colour.
        const chart::Pareto &p = *spec_.pareto;
        auto *stacked = new QStackedBarSeries;
        for (const QString &k : p.classes) {
            auto *set = new QBarSet(p.className.arg(k));
            const QColor colour = p.classColour(k.isEmpty() ? QChar() : k.at(0));
            set->setColor(colour);
            set->setBorderColor(colour);
            QList<qreal> values;
            values.reserve(n);
            for (int i = 0; i < n; ++i)
                values.append(bars_.classes[i] == k ? bars_.values.front()[size_t(i)] : 0.0);
            set->append(values);
            stacked->append(set);
        }
        bars = stacked;
    } else {
        QAbstractBarSeries *grouped =
            lying ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries) : new QBarSeries;
        for (size_t s = 0; s < bars_.values.size(); ++s) {
            auto *set = new QBarSet(bars_.series[int(s)]);
            set->append(QList<qreal>(bars_.values[s].begin(), bars_.values[s].end()));
            grouped->append(set);
        }
        bars = grouped;
    }
    bars->setBarWidth(spec_.pareto || n > 60 ? 1.0 : 0.8);
    c->addSeries(bars);
    bars->attachAxis(categories);
    bars->attachAxis(money);
    // Bars drawn whole in their colour: a border of another colour would be all a thin bar shows.
    for (QBarSet *set : bars->barSets())
        set->setBorderColor(set->color());
    connect(bars, &QAbstractBarSeries::hovered, this, [this](bool on, int i, QBarSet *set) {
        if (!on || i < 0 || i >= bars_.size()) {
            QToolTip::hideText();
            return;
        }
        QString text = bars_.categories[i];
        if (spec_.pareto)
            text += QStringLiteral("\n%1: %2")
                        .arg(bars_.series.front(), moneyText(bars_.values.front()[size_t(i)]));
        else
            text += QStringLiteral("\n%1: %2").arg(set->label(), moneyText(set->at(i)));
        QToolTip::showText(QCursor::pos(), text, this);
    });

    if (spec_.pareto) {
        const chart::Pareto &p = *spec_.pareto;
        auto *percent = new QValueAxis;
        percent->setRange(0, 100);
        percent->setTickCount(11);
        percent->setLabelFormat(QStringLiteral("%.0f %%"));
        percent->setTitleText(p.lineAxis);
        percent->setGridLineVisible(false); // the money axis's lines are the chart's
        c->addAxis(percent, Qt::AlignRight);
        auto *line = new QLineSeries;
        line->setName(p.lineName);
        line->setPen(QPen(QColor(0xFF, 0x8C, 0x00), 2));
        QList<QPointF> points;
        points.reserve(n);
        for (int i = 0; i < n; ++i)
            points.append(QPointF(i, bars_.line[size_t(i)]));
        line->append(points);
        points_ = int(line->count());
        QList<QLineSeries *> lines{line};
        for (const auto &[share, colour] : p.marks)
            lines << mark(share, n, colour);
        for (QLineSeries *s : lines) {
            c->addSeries(s);
            s->attachAxis(categories);
            s->attachAxis(percent);
        }
    }
    c->legend()->setVisible(spec_.pareto || bars_.values.size() > 1);
    // The money axis's last text stands centred on the plot's right edge: room for its half.
    QMargins margins = defaultMargins_;
    if (lying)
        margins.setRight(
            std::max(margins.right(),
                     QFontMetrics(font()).horizontalAdvance(money->categoriesLabels().last()) / 2 + 8));
    c->setMargins(margins);
}

QSize ChartView::drawnSize() const {
    return isVisible() ? size() : batchSize();
}

int ChartView::moneyIntervals(bool lying, double low, double high) const {
    // The axis gives each text the room between two steps and cuts it to "..." below that.
    const QFontMetrics fm(font());
    const QSize view = drawnSize();
    if (!lying)
        return std::clamp((view.height() - 150) / (3 * fm.height()), 2, 5);
    int names = 0;
    for (const QString &c : bars_.categories)
        names = std::max(names, fm.horizontalAdvance(abbreviated(c)));
    const int text = fm.horizontalAdvance(moneyText(std::max(-low, high) * 1.25)) + 24;
    return std::clamp((view.width() - names - 90) / text, 1, 5);
}

double ChartView::roomPerBar(bool lying) const {
    // The plot takes the view less the axes' texts, the title and the legend.
    const QSize view = drawnSize();
    return double(std::max(lying ? view.height() - 130 : view.width() - 170, 60)) / std::max(bars_.size(), 1);
}

void ChartView::labelCategories(QCategoryAxis *axis, bool lying, bool days) {
    const int n = bars_.size();
    if (n == 0)
        return;
    QStringList texts;
    for (const QString &c : bars_.categories)
        texts << abbreviated(c);
    // Days of one year go without it (the axis's title says it), of several with two digits of theirs.
    const QString year = bars_.categories.front().right(4);
    const bool oneYear = std::all_of(bars_.categories.begin(), bars_.categories.end(),
                                     [&](const QString &c) { return c.endsWith(year); });
    if (days) {
        for (QString &t : texts)
            t = oneYear ? t.left(5) : t.left(6) + t.right(2);
        if (oneYear)
            axis->setTitleText(year);
    }
    const QFontMetrics fm(axis->labelsFont());
    int widest = 0;
    for (const QString &t : texts)
        widest = std::max(widest, fm.horizontalAdvance(t));
    // The axis gives a text the room between its neighbours, less some padding, and cuts it to "..." below
    // that: the texts shown keep this distance.
    const int apart = fm.height() + 12;
    const double perBar = roomPerBar(lying);
    std::vector<int> shown;
    if (lying || widest + 12 <= perBar) {
        axis->setLabelsAngle(0);
        if (lying && perBar < apart)
            return; // more names than lines: none rather than some picked out for no reason
        for (int i = 0; i < n; ++i)
            shown.push_back(i);
    } else if (!days) {
        // Upright (the axis cuts a slanted text to the width of its bar).
        axis->setLabelsAngle(-90);
        if (perBar < apart)
            return;
        for (int i = 0; i < n; ++i)
            shown.push_back(i);
    } else {
        axis->setLabelsAngle(-90);
        const int step = int(std::ceil(apart / perBar));
        if (step <= 7) {
            // Every day, or every few days.
            for (int i = 0; i < n; i += step)
                shown.push_back(i);
        } else {
            // A longer time line: the first day shown of each month, as far apart as they need to be.
            static const char *const months[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                 "jul", "ago", "set", "out", "nov", "dez"};
            QString month;
            for (int i = 0; i < n; ++i) {
                const QString m = bars_.categories[i].mid(3);
                if (m == month || (!shown.empty() && (i - shown.back()) * perBar < apart))
                    continue;
                month = m;
                shown.push_back(i);
                const QString name = QString::fromLatin1(months[m.left(2).toInt() - 1]);
                texts[i] = oneYear ? name : name + u'/' + m.right(2);
            }
            // Months are short: side by side where the nearest two leave room for them.
            double nearest = n * perBar;
            int widestMonth = 0;
            for (size_t k = 0; k < shown.size(); ++k) {
                if (k > 0)
                    nearest = std::min(nearest, (shown[k] - shown[k - 1]) * perBar);
                widestMonth = std::max(widestMonth, fm.horizontalAdvance(texts[shown[k]]));
            }
            if (widestMonth + 12 <= nearest)
                axis->setLabelsAngle(0);
        }
    }
    // The axis keeps its texts apart by the text: two names alike after the cut differ by an invisible mark.
    QStringList used;
    for (int i : shown) {
        QString t = texts[i];
        while (used.contains(t))
            t += QChar(0x200B);
        used << t;
        axis->append(t, i);
    }
}

QStringList ChartView::axisLabels() const {
    QStringList labels = categoryAxis_ ? categoryAxis_->categoriesLabels() : QStringList();
    for (QString &l : labels)
        l.remove(QChar(0x200B));
    return labels;
}

QStringList ChartView::moneyLabels() const {
    return moneyAxis_ ? moneyAxis_->categoriesLabels() : QStringList();
}

QImage ChartView::image() {
    if (isVisible()) {
        if (stale_) {
            redraw();
            if (chart()->layout())
                chart()->layout()->activate();
        }
        return grab().toImage();
    }
    // The batch mode: the window is never shown and its layout gives the view no size of its own; the chart
    // is laid out and painted alone, at a size of its own.
    const QSize size = batchSize();
    QChart *c = chart();
    c->resize(size);
    redraw();
    if (c->layout())
        c->layout()->activate();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), c->geometry());
    return image;
}

bool ChartView::writePng(QIODevice &out) {
    return image().save(&out, "PNG");
}

void ChartView::save() {
    QString file = selecionarImagemSalvar();
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        file += QStringLiteral(".png");
    QFile out(file);
    if (out.open(QIODevice::WriteOnly) && writePng(out) && out.flush())
        alerta(QStringLiteral("O gráfico foi salvo em %1 !").arg(QDir::toNativeSeparators(file)), 0);
    else
        alerta(QStringLiteral("Não foi possível gravar o arquivo %1 !").arg(QDir::toNativeSeparators(file)),
               0);
}

void ChartView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_F11:
        toggle();
        return;
    case Qt::Key_F12:
        save();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return; // opens a row of the grid there; here no row is chosen
    default:
        if (spec_.grid->runKey(Qt::Key(event->key())))
            return;
        QChartView::keyPressEvent(event);
    }
}
