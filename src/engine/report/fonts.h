#pragma once
// Fonts of the layouts. The layouts were designed in "Arial" and friends; we draw them with the
// metric-compatible Liberation families so texts keep their designed widths on any machine.

#include "layout.h"

#include <QFont>

namespace report {

// The family actually drawn for a design family ("Arial" → "Liberation Sans").
QString drawnFamily(const QString &family);
QFont toQFont(const FontSpec &spec);

} // namespace report
