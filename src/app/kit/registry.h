#pragma once
// The report windows by menu letter. The program's entry fills it; the main menu and the batch mode
// create windows through it, so the shell never includes a report window.

#include <QChar>
#include <QString>

#include <functional>

class QWidget;
class ReportWindow;

using ReportFactory = std::function<ReportWindow *(QWidget *parent)>;

// Letters are stored in upper case; "ABC" style names (several letters) are not letters: see the batch mode.
void registerReport(QChar letter, ReportFactory factory);
// A new window of the letter (either case), or null when the letter has no window.
ReportWindow *createReport(QChar letter, QWidget *parent);
bool hasReport(QChar letter);

// A batch name of several letters ("ABC"): a window reached from the window of a menu letter, not from
// the menu. The batch mode applies the window of `from` with the options its controls take, then asks
// `next` for the window that one opens (not shown), which takes the other options and is written out.
using FollowUpFactory = std::function<ReportWindow *(ReportWindow &from)>;
struct FollowUp {
    QChar from;
    FollowUpFactory next;
};
void registerFollowUp(const QString &name, QChar from, FollowUpFactory next);
// The follow-up of a batch name (letter case ignored), or null.
const FollowUp *followUp(const QString &name);
