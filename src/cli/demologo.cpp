#include "demologo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>

bool writeDemoLogo(const QString &file) {
    if (QFile::exists(file))
        return true;
    // Shapes only: text would need the fonts of a GUI application, and the demo command runs without one.
    QImage logo(160, 100, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c)); // the shop front
    p.drawRect(30, 45, 100, 45);
    p.setBrush(QColor(0xd9, 0x3a, 0x2b)); // its roof
    p.drawPolygon(QPolygon({QPoint(20, 48), QPoint(80, 10), QPoint(140, 48)}));
    p.setBrush(Qt::white); // door and window
    p.drawRect(45, 58, 22, 32);
    p.drawRect(85, 58, 32, 18);
    p.end();
    return logo.save(file, "BMP");
}
