#pragma once
// The tests that write files run again under the shops' locale, as NAME_pt_BR in ctest (LC_ALL=pt_BR.UTF-8,
// tests/CMakeLists.txt): there the C library writes numbers with a decimal comma, and a writer that leans
// on it shows the fault. Such a variant is worth something only if the locale is really there.

#include <QString>

#include <clocale>
#include <cstring>
#include <string>

// Empty when the test runs under the locale it was meant for; else why not.
inline QString localeDoAmbienteFalta() {
    if (!qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("pt_BR")))
        return {};
    const char *decimal = std::localeconv()->decimal_point;
    return std::strcmp(decimal, ",") == 0
               ? QString()
               : QStringLiteral(
                     "LC_ALL=pt_BR.UTF-8 sem vírgula decimal (\"%1\"): gere o locale (scripts/setup.sh)")
                     .arg(QString::fromLatin1(decimal));
}

// Whether the C library has the locale (without changing the one in use).
inline bool localeInstalado(const char *nome) {
    const std::string atual = std::setlocale(LC_NUMERIC, nullptr);
    const bool instalado = std::setlocale(LC_NUMERIC, nome) != nullptr;
    std::setlocale(LC_NUMERIC, atual.c_str());
    return instalado;
}
