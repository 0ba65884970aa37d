#pragma once
// The heading of a report window: its name in navy bold "Arial Black" on a cream box.

#include <QLabel>

namespace conventions {

QLabel *banner(const QString &text, QWidget *parent, int pixelSize = 20);

} // namespace conventions
