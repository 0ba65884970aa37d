/*
 * Printing goes to the system default printer or to one chosen in a print dialog. Each path builds
 * a high-resolution QPrinter and ends in printOn, which names the job after the caption, switches
 * to full-page coordinates and paints either the range chosen or 0 and 0 for both ends. Every
 * failure, including no printer at all, comes back as a message string.
 */
#include "printing.h"

#include "paint.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

QString printOn(PageSource &pages, QPrinter &printer) {
    printer.setDocName(pages.caption());
    printer.setFullPage(true);
    // Only a page range picked in the dialog passes the printer's from and to pages; in every
    // other case 0 and 0 are passed.
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!paint(pages, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        return QStringLiteral("Não foi possível imprimir na impressora \"%1\" !").arg(printer.printerName());
    return {};
}

} // namespace

QString noPrinterMessage() {
    return QStringLiteral("Nenhuma impressora instalada. Instale uma impressora para imprimir o relatório !");
}

QString printDirect(PageSource &pages) {
    return printDirect(pages, QPrinterInfo::defaultPrinter());
}

QString printDirect(PageSource &pages, const QPrinterInfo &info) {
    if (info.isNull())
        return noPrinterMessage();
    // All pages and one copy are set explicitly, so printOn takes the 0, 0 path.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    return printOn(pages, printer);
}

QString printWithDialog(PageSource &pages, QWidget *parent) {
    if (QPrinterInfo::availablePrinters().isEmpty())
        return noPrinterMessage();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // The range the dialog accepts runs from page 1 to the page count.
    dialog.setMinMax(1, pages.pageCount());
    // A cancel returns an empty string, the same as a successful print, so the caller shows
    // nothing.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printOn(pages, printer);
}

} // namespace report
