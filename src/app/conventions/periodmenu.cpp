/*
 * Builds a button and an F4 key that open a menu of ready-made date ranges for a start and end
 * pair. PeriodMenu holds both edits weakly and rewrites every item's caption with today's dates
 * each time it opens. A choice writes both dates and moves the focus to the control focusAfter
 * returns, or else to the end edit. The menu is a child of the button, and the key chains of both
 * edits open it.
 */
#include "periodmenu.h"

#include "controls.h"
#include "keychain.h"

#include "base/clock.h"
#include "base/dateranges.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace conventions {

namespace {

QString shown(QDate d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The menu, made once per pair, opened under the control that asked for it.
class PeriodMenu : public QMenu {
public:
    PeriodMenu(QLineEdit *start, QLineEdit *end, std::function<QWidget *()> focusAfter, QWidget *parent)
        : QMenu(parent), start_(start), end_(end), focusAfter_(std::move(focusAfter)) {
        setObjectName(QStringLiteral("menuperiodos"));
        for (const dateranges::Named &n : dateranges::presets) {
            QAction *a = addAction(QString::fromUtf8(n.caption));
            // Each item keeps its own preset; the items are added in the order of
            // dateranges::presets, and the caption refresh relies on that order.
            connect(a, &QAction::triggered, this, [this, p = n.preset] { choose(p); });
        }
        // Each item shows, on its right, the dates it gives today.
        connect(this, &QMenu::aboutToShow, this, [this] {
            // actions() lists the items in the order they were added, so index i is the action
            // made for presets[i].
            const QList<QAction *> items = actions();
            for (size_t i = 0; i < dateranges::presets.size(); ++i) {
                const dateranges::Named &n = dateranges::presets[i];
                // Worked out at each opening rather than at construction, so a window left open
                // past midnight shows the new day's ranges.
                const dateranges::Range r = dateranges::rangeOf(n.preset, appclock::today());
                items[qsizetype(i)]->setText(
                    QString::fromUtf8(n.caption) + QLatin1Char('\t') + shown(r.first) +
                    (r.last == r.first ? QString() : QStringLiteral(" a ") + shown(r.last)));
            }
        });
    }
    void openUnder(QWidget *w) { popup(w->mapToGlobal(QPoint(0, w->height()))); }

private:
    void choose(dateranges::Preset p) {
        // If either edit was deleted, the choice does nothing.
        if (!start_ || !end_)
            return;
        const dateranges::Range r = dateranges::rangeOf(p, appclock::today());
        start_->setText(shown(r.first));
        end_->setText(shown(r.last));
        // focusAfter is called at the moment of the choice, so it can pick a control from the
        // window's state at that time.
        QWidget *next = focusAfter_ ? focusAfter_() : nullptr;
        (next ? next : end_.data())->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QLineEdit> start_, end_;
    std::function<QWidget *()> focusAfter_;
};

} // namespace

QToolButton *periodMenu(QLineEdit *start, QLineEdit *end, std::function<QWidget *()> focusAfter,
                        const char *name, QWidget *parent) {
    QToolButton *b = toolButton(name, QString(), parent);
    b->setArrowType(Qt::DownArrow);
    b->setToolTip(QStringLiteral("Períodos prontos: hoje, esta semana, este mês... (F4)"));
    auto *menu = new PeriodMenu(start, end, std::move(focusAfter), b);
    QObject::connect(b, &QToolButton::clicked, menu, [menu, b] { menu->openUnder(b); });
    for (QLineEdit *edit : {start, end})
        KeyChain::of(edit).addAction([menu, edit](QKeyEvent &e) {
            // Only bare F4 opens the menu; with a modifier the key goes on to the chain's other
            // handlers.
            if (e.key() != periodMenuKey || e.modifiers() != Qt::NoModifier)
                return false;
            // The menu opens under the edit that received F4, not under the button.
            menu->openUnder(edit);
            return true;
        });
    return b;
}

} // namespace conventions
