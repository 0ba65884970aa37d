#pragma once
// Drill-down from a product's row (the synthetic sales, the ABC curve) to its sales: the analytic sales
// of the same period limited to that product, applied, whose product line shows the figures of the row
// it was opened from.

#include <QString>

#include <functional>
#include <utility>

class DataGrid;
class QWidget;
class Tfrmrelvendaprod;

// The analytic sales window for the period, limited to the product `codigo` and applied; not yet shown
// (it is released when it closes).
Tfrmrelvendaprod *vendasDoProduto(const QString &dti, const QString &dtf, qint64 codigo, QWidget *parent);

// The period of a grid's rows ("dd/mm/yyyy"), as their Apply read it; empty before one.
using PeriodoDasLinhas = std::function<std::pair<QString, QString>()>;

// Enter or a double click on a row of `grade` (whose data set has the product's `codigo`) shows, modally,
// the sales of that product in the period of the rows. Without rows, or before an Apply, nothing opens.
void ligaVendasDoProduto(DataGrid *grade, PeriodoDasLinhas periodo);
