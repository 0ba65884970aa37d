#pragma once
// The standard error box: an error that reaches the event loop is shown here with the engine's own
// message; the action stops and the program goes on. Tests and the batch mode answer it without a window.

#include <QString>

#include <functional>

void mostraerro(const QString &mensagem);

using ErrorAnswer = std::function<void(const QString &mensagem)>;
void setErrorAnswer(ErrorAnswer answer); // an empty function restores the box
