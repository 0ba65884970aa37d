// arredondaabnt on decimal digits against the routine it replaced (the rule's steps on the binary value in
// long double, bench/abnt_anterior.cpp), with the 80-bit long double and with a 64-bit one: how many
// results differ on a few million values of report sizes, which, and what each costs a call.
//
//   bench_abnt [values per set]   (default 3 000 000)

#include "base/ufuncoes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace anterior80 {
double arredondaabnt(double valor, int digitos, double tolerancia = 0.00001);
}
namespace anterior64 {
double arredondaabnt(double valor, int digitos, double tolerancia = 0.00001);
}

namespace {

struct Conjunto {
    const char *nome;
    int casas;
    std::vector<double> valores;
};

std::uint64_t semente = 5891;
std::uint64_t sorteia() {
    semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
    return semente >> 11;
}

std::vector<Conjunto> conjuntos(int n) {
    std::vector<Conjunto> c = {{"3 decimais ate 10^7, 2 casas", 2, {}},
                               {"preco x quantidade, 2 casas", 2, {}},
                               {"double qualquer ate 10^8, 2 casas", 2, {}},
                               {"6 decimais ate 10^5, 5 casas", 5, {}}};
    for (auto &cj : c)
        cj.valores.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        c[0].valores[size_t(i)] = double(sorteia() % 10'000'000'000ULL) / 1000;
        c[1].valores[size_t(i)] = double(sorteia() % 10'000'000) / 100 * (double(sorteia() % 100'000) / 1000);
        c[2].valores[size_t(i)] = double(sorteia()) / 9007199254740992.0 * std::pow(10.0, int(sorteia() % 9));
        c[3].valores[size_t(i)] = double(sorteia() % 100'000'000'000ULL) / 1'000'000;
    }
    return c;
}

// Nanoseconds a call over the set, one pass.
double passo(const std::function<double(double, int)> &f, const Conjunto &c, double &soma) {
    const auto inicio = std::chrono::steady_clock::now();
    for (double v : c.valores)
        soma += f(v, c.casas);
    const std::chrono::duration<double, std::nano> gasto = std::chrono::steady_clock::now() - inicio;
    return gasto.count() / double(c.valores.size());
}

} // namespace

int main(int argc, char **argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 3'000'000;
    const std::vector<Conjunto> todos = conjuntos(n);
    const std::function<double(double, int)> nova = [](double v, int c) { return arredondaabnt(v, c); };
    const std::function<double(double, int)> velha80 = [](double v, int c) {
        return anterior80::arredondaabnt(v, c);
    };
    const std::function<double(double, int)> velha64 = [](double v, int c) {
        return anterior64::arredondaabnt(v, c);
    };

    std::printf("%d valores por conjunto\n\n", n);
    std::printf("%-36s %12s %12s %12s\n", "resultados diferentes", "nova/80bit", "nova/64bit", "80bit/64bit");
    for (const Conjunto &c : todos) {
        long d80 = 0, d64 = 0, d8064 = 0;
        int exemplos = 0;
        for (double v : c.valores) {
            const double a = nova(v, c.casas), b = velha80(v, c.casas), d = velha64(v, c.casas);
            d80 += a != b;
            d64 += a != d;
            d8064 += b != d;
            if (a != b && exemplos < 2 && ++exemplos)
                std::printf("    ex.: %.17g -> nova %.*f, 80 bits %.*f\n", v, c.casas, a, c.casas, b);
        }
        std::printf("%-36s %12ld %12ld %12ld\n", c.nome, d80, d64, d8064);
    }

    // Rounds alternate the routines, so that the machine's load falls on all of them alike.
    std::printf("\nns por chamada (minimo .. maximo de 5 rodadas alternadas)\n");
    double soma = 0;
    for (const Conjunto &c : todos) {
        double min[3] = {1e9, 1e9, 1e9}, max[3] = {0, 0, 0};
        for (int rodada = 0; rodada < 5; ++rodada) {
            const double t[3] = {passo(nova, c, soma), passo(velha80, c, soma), passo(velha64, c, soma)};
            for (int k = 0; k < 3; ++k) {
                min[k] = std::min(min[k], t[k]);
                max[k] = std::max(max[k], t[k]);
            }
        }
        std::printf("%-36s nova %5.1f .. %5.1f   80 bits %5.1f .. %5.1f   64 bits %5.1f .. %5.1f\n", c.nome,
                    min[0], max[0], min[1], max[1], min[2], max[2]);
    }
    std::printf("(soma de controle %g)\n", soma);
    return 0;
}
