#pragma once
// The "refresh" icon of the totals' button, drawn here: the style's own comes from image files whose
// first reading loads the image format plugins (or searches the desktop's icon theme), a few
// milliseconds of the first window opened.

#include <QIcon>

namespace conventions {

QIcon reloadIcon(const QColor &colour);

} // namespace conventions
