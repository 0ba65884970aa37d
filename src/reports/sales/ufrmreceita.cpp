#include "ufrmreceita.h"
