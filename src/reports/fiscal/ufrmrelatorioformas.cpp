#include "ufrmrelatorioformas.h"
