#include "vectorstate.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace sql {

#if defined(__x86_64__) && defined(__GNUC__)
namespace {
// Its own function built for AVX, never inlined: the call tells the compiler that every vector register
// is overwritten, as the calling convention has it.
[[gnu::target("avx"), gnu::noinline]] void zeroUpper() {
    _mm256_zeroupper();
}
bool hasAvx() {
    // Asked on first use, after the processor's features are known whatever the order of start-up.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx;
}
} // namespace

void clearUpperVectorState() {
    if (hasAvx())
        zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif

} // namespace sql
