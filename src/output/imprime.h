#pragma once
// The print routine of the report windows ("F5 - Listagem"): the logo of the working directory, then
// the preview when `previsualizar` says so (returning when the user closes it) or the default printer
// without a dialog. A printing failure (no printer, for example) is shown in the error box.

#include "engine/report/layout.h"

class QIODevice;
class QWidget;

// Reopens `tblsistema`, for the listings whose header must show company data changed since start-up.
void reabreSistema();

// Prints (or previews) the layout as the window built it, captions set.
void imprime(report::Layout &layout, QWidget *parent);

// The batch mode's copy of a listing: the same pages, written to a PDF file. False when not written.
bool imprimePdf(report::Layout &layout, const QString &file);
bool imprimePdf(report::Layout &layout, QIODevice &out);
