#pragma once
// The chart beside a grid. Made from a window's declaration (chartspec.h), it takes the grid's place in
// its layout: the place holds two pages, the grid and the chart, and F11 switches them in either. The chart
// draws the grid's rows as the grid shows them and follows them: it is redrawn when they change while it
// is in front, or when it comes to the front. Money is shown as the grids show it ("R$ 1.234,56"), whatever
// the process's locale. F12 saves it as a PNG image through the program's save dialog; the batch mode
// writes it with --grafico. The chart takes the grid's keys (Esc, F5...), Enter aside.

#include "app/kit/chartdata.h"

#include <QChartView>

class DataGrid;
class QIODevice;
class QCategoryAxis;
class QImage;
class QStackedWidget;

class ChartView : public QChartView {
    Q_OBJECT
public:
    // The grid must stand in a layout already.
    ChartView(chart::Spec spec, QWidget *parent);

    const chart::Spec &spec() const { return spec_; }
    DataGrid *grid() const { return spec_.grid; }
    // The two pages in the grid's place.
    QStackedWidget *pages() const { return pages_; }

    // The chart is in front.
    bool showing() const;
    // F11: the chart to the front, or back to the grid; the focus follows.
    void toggle();

    // Draws the grid's rows now.
    void redraw();
    // What was drawn last: the bars, their categories and values.
    const chart::Bars &bars() const { return bars_; }
    int barCount() const { return bars_.size(); }
    // Pareto: the points of the running-share line.
    int pointCount() const { return points_; }
    // The category texts shown beside the bars (long names cut; every few days, or no names at all, where
    // they cannot all show).
    QStringList axisLabels() const;
    // The money axis's texts.
    QStringList moneyLabels() const;

    // The chart as an image: as it stands on screen, or at the batch mode's size when it is not shown.
    QImage image();
    static QSize batchSize() { return {1000, 600}; }
    // Writes the image as PNG; false when the device did not take it.
    bool writePng(QIODevice &out);
    // F12: the file the user picks (".png" added when missing), then a message saying where it went.
    void save();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    void rowsChanged();
    // The view's size, or the batch mode's when it is not shown.
    QSize drawnSize() const;
    // How many steps the money axis takes: as many as its texts have room for, at most five.
    int moneyIntervals(bool lying, double low, double high) const;
    // The pixels a bar has along the category axis, the bars lying or standing.
    double roomPerBar(bool lying) const;
    void labelCategories(QCategoryAxis *axis, bool lying, bool days);

    chart::Spec spec_;
    chart::Bars bars_;
    QStackedWidget *pages_ = nullptr;
    QWidget *page_ = nullptr;
    QCategoryAxis *categoryAxis_ = nullptr, *moneyAxis_ = nullptr; // the chart's, as last drawn
    QMargins defaultMargins_;
    int points_ = 0;
    bool stale_ = true;
    bool queued_ = false;
};
