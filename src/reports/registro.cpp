#include "registro.h"

#include "app/registry.h"
#include "fiscal/ufrmrelatorioformas.h"
#include "sales/ufrmreceitas.h"

void registraRelatorios() {
    registerReport(u'A', [](QWidget *parent) { return new Tfrmreceitas(parent); });
    registerReport(u'R', [](QWidget *parent) { return new Tfrmrelatorioformas(parent); });
}
