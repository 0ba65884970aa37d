#include "dateedit.h"

#include "base/ufuncoes.h"

#include <QFocusEvent>
#include <QPointer>

namespace conventions {

DateEdit::DateEdit(QWidget *parent) : QLineEdit(parent) {
    // Blanks are spaces, Qt's default blank character.
    setInputMask(QStringLiteral("99/99/9999"));
}

void repairPeriod(QLineEdit *start, QLineEdit *end) {
    if (start && !datavalida(start->text()))
        start->setText(primeirodiames());
    if (end && !datavalida(end->text()))
        end->setText(ultimodiames());
}

namespace {

class PeriodRepair : public QObject {
public:
    PeriodRepair(QLineEdit *start, QLineEdit *end) : QObject(start), start_(start), end_(end) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                repairPeriod(start_, end_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> start_, end_;
};

} // namespace

void repairPeriodOnExit(QLineEdit *start, QLineEdit *end, const QList<QWidget *> &alsoOnExitOf) {
    auto *repair = new PeriodRepair(start, end);
    start->installEventFilter(repair);
    end->installEventFilter(repair);
    for (QWidget *w : alsoOnExitOf)
        w->installEventFilter(repair);
}

} // namespace conventions
