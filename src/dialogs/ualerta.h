#pragma once
// The alert dialog and its routine. Tests and the batch mode answer alerts without a window
// through setAlertAnswer; the program shows the dialog.

#include <QString>

#include <functional>

class QWidget;

// Shows the message in the alert dialog (mode 0: "1 - Ok" only; other modes also "2 - Cancelar");
// true when the user chose "1 - Ok".
bool alerta(const QString &mensagem, int modo = 0);

// The main window, over which the alert centres itself (and which owns it when no window is active).
void setAlertOwner(QWidget *mainWindow);

// Replaces the dialog (an empty function restores it). The answer receives the message and mode.
using AlertAnswer = std::function<bool(const QString &mensagem, int modo)>;
void setAlertAnswer(AlertAnswer answer);
