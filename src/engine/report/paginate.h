#pragma once
// Pagination: lays a layout and its data set out into a Document, with no device.
// The page header opens every page and the title follows it on the first; a row goes to the
// next page when it does not fit above the bottom margin, and so does the summary.

#include "document.h"
#include "layout.h"

#include <QDateTime>

namespace report {

// Reads the detail's data set from the first to the last record and puts its current record back.
// printedAt is what the date and date-time elements show.
Document paginate(const Layout &layout, const QDateTime &printedAt);

} // namespace report
