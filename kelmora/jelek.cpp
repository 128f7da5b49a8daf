// The one place that knows the targets: which kernels are built, and which ones this machine runs.
#include "koteg.h"
#include "kotegolvaso.h"

#include "jelek_hordozhato.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define KELMORA_SSE2 1
#include "jelek_sse2.h"
// On Windows the stack is aligned for 16-byte vectors only; the MinGW-w64 toolchain file has the
// assembler encode every aligned vector move as an unaligned one.
#define KELMORA_AVX2 1
#define KELMORA_AVX2_CEL __attribute__((target("avx2,bmi,popcnt")))
#include "jelek_avx2.h"
#define KELMORA_AVX512_CEL                                                                         \
  __attribute__((target("avx2,bmi,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi2")))
#include "jelek_avx512.h"
#endif

namespace {

#ifdef KELMORA_AVX2
// The batch reader built whole for the machines with AVX2, which all have the bit instructions it
// uses too; flatten makes the compiler inline everything it calls into this one function.
KELMORA_AVX2_CEL __attribute__((flatten)) void OlvasAvx2(const char *p, std::size_t hossz,
                                                         Koteg &k) {
  kotegolvaso::Olvas<Avx2>(p, hossz, k);
}

// The same for the machines with AVX-512 and its byte compress (VBMI2).
KELMORA_AVX512_CEL __attribute__((flatten)) void OlvasAvx512(const char *p, std::size_t hossz,
                                                             Koteg &k) {
  kotegolvaso::Olvas<Avx512>(p, hossz, k);
}
#endif

constexpr Kernel kernelek[] = {
#ifdef KELMORA_AVX2
    {"avx512", OlvasAvx512},
    {"avx2", OlvasAvx2},
#endif
#ifdef KELMORA_SSE2
    {"sse2", kotegolvaso::Olvas<Sse2>},
#endif
    {"hordozhato", kotegolvaso::Olvas<Hordozhato>},
};

} // namespace

std::span<const Kernel> Kernelek() {
  std::span<const Kernel> k = kernelek;
#ifdef KELMORA_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                           __builtin_cpu_supports("popcnt");
  static const bool avx512 =
      avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2");
  if (!avx512)
    k = k.subspan(1);
  if (!avx2)
    k = k.subspan(1);
#endif
  return k;
}
