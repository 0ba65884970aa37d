#pragma once
// The report windows by menu letter. The program's entry fills it; the main menu and the batch mode
// create windows through it, so the shell never includes a report window.

#include <QChar>

#include <functional>

class QWidget;
class ReportWindow;

using ReportFactory = std::function<ReportWindow *(QWidget *parent)>;

// Letters are stored in upper case; "ABC" style names (several letters) are not letters: see the batch mode.
void registerReport(QChar letter, ReportFactory factory);
// A new window of the letter (either case), or null when the letter has no window.
ReportWindow *createReport(QChar letter, QWidget *parent);
bool hasReport(QChar letter);
