#pragma once
// Painting pages: the one thin step shared by the printer and the preview (the PDF writer reads the
// same pages with the same geometry). Pages are taken from their source one at a time, so a long
// listing never stands whole in memory.

#include "document.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

namespace report {

// The document's paper and orientation, the whole sheet as the painting area.
QPageLayout pageLayout(const PageSetup &setup);

// Paints one page; the painter's origin is the sheet's top-left corner at dotsPerMm dots per mm.
void paintPage(QPainter &painter, PageSource &pages, int page, double dotsPerMm);

// Sets the device to the pages' sheet and paints every page, or pages first to last (from 1) when
// given. False when it cannot start painting on the device (a printer not ready, for example).
bool paint(PageSource &pages, QPagedPaintDevice &device, int first = 0, int last = 0);

} // namespace report
