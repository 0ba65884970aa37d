#include "reportwindow.h"

#include <QCloseEvent>
#include <QEvent>

ReportWindow::ReportWindow(QWidget *parent) : QDialog(parent) {
    // Nothing of a report window survives its close.
    setAttribute(Qt::WA_DeleteOnClose);
}

bool ReportWindow::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void ReportWindow::closeEvent(QCloseEvent *e) {
    closingNow_ = true;
    closing();
    QDialog::closeEvent(e); // hides the dialog through reject()
    closingNow_ = false;
}

void ReportWindow::reject() {
    if (closingNow_)
        QDialog::reject();
    else
        close();
}
