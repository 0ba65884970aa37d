/*
 * Builds the report windows' standard controls with object names, fixed widths and focus rules,
 * and radio groups whose items share one event filter. That filter answers Alt plus an item's
 * accelerator letter in two steps: it accepts the ShortcutOverride so no window shortcut fires,
 * then on the KeyPress it focuses and clicks the item. shownEdit, countEdit and totalEdit build on
 * one another, adding right alignment and then a minimum width.
 */
#include "controls.h"

#include "numberwidth.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace conventions {

namespace {

// While an item of a radio group has the focus, Alt and an item's letter choose that item, before any
// button of the window with the same letter ("&A - Mais vendidos" beside "&Aplicar").
class GroupAccelerators : public QObject {
public:
    explicit GroupAccelerators(QButtonGroup *group) : QObject(group), group_(group) {}

protected:
    // Both event types are needed. The override claims the key before shortcuts are matched, and
    // the press that follows does the choosing; returning true keeps the key from the radio
    // button's own handling.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        QAbstractButton *item = itemOf(*key);
        if (!item)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the item as a key press, not to the window's shortcut
            return true;
        }
        item->setFocus(Qt::ShortcutFocusReason);
        item->click();
        return true;
    }

private:
    QAbstractButton *itemOf(const QKeyEvent &e) const {
        // Only Alt alone counts: Ctrl+Alt or Alt+Shift with the letter falls through to normal
        // handling.
        if (e.modifiers() != Qt::AltModifier)
            return nullptr;
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(e.key())));
        // The first enabled item whose accelerator equals Alt plus the pressed key wins; items
        // without an accelerator letter are skipped.
        for (QAbstractButton *b : group_->buttons())
            if (b->isEnabled() && !QKeySequence::mnemonic(b->text()).isEmpty() &&
                QKeySequence::mnemonic(b->text()) == pressed)
                return b;
        return nullptr;
    }

    QButtonGroup *group_;
};

} // namespace

void fixedDialog(QDialog *dialog, const char *name, const QString &caption, QSize clientSize,
                 bool centreOnScreen) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    // These hints alone leave out the minimise and maximise buttons, and setFixedSize keeps the
    // frame from being resized.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(clientSize);
    if (!centreOnScreen)
        return;
    QWidget *parent = dialog->parentWidget();
    // Centres on the parent's screen, or on the primary screen without a parent; with no screen
    // the window system places the dialog.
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

QLineEdit *lineEdit(const char *name, QWidget *parent, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    return e;
}

QWidget *labelled(const QString &caption, const QList<QWidget *> &controls, QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(new QLabel(caption, w));
    auto *h = new QHBoxLayout;
    h->setSpacing(2);
    v->addLayout(h);
    for (QWidget *c : controls)
        h->addWidget(c);
    return w;
}

QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, int checked,
                      QButtonGroup *&group, QWidget *parent, int columns) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(8, 2, 8, 2);
    // rows is the ceiling of items over columns, and items fill a column top to bottom before the
    // next. For example, 5 items in 2 columns give 3 rows, and item 3 lands at row 0, column 1.
    // With columns 0, every item goes side by side in row 0.
    const int rows = columns > 0 ? int((items.size() + columns - 1) / columns) : 1;
    group = new QButtonGroup(box);
    // One filter serves every item; it is a child of the group, which is a child of the box, so
    // all go together.
    auto *accelerators = new GroupAccelerators(group);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items[i], box);
        r->setChecked(i == checked);
        // The id is the item's index, so checkedId gives its position in items; a checked index
        // outside the list leaves no item checked.
        group->addButton(r, i);
        r->installEventFilter(accelerators);
        grid->addWidget(r, columns > 0 ? i % rows : 0, columns > 0 ? i / rows : i);
    }
    return box;
}

QLineEdit *shownEdit(const char *name, QWidget *parent, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    e->setEnabled(false);
    legibleWhenDisabled(e);
    return e;
}

void legibleWhenDisabled(QLineEdit *edit) {
    QPalette p = edit->palette();
    // Only the Disabled group's Text role changes; the enabled look stays the style's.
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    edit->setPalette(p);
}

QLineEdit *totalEdit(const char *name, QWidget *parent, int width) {
    QLineEdit *e = countEdit(name, parent, width);
    // The given width is a floor: numberEditWidth, computed for this edit, widens it when the
    // rule's widest text needs more.
    e->setFixedWidth(std::max(width, numberEditWidth(e)));
    return e;
}

QLineEdit *countEdit(const char *name, QWidget *parent, int width) {
    QLineEdit *e = shownEdit(name, parent, width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace conventions
