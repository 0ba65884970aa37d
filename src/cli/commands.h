#pragma once
// The commands of the program's command line besides the windows. Each returns the exit status:
// 0 done, 2 bad arguments, 3 configuration or database error.

#include <QStringList>

int comandoVersao();
// The usage (`--help`, `lote --help`) on standard output.
int comandoAjuda();
int comandoDemo(const QStringList &args);
int comandoConfigurar(const QStringList &args);
