#include "registro.h"

void registraRelatorios() {}
