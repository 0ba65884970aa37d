#include "base/ufuncoes.h"

#include "base/clock.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

ConversionError::ConversionError(const QString &texto)
    : std::runtime_error(QStringLiteral("'%1' não é um valor numérico válido").arg(texto).toStdString()),
      texto_(texto) {}

namespace {

constexpr int largura = 14;

// Rounding to nearest while arredondaabnt runs, whatever mode the caller left; the caller's mode
// comes back at the end. The mode is only touched when it differs: the usual case costs one read.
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

// Powers of ten: exact as doubles up to 10^22, as 64-bit whole numbers up to 10^19.
constexpr double potencia10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t potencia10Inteira[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL,
                                               1000000000000000000ULL,
                                               10000000000000000000ULL};

// A positive value as the 15 significant digits of its decimal text, the digits printf's "%.14e"
// writes: valor ≈ digitos × 10^-decimais, with 10^14 <= digitos < 10^15. The decimal rounding works on
// these digits, not on the binary value: what lies past the fifteenth digit is the noise of binary
// arithmetic (10.004 + 1234567.891 is stored a little above 1234577.895, 92793.435 a little below).
struct Decimal15 {
    std::uint64_t digitos;
    int decimais;
};

// x × y as the rounded product plus what rounding left out, both exact (Dekker's product: halves of
// 26 bits multiply without rounding). Needs rounding to nearest and no fused multiply-add: this file is
// compiled without contraction.
struct ProdutoExato {
    double produto, resto;
};
void metades(double x, double &alta, double &baixa) {
    const double c = 134217729.0 * x; // 2^27 + 1
    alta = c - (c - x);
    baixa = x - alta;
}
ProdutoExato multiplica(double x, double y) {
    const double p = x * y;
    double xa, xb, ya, yb;
    metades(x, xa, xb);
    metades(y, ya, yb);
    return {p, ((xa * ya - p) + xa * yb + xb * ya) + xb * yb};
}

// The digits by arithmetic, for values from 10^-8 to 10^15: the value times a power of ten that is
// exact in a double, the product rounded to a whole number from its exact parts (an exact tie goes to
// the even number, as in the text). False outside that range.
bool decimal15Rapido(double a, Decimal15 &d) {
    // The binary exponent times log10(2), rounded down, is the decimal exponent or one less.
    const int expoente2 = int((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    int k = 14 - ((expoente2 * 78913) >> 18);
    if (k < 1 || k > 22)
        return false;
    ProdutoExato p = multiplica(a, potencia10[k]);
    if (p.produto >= 1e15) {
        --k;
        p = multiplica(a, potencia10[k]);
    } else if (p.produto < 1e14) {
        if (++k > 22)
            return false;
        p = multiplica(a, potencia10[k]);
    }
    // The product is below 2^50, so its fraction is a whole number of units of at least 2^-6, and the
    // exact remainder (under half a unit) only decides an exact half.
    auto m = static_cast<std::uint64_t>(p.produto);
    const double fracao = p.produto - static_cast<double>(m);
    if (fracao > 0.5 || (fracao == 0.5 && (p.resto > 0 || (p.resto == 0 && m % 2 != 0))))
        ++m;
    if (m == potencia10Inteira[15]) {
        m = potencia10Inteira[14];
        --k;
    }
    if (m < potencia10Inteira[14] || m >= potencia10Inteira[15])
        return false;
    d = {m, k};
    return true;
}

// The digits from the text itself, for any finite positive value.
Decimal15 decimal15Texto(double a) {
    char sci[40];
    const auto r = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 14);
    const char *e = std::find(sci, r.ptr, 'e');
    // to_chars writes no terminator: the exponent is read within what it wrote, never past it.
    int expoente = 0;
    std::from_chars(e + 1 + (e[1] == '+'), r.ptr, expoente);
    std::uint64_t m = 0;
    for (const char *c = sci; c < e; ++c)
        if (*c != '.')
            m = m * 10 + std::uint64_t(*c - '0');
    return {m, 14 - expoente};
}

Decimal15 decimal15(double a) {
    Decimal15 d;
    if (!decimal15Rapido(a, d))
        d = decimal15Texto(a);
    return d;
}

// ABNT NBR 5891 on the digits, to `casas` decimals (fewer than the digits have): the whole number of
// units of 10^-casas kept. The first nine discarded digits count, the ninth rounded half away from zero;
// then more than half goes up, less stays, and exactly half goes to the even neighbour unless what
// follows the half digit (in units of that digit) exceeds the tolerance.
std::uint64_t abnt(const Decimal15 &d, int casas, double tolerancia) {
    const int descartados = d.decimais - casas;
    if (descartados >= 16)
        return 0; // the first two discarded digits are below 10
    const std::uint64_t unidade = potencia10Inteira[descartados];
    std::uint64_t mantido = d.digitos / unidade;
    const std::uint64_t resto = d.digitos % unidade;
    std::uint64_t nove; // the first nine discarded digits
    if (descartados > 9) {
        const std::uint64_t alem = potencia10Inteira[descartados - 9];
        nove = resto / alem;
        if (resto % alem * 2 >= alem && ++nove == 1'000'000'000) {
            ++mantido;
            nove = 0;
        }
    } else {
        nove = resto * potencia10Inteira[9 - descartados];
    }
    const std::uint64_t proximos2 = nove / 10'000'000;
    if (proximos2 > 50 ||
        (proximos2 == 50 && (mantido % 2 != 0 || double(nove % 100'000'000) > tolerancia * 1e8)))
        ++mantido;
    return mantido;
}

// A value rounded by arredondaabnt: `valor`, and when it has them, its digits as the whole number
// `unidades` of 10^-casas (values below 10^15).
struct Arredondado {
    double valor;
    bool negativo;
    bool temUnidades;
    std::uint64_t unidades;
};

Arredondado arredonda(double valor, int digitos, double tolerancia) {
    const bool negativo = valor < 0;
    const double a = std::fabs(valor);
    if (!std::isfinite(valor) || a == 0)
        return {valor == 0 ? 0.0 : valor, negativo, a == 0, 0};
    ModoAoMaisProximo modo;
    const int casas = std::abs(digitos);
    const Decimal15 d = decimal15(a);
    if (d.decimais > casas) {
        const std::uint64_t unidades = abnt(d, casas, tolerancia);
        double r;
        if (casas < int(std::size(potencia10))) {
            r = static_cast<double>(unidades) / potencia10[casas];
        } else {
            char texto[48];
            char *fim = std::to_chars(texto, texto + 24, unidades).ptr;
            *fim++ = 'e';
            fim = std::to_chars(fim, texto + sizeof texto, -casas).ptr;
            std::from_chars(texto, fim, r);
        }
        return {negativo ? -r : r, negativo, true, unidades};
    }
    // The fifteen digits end before the casas-th decimal: nothing to decide at a half; the value to that
    // decimal, to nearest. From 2^52 up every double is whole.
    if (a >= 0x1p52)
        return {valor, negativo, false, 0};
    std::string texto(std::size_t(casas) + 32, '\0');
    const auto fim =
        std::to_chars(texto.data(), texto.data() + texto.size(), a, std::chars_format::fixed, casas).ptr;
    double r = a;
    std::from_chars(texto.data(), fim, r);
    return {negativo ? -r : r, negativo, false, 0};
}

// The rightmost `largura` characters of `brancos` blanks followed by the text that ends at `fim`.
// The buffer must have room for the blanks before `inicio`.
QString aDireita(char16_t *inicio, char16_t *fim, int brancos) {
    for (int i = 0; i < brancos && fim - inicio < largura; ++i)
        *--inicio = u' ';
    if (fim - inicio > largura)
        inicio = fim - largura;
    return QString(reinterpret_cast<const QChar *>(inicio), fim - inicio);
}

// Text of a number in general format, the way the toolkit writes values too large for a
// mask: 15 significant digits, "E" and the exponent ("1,5E20"). Also infinities and NaN.
QString textoGeral(double valor, int brancos) {
    // Written left to right, then moved to the end of the buffer where aDireita pads it.
    char16_t buf[64];
    int n = 0;
    auto escreve = [&](const char *c, const char *fim) {
        for (; c < fim; ++c)
            buf[n++] = *c == '.' ? u',' : char16_t(*c);
    };
    if (std::signbit(valor) && valor != 0 && !std::isnan(valor))
        buf[n++] = u'-';
    if (std::isnan(valor)) {
        escreve("NAN", "NAN" + 3);
    } else if (std::isinf(valor)) {
        escreve("INF", "INF" + 3);
    } else {
        char sci[40];
        auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(valor), std::chars_format::scientific, 14);
        const char *e = std::find(sci, r.ptr, 'e');
        const char *ultimo = e; // trailing zeros of the mantissa go, and the point with them
        while (ultimo[-1] == '0')
            --ultimo;
        if (ultimo[-1] == '.')
            --ultimo;
        escreve(sci, ultimo);
        buf[n++] = u'E';
        char exp[8];
        int expoente = 0; // read within what to_chars wrote: it writes no terminator
        std::from_chars(e + 1 + (e[1] == '+'), r.ptr, expoente);
        auto re = std::to_chars(exp, exp + sizeof exp, expoente);
        escreve(exp, re.ptr);
    }
    char16_t *fim = buf + sizeof buf / sizeof buf[0];
    char16_t *inicio = std::copy_backward(buf, buf + n, fim);
    return aDireita(inicio, fim, brancos);
}

// The masked text of a number given as the digits of |value| × 10^decimais (leading zeros
// allowed): thousands grouped with ".", `decimais` decimals after ",", minus sign when negative
// and not zero; then `brancos` blanks in front and the rightmost 14 characters.
// Written straight into the string, right to left: a text built in a buffer of single characters and
// then copied in blocks stalls the processor on every copy (the block read waits for the small writes).
QString textoMascarado(bool negativo, const char *digitos, int n, int decimais, int brancos) {
    while (n > 0 && *digitos == '0') {
        ++digitos;
        --n;
    }
    const bool sinal = negativo && n > 0;
    const int inteiros = std::max(n - decimais, 1); // "0" when there are none
    const int corpo = int(sinal) + inteiros + (inteiros - 1) / 3 + (decimais > 0 ? decimais + 1 : 0);
    const int tamanho = std::min(largura, corpo + brancos);
    QString texto(tamanho, Qt::Uninitialized);
    char16_t *const inicio = reinterpret_cast<char16_t *>(texto.data());
    char16_t *p = inicio + tamanho;
    // What passes the left edge is cut: the rightmost characters stay.
    const auto poe = [&](char16_t c) {
        if (p > inicio)
            *--p = c;
    };
    int i = n;
    for (int k = 0; k < decimais; ++k)
        poe(i > 0 ? char16_t(digitos[--i]) : u'0');
    if (decimais > 0)
        poe(u',');
    if (i == 0)
        poe(u'0');
    for (int grupo = 0; i > 0; ++grupo) {
        if (grupo > 0 && grupo % 3 == 0)
            poe(u'.');
        poe(char16_t(digitos[--i]));
    }
    if (sinal)
        poe(u'-');
    while (p > inicio)
        *--p = u' ';
    return texto;
}

// formata2 and formata5: the ABNT-rounded value in its mask.
QString formataArredondado(double valor, int decimais, int brancos) {
    const Arredondado a = arredonda(valor, decimais, 0.00001);
    char digitos[48];
    if (a.temUnidades) {
        auto fim = std::to_chars(digitos, digitos + sizeof digitos, a.unidades).ptr;
        return textoMascarado(a.negativo, digitos, int(fim - digitos), decimais, brancos);
    }
    const double r = a.valor;
    if (!std::isfinite(r) || std::fabs(r) >= 1e18)
        return textoGeral(r, brancos);
    // r × 10^decimais is a whole number give or take a few units of the last bit; below 2^50 that
    // noise stays far from the half that the conversion truncates at.
    const double escalado = std::fabs(r) * potencia10[decimais];
    if (escalado < 0x1p50) {
        const auto inteiro = static_cast<std::uint64_t>(escalado + 0.5);
        auto fim = std::to_chars(digitos, digitos + sizeof digitos, inteiro).ptr;
        return textoMascarado(r < 0, digitos, int(fim - digitos), decimais, brancos);
    }
    // From 10^13 (two decimals) or 10^10 (five) up: decimal expansion of the double itself.
    char fixo[48];
    auto fim = std::to_chars(fixo, fixo + sizeof fixo, std::fabs(r), std::chars_format::fixed, decimais).ptr;
    int n = 0;
    for (const char *c = fixo; c < fim; ++c)
        if (*c != '.')
            digitos[n++] = *c;
    return textoMascarado(r < 0, digitos, n, decimais, brancos);
}

} // namespace

