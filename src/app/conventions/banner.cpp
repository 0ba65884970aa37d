/*
 * Builds the two heading labels. banner uses its own bold "Arial Black" at a pixel size, centred
 * text, a stylesheet box, and a minimum height of twice that size (40 pixels at the default 20).
 * heading keeps the label's inherited font, scales it by 1.4 (8 points become 11.2), and paints
 * its band through the palette.
 */
#include "banner.h"

namespace conventions {

QLabel *banner(const QString &text, QWidget *parent, int pixelSize) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("banner"));
    QFont font(QStringLiteral("Arial Black"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(pixelSize * 2);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: navy; background: #FFFBF0; border: 1px solid #C8C0A8; }"));
    return label;
}

QLabel *heading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lbtitulo"));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    // Without auto-fill the palette's Window colour is never painted, and the white text would sit
    // on the window's own background.
    label->setAutoFillBackground(true);
    label->setContentsMargins(8, 6, 8, 6);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0x00, 0x33, 0x66));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}

} // namespace conventions
