#include "receitas.h"
