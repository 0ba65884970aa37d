/*
 * Builds the date edit of a period filter, the button that drops a calendar under an edit, and the
 * repair that refills an invalid start or end date when the focus leaves. The calendar popup
 * writes the chosen day back only while the edit still exists. One PeriodRepair filter is shared
 * by both date edits and any extra widgets, so leaving any of them repairs the whole pair.
 */
#include "dateedit.h"

#include "controls.h"

#include "base/clock.h"
#include "base/ufuncoes.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

namespace conventions {

// Only the mask is set here; whether the text is a date is judged later by datavalida, when the
// pair is repaired.
DateEdit::DateEdit(QWidget *parent) : QLineEdit(parent) {
    // Blanks are spaces, Qt's default blank character.
    setInputMask(QStringLiteral("99/99/9999"));
}

namespace {

// A small sheet of a calendar: a dark band on top, the days as dots.
QIcon calendarIcon() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(0x40, 0x40, 0x40));
    g.setBrush(Qt::white);
    g.drawRect(1, 2, 13, 12);
    g.fillRect(2, 3, 12, 3, QColor(0x1F, 0x4E, 0x9A));
    // Three rows of dots (y 8, 10, 12) by four columns (x 3, 6, 9, 12), each 2 by 1 pixels, all
    // inside the frame drawn at (1,2).
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            g.fillRect(x, y, 2, 1, QColor(0x40, 0x40, 0x40));
    return QIcon(p);
}

} // namespace

QToolButton *calendarButton(QLineEdit *edit, const char *name, QWidget *parent) {
    QToolButton *b = toolButton(name, QString(), parent);
    b->setIcon(calendarIcon());
    QObject::connect(b, &QToolButton::clicked, edit, [edit, b] {
        // A child of the button with WA_DeleteOnClose, so each click builds a fresh calendar and
        // each close frees it.
        auto *calendar = new QCalendarWidget(b);
        calendar->setObjectName(QStringLiteral("calendario"));
        calendar->setWindowFlags(Qt::Popup);
        calendar->setAttribute(Qt::WA_DeleteOnClose);
        calendar->setGridVisible(true);
        // Text that datavalida rejects, such as an empty edit's "//", opens the calendar on
        // appclock::today().
        calendar->setSelectedDate(datavalida(edit->text()) ? textodata(edit->text()) : appclock::today());
        // The edit may be destroyed while the popup is open; the QPointer then skips the write,
        // but the calendar still closes.
        const QPointer<QLineEdit> target(edit);
        const auto choose = [calendar, target](QDate d) {
            if (target) {
                target->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
                target->setFocus(Qt::OtherFocusReason);
            }
            calendar->close();
        };
        // The calendar is the context, so these connections end when it is deleted.
        QObject::connect(calendar, &QCalendarWidget::clicked, calendar, choose);
        QObject::connect(calendar, &QCalendarWidget::activated, calendar, choose);
        // A Qt::Popup is a top-level window, so its place is the edit's bottom-left corner in
        // screen coordinates.
        calendar->move(edit->mapToGlobal(QPoint(0, edit->height())));
        calendar->show();
        calendar->setFocus(Qt::PopupFocusReason);
    });
    return b;
}

// Either pointer may be null, and each side is judged on its own: a valid start stays as it is
// beside a repaired end.
void repairPeriod(QLineEdit *start, QLineEdit *end) {
    if (start && !datavalida(start->text()))
        start->setText(primeirodiames());
    if (end && !datavalida(end->text()))
        end->setText(ultimodiames());
}

namespace {

class PeriodRepair : public QObject {
public:
    // The filter is a child of the start edit and goes with it; the QPointers make the repair skip
    // an edit already deleted.
    PeriodRepair(QLineEdit *start, QLineEdit *end) : QObject(start), start_(start), end_(end) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Losing the focus to another window or to a popup, such as the calendar or the period
            // menu, keeps the typed text as it is.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                repairPeriod(start_, end_);
        }
        // The event still goes on to the widget; the filter only watches it.
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> start_, end_;
};

} // namespace

// One filter is installed on every widget, so a focus-out from any of them repairs both edits.
void repairPeriodOnExit(QLineEdit *start, QLineEdit *end, const QList<QWidget *> &alsoOnExitOf) {
    auto *repair = new PeriodRepair(start, end);
    start->installEventFilter(repair);
    end->installEventFilter(repair);
    for (QWidget *w : alsoOnExitOf)
        w->installEventFilter(repair);
}

} // namespace conventions
