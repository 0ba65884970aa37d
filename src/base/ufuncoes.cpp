#include "base/ufuncoes.h"

#include "base/clock.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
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

// 10^n by repeated multiplication: exact in long double up to 10^27, where powl need not be.
long double potencia10(int n) {
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// std::trunc of a long double reloads the x87 control word twice per call, which costs more than
// all the rest of arredondaabnt. Under round-to-nearest, which arredondaabnt guarantees, adding
// and taking away 2^(mantissa bits - 1) rounds a non-negative value to a whole number with plain
// arithmetic; from that size up every long double is already whole.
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
    const double r = arredondaabnt(valor, decimais);
    if (!std::isfinite(r) || std::fabs(r) >= 1e18)
        return textoGeral(r, brancos);
    char digitos[48];
    // r × 10^decimais is a whole number give or take a few units of the last bit; below 2^50 that
    // noise stays far from the half that the conversion truncates at.
    const double escalado = std::fabs(r) * static_cast<double>(potencia10(decimais));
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
    if (!std::isfinite(valor))
        return valor;
    ModoAoMaisProximo modo;
    const bool negativo = valor < 0;
    const long double absoluto = std::fabs(static_cast<long double>(valor));
    const long double pot = potencia10(std::abs(digitos));

    // Tens and above set aside: only the units digit and the decimals are scaled, so the digits
    // examined below keep all the precision there is.
    const long double t = absoluto / 10;
    const long double parteInteira = trunca(t);
    const long double fracao = t - parteInteira;

    // Nine decimals are plenty to tell a half from its neighbours and drop the binary noise.
    long double escalado = fracao * 10 * pot;
    escalado = trunca(escalado / 1e-9L + 0.5L) * 1e-9L;

    long double mantido = trunca(escalado);
    const long double proximos2 = trunca(parteFracionaria(escalado) * 100); // first two discarded digits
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

QString formata2(double valor) {
    return formataArredondado(valor, 2, 10);
}

QString formata5(double valor) {
    return formataArredondado(valor, 5, largura);
}

double valorexibido2(double valor) {
    const double r = arredondaabnt(valor, 2);
    // Below 10^8 the text keeps every digit (a minus sign included), and reading "d...d,dd" back gives
    // the double nearest to k/100, which is what dividing the whole k by 100 gives.
    if (std::isfinite(r) && std::fabs(r) < 1e8) {
        const double k = static_cast<double>(static_cast<std::uint64_t>(std::fabs(r) * 100 + 0.5));
        return r < 0 ? -(k / 100) : k / 100;
    }
    return valortexto(formata2(valor));
}

QString formata3(double valor) {
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e18)
        return textoGeral(valor, 10);
    // The 15 significant digits the value is shown with elsewhere are what gets rounded, half away
    // from zero: 1.0005 is stored just below 1.0005 but shows, and rounds, as 1,001.
    char sci[40];
    auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(valor), std::chars_format::scientific, 14);
    const char *e = std::find(sci, r.ptr, 'e');
    // to_chars writes no terminator: the exponent is read within what it wrote, never past it.
    int expoente = 0;
    std::from_chars(e + 1 + (e[1] == '+'), r.ptr, expoente);
    char significativos[15];
    int n = 0;
    for (const char *c = sci; c < e; ++c)
        if (*c != '.')
            significativos[n++] = *c;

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
