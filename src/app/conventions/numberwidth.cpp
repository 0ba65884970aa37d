#include "numberwidth.h"

#include "base/ufuncoes.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <cmath>

namespace conventions {

QString widestNumberText(const QWidget *w) {
    // Each rule at each length it reaches: runs of nines from one digit to past fourteen characters
    // (a longer text loses its left end), positive and negative.
    const QFontMetrics fm = w->fontMetrics();
    QString widest;
    int widestAdvance = -1;
    for (int digits = 0; digits <= 13; ++digits) {
        const double nines = std::pow(10.0, digits) - 1;
        for (double sign : {1.0, -1.0}) {
            for (const QString &text : {formata2(sign * (nines + 0.99)), formata3(sign * (nines + 0.999)),
                                        formata5(sign * (nines + 0.99999))}) {
                const QString shown = text.trimmed();
                const int advance = fm.horizontalAdvance(shown);
                if (advance > widestAdvance) {
                    widestAdvance = advance;
                    widest = shown;
                }
            }
        }
    }
    return widest;
}

int numberEditWidth(const QLineEdit *edit) {
    // QLineEdit's own size hint is 17 "x" plus its margins, passed through the style: the same margins and
    // frame around the widest text. Two pixels of margin a side inside the frame, one for the cursor.
    const QFontMetrics fm = edit->fontMetrics();
    const QMargins text = edit->textMargins(), contents = edit->contentsMargins();
    const int inner = 2 * 2 + text.left() + text.right() + contents.left() + contents.right();
    const int frame = edit->sizeHint().width() - (17 * fm.horizontalAdvance(QLatin1Char('x')) + inner);
    return fm.horizontalAdvance(widestNumberText(edit)) + inner + frame + 1;
}

int numberCellWidth(const QAbstractItemView *view) {
    // The item delegate keeps the focus frame's margin and one pixel on each side of a cell's text; the grid
    // line takes one more.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(widestNumberText(view)) + 2 * margin + 1;
}

} // namespace conventions
