#include "receita.h"
