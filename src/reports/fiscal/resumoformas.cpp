#include "resumoformas.h"
