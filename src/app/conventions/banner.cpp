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
    label->setStyleSheet(QStringLiteral("QLabel { color: navy; background: #FFFBF0; border: 1px solid #C8C0A8; }"));
    return label;
}

} // namespace conventions
