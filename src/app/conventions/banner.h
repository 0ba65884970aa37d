#pragma once
// The headings: a report window's name in navy bold "Arial Black" on a cream box, and a search dialog's
// in white bold on a navy band, each made one way for every window of its kind.

#include <QLabel>

namespace conventions {

QLabel *banner(const QString &text, QWidget *parent, int pixelSize = 20);
// Named "lbtitulo" in every search dialog.
QLabel *heading(const QString &text, QWidget *parent);

} // namespace conventions
