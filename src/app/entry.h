#pragma once
// The program's entry for the windows: the application, the main window and the data modules, in
// that order, then the event loop until the main window closes.

#include <QApplication>

// The application object: an error that escapes an event handler (an engine error, a text that is
// not a number...) is shown in the error box, that action stops, and the program goes on.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs the windows; returns the event loop's status, or 3 when the data module cannot be opened.
int runWindows(int &argc, char **argv);
