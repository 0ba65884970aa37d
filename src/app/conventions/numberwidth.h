#pragma once
// The number rules (formata2, formata3, formata5) make texts of fourteen characters. An edit or a grid
// column that shows one is never narrower than the widest of them in its own font: a narrower box shows
// 27.622.451,98 as "7.622.451,98".

#include <QString>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace conventions {

// The widest text the number rules make, in the widget's font ("999.999.999,99" in a proportional one).
QString widestNumberText(const QWidget *w);
// The width an edit needs to show that text whole: the text, the edit's margins and its frame.
int numberEditWidth(const QLineEdit *edit);
// The width a grid column needs to show it whole: the text, the cell's margins and the grid line.
int numberCellWidth(const QAbstractItemView *view);

} // namespace conventions
