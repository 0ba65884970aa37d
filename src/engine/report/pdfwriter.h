#pragma once
// The listings' PDF, written straight from the page model rather than painted: each text a single
// string of glyph ids in an embedded font cut down to the glyphs used, frames and pictures as they are
// painted elsewhere, the same geometry as the printer and the preview. Pages are written as they come
// (a long listing never stands whole in memory); the fonts, the page tree and the cross-reference table
// follow the last one. The same pages and printing time give the same bytes.

#include "document.h"

class QIODevice;

namespace report {

// The pages as a PDF written to the device; its title is the pages' caption and its creation date the
// time they were printed. False when it cannot be written.
bool writePdf(PageSource &pages, QIODevice &out);
bool writePdf(PageSource &pages, const QString &path);
bool writePdf(const Document &doc, QIODevice &out);
bool writePdf(const Document &doc, const QString &path);

} // namespace report