double arredondaabnt(double valor, int digitos, double tolerancia) {
    return arredonda(valor, digitos, tolerancia).valor;
}

QString formata2(double valor) {
    return formataArredondado(valor, 2, 10);
}

QString formata5(double valor) {
    return formataArredondado(valor, 5, largura);
}

QString formatainteiro(long long numero) {
    // The magnitude as unsigned: the most negative number has no positive counterpart.
    const unsigned long long magnitude =
        numero < 0 ? 0ULL - static_cast<unsigned long long>(numero) : static_cast<unsigned long long>(numero);
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, magnitude).ptr;
    return textoMascarado(numero < 0, digitos, int(fim - digitos), 0, 0);
}

double valorexibido2(double valor) {
    const Arredondado r = arredonda(valor, 2, 0.00001);
    // Below 10^8 the text keeps every digit (a minus sign included), and reading "d...d,dd" back gives
    // the double nearest to k/100, which is what dividing the whole k by 100 gives.
    if (r.temUnidades && r.unidades < 10'000'000'000ULL) {
        const double k = static_cast<double>(r.unidades) / 100;
        return r.negativo && r.unidades != 0 ? -k : k;
    }
    return valortexto(formata2(valor));
}

QString formata3(double valor) {
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e18)
        return textoGeral(valor, 10);
    // The 15 significant digits the value is shown with elsewhere are what gets rounded, half away
    // from zero: 1.0005 is stored just below 1.0005 but shows, and rounds, as 1,001.
    if (valor == 0)
        return textoMascarado(false, "", 0, 3, 10);
    const Decimal15 d = decimal15(std::fabs(valor));
    char significativos[24];
    const int n = int(std::to_chars(significativos, significativos + sizeof significativos, d.digitos).ptr -
                      significativos);
    const int expoente = n - 1 - d.decimais;

    // Digits of |value| × 1000: those before the third decimal's successor are kept.
    char digitos[40];
    const int mantidos = expoente + 1 + 3;
    int m = 0;
    if (mantidos >= n) {
        std::copy(significativos, significativos + n, digitos);
        m = n;
        while (m < mantidos)
            digitos[m++] = '0';
    } else if (mantidos >= 0) {
        digitos[0] = '0'; // room for a carry out of the first digit
        std::copy(significativos, significativos + mantidos, digitos + 1);
        m = mantidos + 1;
        if (significativos[mantidos] >= '5') {
            int i = m - 1;
            while (digitos[i] == '9')
                digitos[i--] = '0';
            ++digitos[i];
        }
    }
    return textoMascarado(valor < 0, digitos, m, 3, 10);
}

