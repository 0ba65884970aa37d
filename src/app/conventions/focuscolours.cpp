/*
 * Paints each line edit and item view of an area in the palette's base colour while it has the
 * focus, and in a grey otherwise. One event filter is shared by all of them and repaints a widget
 * on each of its focus changes.
 */
#include "focuscolours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace conventions {

QColor windowColour() {
    return QApplication::palette().color(QPalette::Base);
}
QColor inactiveBorderColour() {
    return QColor(0xD4, 0xD0, 0xC8);
}

namespace {

void paint(QWidget *w, const QColor &colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

bool painted(QWidget *w) {
    // Only line edits and item views change colour; buttons and other widgets keep their palette.
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractItemView *>(w);
}

class FocusColours : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn)
            paint(static_cast<QWidget *>(watched), windowColour());
        else if (event->type() == QEvent::FocusOut)
            paint(static_cast<QWidget *>(watched), inactiveBorderColour());
        // Returns the base result, so the focus event still reaches the widget.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installFocusColours(QWidget *area) {
    // The filter is the area's child and is deleted with it; controls created after this call are
    // not watched.
    auto *colours = new FocusColours(area);
    QList<QWidget *> controls = area->findChildren<QWidget *>();
    controls.prepend(area);
    for (QWidget *w : controls) {
        if (!painted(w))
            continue;
        // A widget that already has the focus gets no FocusIn, so it starts in the base colour
        // here.
        paint(w, w->hasFocus() ? windowColour() : inactiveBorderColour());
        w->installEventFilter(colours);
    }
}

} // namespace conventions
