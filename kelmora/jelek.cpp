// The one place that knows the targets: which kernels are built, and which ones this machine runs.
#include "koteg.h"
#include "kotegolvaso.h"

#include "jelek_hordozhato.h"

// x86 with SSE2, where the vector kernels are built; the AVX2 and AVX-512 ones are chosen at run
// time.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define KELMORA_X86 1
#include "jelek_sse2.h"
// On Windows the stack is aligned for 16-byte vectors only; the MinGW-w64 toolchain file has the
// assembler encode every aligned vector move as an unaligned one.
#define KELMORA_AVX2_CEL __attribute__((target("avx2,bmi,popcnt")))
#include "jelek_avx2.h"
#define KELMORA_AVX512_CEL                                                                         \
  __attribute__((target("avx2,bmi,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi2")))
#include "jelek_avx512.h"
#endif

#include <array>
#include <iterator>

namespace {

#ifdef KELMORA_X86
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

bool Avx2Van() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("popcnt");
}

bool Avx512Van() {
  return Avx2Van() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2");
}
#endif

bool Mindig() { return true; }

// Each kernel with the test of whether this machine runs it, the fastest first.
struct Sor {
  Kernel kernel;
  bool (*fut)();
};

constexpr Sor sorok[] = {
#ifdef KELMORA_X86
    {{"avx512", OlvasAvx512}, Avx512Van},
    {{"avx2", OlvasAvx2}, Avx2Van},
    {{"sse2", kotegolvaso::Olvas<Sse2>}, Mindig},
#endif
    {{"hordozhato", kotegolvaso::Olvas<Hordozhato>}, Mindig},
};

} // namespace

// Without the heap: the table is asked for where memory may be short.
std::span<const Kernel> Kernelek() {
  struct Futok {
    std::array<Kernel, std::size(sorok)> kernelek{};
    std::size_t db = 0;
  };
  static const Futok futok = [] {
    Futok f;
    for (const Sor &s : sorok)
      if (s.fut())
        f.kernelek[f.db++] = s.kernel;
    return f;
  }();
  return {futok.kernelek.data(), futok.db};
}