double valortexto(const QString &texto) {
    if (texto.isEmpty())
        return 0;
    // Only digits, "," and "-" count; "," becomes the point the converter expects.
    char local[64];
    std::string grande;
    char *buf = local;
    if (texto.size() > qsizetype(sizeof local)) {
        grande.resize(std::size_t(texto.size()));
        buf = grande.data();
    }
    int n = 0;
    for (QChar qc : texto) {
        const char16_t c = qc.unicode();
        if ((c >= u'0' && c <= u'9') || c == u'-')
            buf[n++] = char(c);
        else if (c == u',')
            buf[n++] = '.';
    }
    double valor = 0;
    const auto r = std::from_chars(buf, buf + n, valor, std::chars_format::fixed);
    if (n == 0 || r.ec != std::errc() || r.ptr != buf + n)
        throw ConversionError(texto);
    return valor;
}

QString reformata2(const QString &texto) {
    return formata2(valortexto(texto));
}

namespace {
// "mm/yyyy" of today, as characters 4 to 10 of "dd/mm/yyyy".
QString mesAno(const QDate &hoje) {
    return hoje.toString(u"dd/MM/yyyy").mid(3, 7);
}
} // namespace

QString primeirodiames() {
    return QStringLiteral("01/") + mesAno(appclock::today());
}

