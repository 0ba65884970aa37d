#pragma once
// "Relatório de vendas de produtos (analítico)" (menu B).

#include "vendaprod.h"
