#pragma once
// The ABC curve as a Pareto chart: one bar per product shown (its sales value, in the curve's order,
// coloured by its class as the grid colours its rows) and the cumulative share as a line on a percent
// axis, with the 80 % and 95 % thresholds marked. It draws the rows its data set shows, under the
// window's filter.

#include <QChartView>
#include <QColor>

namespace dataset {
class DataSet;
}

namespace abc {

// The font colour of a class in the grid and its bars in the chart: green, blue, maroon.
QColor corDaClasse(QChar classe);

class GraficoAbc : public QChartView {
    Q_OBJECT
public:
    explicit GraficoAbc(QWidget *parent = nullptr);

    // Redraws from the rows movabc shows now (filter and order), without moving its cursor.
    void mostra(const dataset::DataSet &movabc);

    // What is drawn: the bars of the products and the points of the cumulative line.
    int barras() const { return barras_; }
    int pontos() const { return pontos_; }

    // Writes the chart as a PNG image at its current size; false when the file cannot be written.
    bool salvaPng(const QString &arquivo);

private:
    int barras_ = 0, pontos_ = 0;
};

} // namespace abc
