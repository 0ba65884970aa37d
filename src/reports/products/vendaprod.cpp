#include "vendaprod.h"
