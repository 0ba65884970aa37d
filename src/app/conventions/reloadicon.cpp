#include "reloadicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace conventions {

namespace {

// A circle open at the top right, its end an arrow head pointing on round the circle.
QPixmap drawn(int size, const QColor &colour) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double s = size, r = s * 0.32, cx = s / 2, cy = s / 2;
    g.setPen(QPen(colour, s / 9, Qt::SolidLine, Qt::FlatCap));
    g.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), 90 * 16, 270 * 16);
    // The arc ends at the top (12 o'clock) going clockwise: the head points right there.
    QPainterPath head;
    head.moveTo(cx + s * 0.2, cy - r);
    head.lineTo(cx - s * 0.04, cy - r - s * 0.17);
    head.lineTo(cx - s * 0.04, cy - r + s * 0.17);
    head.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawPath(head);
    return p;
}

} // namespace

QIcon reloadIcon(const QColor &colour) {
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(drawn(size, colour));
    return icon;
}

} // namespace conventions
