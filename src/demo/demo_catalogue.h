#pragma once
// Word lists of the demo shop and its random source (private to the demo).

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// splitmix64: small, fast, and the same sequence on every platform and library version, so that a seed
// always gives the same shop (the standard distributions may differ between library versions).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double real() { return double(next() >> 11) * 0x1.0p-53; }
    // [lo, hi]
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
    double range(double lo, double hi) { return lo + (hi - lo) * real(); }
    bool chance(double p) { return real() < p; }
    template <class T> const T &pick(const std::vector<T> &v) { return v[next() % v.size()]; }
    std::string digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + next() % 10);
        return s;
    }

private:
    uint64_t s_;
};

struct ProductGroup {
    const char *name;
    const char *ncm;
    const char *unit;
    bool substitution; // ICMS paid by substitution: sold under CFOP 405 / CSOSN 500
    double minCost, maxCost;
    double commission;
    int origin; // 0 national, 1 and 2 imported
    std::vector<const char *> brands;
    std::vector<const char *> nouns;
    std::vector<const char *> variants;
};

struct City {
    const char *name;
    const char *uf;
    const char *cep; // first five digits
    const char *ddd;
};

struct Service {
    int code;
    const char *description;
    const char *unit;
    double price;
};

struct Supplier {
    const char *name;
    const char *fantasy;
    int city; // index in cities()
};

const std::vector<ProductGroup> &productGroups();
const std::vector<City> &cities(); // the first ones are in the shop's state (SP)
int citiesInState();
const std::vector<const char *> &maleNames();
const std::vector<const char *> &femaleNames();
const std::vector<const char *> &surnames();
const std::vector<const char *> &streets();
const std::vector<const char *> &districts();
const std::vector<const char *> &professions();
const std::vector<const char *> &companyKinds();
const std::vector<Supplier> &suppliers();
const std::vector<Service> &services();

// Check digits.
char gtinCheckDigit(const std::string &digits);        // GS1, for the data digits of any GTIN length
std::string cpf(Rng &rng);                             // "123.456.789-09"
std::string cnpj(Rng &rng, int branch = 1);            // "12.345.678/0001-95"
std::string formatted(const char *pattern, long long); // snprintf into a std::string

} // namespace demo
