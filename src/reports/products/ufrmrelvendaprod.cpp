#include "ufrmrelvendaprod.h"
