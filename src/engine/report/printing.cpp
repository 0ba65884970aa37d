#include "printing.h"

#include "paint.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

QString printOn(const Document &doc, QPrinter &printer) {
    printer.setDocName(doc.name);
    printer.setFullPage(true);
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!paint(doc, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        return QStringLiteral("Não foi possível imprimir na impressora \"%1\" !").arg(printer.printerName());
    return {};
}

} // namespace

QString noPrinterMessage() {
    return QStringLiteral("Nenhuma impressora instalada. Instale uma impressora para imprimir o relatório !");
}

QString printDirect(const Document &doc) {
    return printDirect(doc, QPrinterInfo::defaultPrinter());
}

QString printDirect(const Document &doc, const QPrinterInfo &info) {
    if (info.isNull())
        return noPrinterMessage();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    return printOn(doc, printer);
}

QString printWithDialog(const Document &doc, QWidget *parent) {
    if (QPrinterInfo::availablePrinters().isEmpty())
        return noPrinterMessage();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, doc.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printOn(doc, printer);
}

} // namespace report
