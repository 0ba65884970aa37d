// arredondaabnt as it was before it worked on decimal digits: the steps of the rule on the binary value
// in long double. Kept only for bench_abnt, which compares it with the routine of today; compiled twice,
// with the 80-bit long double and with -mlong-double-64 (what MSVC gives), in the namespace ABNT_ANTERIOR.

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ABNT_ANTERIOR {

namespace {

class ModoAoMaisProximo {
public:
    ModoAoMaisProximo() : anterior_(std::fegetround()) {
        if (anterior_ != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~ModoAoMaisProximo() {
        if (anterior_ != FE_TONEAREST)
            std::fesetround(anterior_);
    }
    ModoAoMaisProximo(const ModoAoMaisProximo &) = delete;
    ModoAoMaisProximo &operator=(const ModoAoMaisProximo &) = delete;

private:
    int anterior_;
};

long double potencia10(int n) {
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr long double potencia2(int n) {
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 2;
    return p;
}
constexpr long double inteiroGrande = potencia2(std::numeric_limits<long double>::digits - 1);

long double inteiroMaisProximo(long double x) {
    return x >= inteiroGrande ? x : (x + inteiroGrande) - inteiroGrande;
}

long double trunca(long double x) {
    const long double r = inteiroMaisProximo(x);
    return r > x ? r - 1 : r;
}

long double parteFracionaria(long double x) {
    return x - trunca(x);
}

} // namespace

double arredondaabnt(double valor, int digitos, double tolerancia) {
    if (!std::isfinite(valor))
        return valor;
    ModoAoMaisProximo modo;
    const bool negativo = valor < 0;
    const long double absoluto = std::fabs(static_cast<long double>(valor));
    const long double pot = potencia10(std::abs(digitos));
    const long double t = absoluto / 10;
    const long double parteInteira = trunca(t);
    const long double fracao = t - parteInteira;
    long double escalado = fracao * 10 * pot;
    escalado = trunca(escalado / 1e-9L + 0.5L) * 1e-9L;
    long double mantido = trunca(escalado);
    const long double proximos2 = trunca(parteFracionaria(escalado) * 100);
    if (proximos2 > 50) {
        mantido += 1;
    } else if (proximos2 == 50) {
        const long double ultimo = inteiroMaisProximo(parteFracionaria(mantido / 10) * 10);
        if (static_cast<int>(ultimo) % 2 != 0)
            mantido += 1;
        else if (parteFracionaria(escalado * 10) > tolerancia)
            mantido += 1;
    }
    const double resultado = static_cast<double>(parteInteira * 10 + mantido / pot);
    return negativo ? -resultado : resultado;
}

} // namespace ABNT_ANTERIOR
