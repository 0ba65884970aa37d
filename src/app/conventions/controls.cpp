#include "controls.h"

#include <QGuiApplication>
#include <QScreen>

namespace conventions {

void fixedDialog(QDialog *dialog, const char *name, const QString &caption, QSize clientSize,
                 bool centreOnScreen) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(clientSize);
    if (!centreOnScreen)
        return;
    QWidget *parent = dialog->parentWidget();
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

QPushButton *pushButton(const char *name, const QString &caption, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(true); // the edits keep their own Enter
    return b;
}

QToolButton *toolButton(const char *name, const QString &caption, QWidget *parent, bool flat) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(flat);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *shownEdit(const char *name, QWidget *parent, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    e->setEnabled(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}

QLineEdit *totalEdit(const char *name, QWidget *parent, int width) {
    QLineEdit *e = shownEdit(name, parent, width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace conventions
