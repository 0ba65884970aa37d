// Cost of the display routines that run on every cell of every report: formats values of report
// sizes and reads them back, printing nanoseconds per call.

#include "base/ufuncoes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Best of three rounds: the build machines are shared, and the best round is the routine's own cost.
template <typename F> double nsPorChamada(int n, F &&corpo) {
    double melhor = 0;
    for (int rodada = 0; rodada < 3; ++rodada) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i)
            corpo(i);
        const std::chrono::duration<double, std::nano> gasto = std::chrono::steady_clock::now() - inicio;
        if (rodada == 0 || gasto.count() / n < melhor)
            melhor = gasto.count() / n;
    }
    return melhor;
}

} // namespace

int main(int argc, char **argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 10'000'000;
    // Money-like values from cents to millions, both signs, with noise beyond the cents.
    std::vector<double> valores(4096);
    unsigned long long semente = 5891;
    for (double &v : valores) {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        const double base = double(semente >> 11) / double(1ULL << 53);
        const int ordem = int((semente >> 3) % 8);
        double escala = 1;
        for (int k = 0; k < ordem; ++k)
            escala *= 10;
        v = (base * 2 - 1) * escala;
    }
    std::vector<QString> textos;
    textos.reserve(valores.size());
    for (double v : valores)
        textos.push_back(formata2(v));

    const auto mascara = valores.size() - 1;
    double soma = 0;
    qsizetype tamanho = 0;
    const double a = nsPorChamada(n, [&](int i) { soma += arredondaabnt(valores[i & mascara], 2); });
    const double f2 = nsPorChamada(n, [&](int i) { tamanho += formata2(valores[i & mascara]).size(); });
    const double f5 = nsPorChamada(n, [&](int i) { tamanho += formata5(valores[i & mascara]).size(); });
    const double f3 = nsPorChamada(n, [&](int i) { tamanho += formata3(valores[i & mascara]).size(); });
    const double vt = nsPorChamada(n, [&](int i) { soma += valortexto(textos[i & mascara]); });
    const double ida = nsPorChamada(n, [&](int i) { soma += valortexto(formata2(valores[i & mascara])); });

    std::printf("%d calls per round, best of 3 rounds\n", n);
    std::printf("arredondaabnt(v, 2)        %7.1f ns\n", a);
    std::printf("formata2                   %7.1f ns\n", f2);
    std::printf("formata5                   %7.1f ns\n", f5);
    std::printf("formata3                   %7.1f ns\n", f3);
    std::printf("valortexto                 %7.1f ns\n", vt);
    std::printf("valortexto(formata2(v))    %7.1f ns\n", ida);
    std::printf("(checksum %.2f %lld)\n", soma, static_cast<long long>(tamanho));
    return 0;
}