QString ultimodiames() {
    const QDate hoje = appclock::today();
    return zerosesquerda(hoje.daysInMonth(), 2) + u'/' + mesAno(hoje);
}

bool datavalida(const QString &texto) {
    const QString t = texto.trimmed();
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return false;
    auto numero = [&t](int de, int ate) {
        int v = 0;
        for (int i = de; i < ate; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    const int dia = numero(0, 2), mes = numero(3, 5), ano = numero(6, 10);
    return dia >= 0 && mes >= 0 && ano >= 0 && QDate::isValid(ano, mes, dia);
}

QDate textodata(const QString &texto) {
    if (!datavalida(texto))
        throw std::runtime_error(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString alinhadireita(const QString &texto, int largura) {
    if (largura <= 0)
        return {};
    if (texto.size() >= largura)
        return texto.right(largura);
    return QString(largura - texto.size(), u' ') + texto;
}

QString zerosesquerda(long long numero, int largura) {
    const QString texto = QString::number(numero);
    if (largura <= 0)
        return {};
    if (texto.size() >= largura)
        return texto.right(largura);
    return QString(largura - texto.size(), u'0') + texto;
}

bool everdadeiro(const QString &texto) {
    return texto.compare(u"TRUE", Qt::CaseInsensitive) == 0;
}
