#pragma once
// The plain controls of the report windows, made one way: the buttons (Enter on a focused button presses
// it; the small and flat ones stay out of the keyboard's path) and the disabled edits that show a name or
// a total, out of the keyboard's reach yet legible (black text, not greyed).

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <initializer_list>

class QButtonGroup;
class QGroupBox;

namespace conventions {

// A report window's frame: fixed client size, only the system-menu and close buttons, centred on the
// screen (or, with centreOnScreen false, on its parent as dialogs are).
void fixedDialog(QDialog *dialog, const char *name, const QString &caption, QSize clientSize,
                 bool centreOnScreen);

QPushButton *pushButton(const char *name, const QString &caption, QWidget *parent);
// A button the mouse reaches and the keyboard skips; flat ones are drawn raised only under the mouse.
QToolButton *toolButton(const char *name, const QString &caption, QWidget *parent, bool flat = false);

// A filter edit the user types into.
QLineEdit *lineEdit(const char *name, QWidget *parent, int width);
// A caption over its controls (a code edit and its "..." button, say), as one widget.
QWidget *labelled(const QString &caption, const QList<QWidget *> &controls, QWidget *parent);
// A radio group with its items side by side, or in `columns` columns filled top to bottom; the items'
// ids in `group` follow their order. While one of its items has the focus, Alt and an item's accelerator
// letter choose that item, even where a button of the window has the same letter.
QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, int checked,
                      QButtonGroup *&group, QWidget *parent, int columns = 0);

QLineEdit *shownEdit(const char *name, QWidget *parent, int width);
// A disabled edit's text in black, not greyed: what it shows is there to be read.
void legibleWhenDisabled(QLineEdit *edit);
// A total a number rule formats: the same, its text on the right, never narrower than the rule's widest
// text (see numberwidth.h).
QLineEdit *totalEdit(const char *name, QWidget *parent, int width);
// A count (a whole number, not a rule's text): the same at the width given.
QLineEdit *countEdit(const char *name, QWidget *parent, int width);

} // namespace conventions
