#include "imprime.h"

#include "pageframe.h"

#include "base/clock.h"
#include "dialogs/errorbox.h"
#include "data/udm.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"
#include "engine/report/preview.h"
#include "engine/report/printing.h"

#include <QDateTime>
#include <QDir>

namespace {

// The pages as printed now: the working directory's logo, the clock's date and time. They are laid out
// one at a time as they are painted.
std::unique_ptr<report::PageStream> pages(report::Layout &layout) {
    pageframe::loadLogo(layout, QDir::currentPath());
    // The header reads the company record; a table closed since start-up (the batch mode) is opened.
    if (dataset::Table *sistema = dm->shopTable(QStringLiteral("tblsistema"));
        sistema && !sistema->isActive())
        sistema->open();
    return std::make_unique<report::PageStream>(layout, appclock::now());
}

} // namespace

void reabreSistema() {
    dataset::Table *sistema = dm->shopTable(QStringLiteral("tblsistema"));
    sistema->close();
    sistema->open();
}

void imprime(report::Layout &layout, QWidget *parent) {
    const auto stream = pages(layout);
    if (dm->previsualizar()) {
        report::showPreview(*stream, parent);
        return;
    }
    const QString erro = report::printDirect(*stream);
    if (!erro.isEmpty())
        mostraerro(erro);
}

bool imprimePdf(report::Layout &layout, const QString &file) {
    return report::writePdf(*pages(layout), file);
}

bool imprimePdf(report::Layout &layout, QIODevice &out) {
    return report::writePdf(*pages(layout), out);
}
