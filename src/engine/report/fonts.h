#pragma once
// Fonts of the layouts: the family a layout names ("Arial" on the shops' machines), or where it is not
// installed the metric-compatible family the layout gives with it (Liberation), never another one the
// system would pick.

#include "layout.h"

#include <QFont>

namespace report {

QFont toQFont(const FontSpec &spec);

} // namespace report
