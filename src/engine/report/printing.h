#pragma once
// Printing pages on a printer. Every failure comes back as a message in Portuguese (empty
// when printed), for the window to show: no printer installed is a message, not a crash.

#include "document.h"

#include <QString>

class QPrinterInfo;
class QWidget;

namespace report {

QString noPrinterMessage();

// The system's default printer, one copy, all pages, without a print dialog.
QString printDirect(PageSource &pages);
// The same on a given printer (a null one is "no printer installed").
QString printDirect(PageSource &pages, const QPrinterInfo &printer);

// The print dialog, then the printer chosen there; empty also when the user cancels.
QString printWithDialog(PageSource &pages, QWidget *parent);

} // namespace report
