#include "registro.h"

#include "app/registry.h"
#include "fiscal/ufrmrelatorioformas.h"

void registraRelatorios() {
    registerReport(u'R', [](QWidget *parent) { return new Tfrmrelatorioformas(parent); });
}
