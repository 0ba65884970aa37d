#include "imprime.h"

void reabreSistema() {}
void imprime(report::Layout &, QWidget *) {}
bool imprimePdf(report::Layout &, const QString &) { return false; }
