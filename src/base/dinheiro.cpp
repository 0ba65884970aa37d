#include "dinheiro.h"

#include <cmath>

SomaDinheiro &SomaDinheiro::operator+=(double valor) {
    if (std::isfinite(valor) && std::abs(valor) <= 1e11)
        centavos_ += std::llround(valor * 100);
    return *this;
}

double SomaDinheiro::valor() const {
    return double(centavos_) / 100;
}

double somaEmCentavos(double soma) {
    // Beyond a hundred thousand million the cents no longer fit a double's digits: nothing to take away.
    if (!std::isfinite(soma) || std::abs(soma) > 1e11)
        return soma;
    return double(std::llround(soma * 100)) / 100;
}
