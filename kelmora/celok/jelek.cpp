// The one place that knows the targets: which kernels are built, and which ones this machine runs.
#include "celok/kernel.h"
#include "konzol.h"

#include "celok/jelek_hordozhato.h"

// x86 with SSE2, where the vector kernels are built; the AVX2 and AVX-512 ones are chosen at run
// time. On Windows the stack is aligned for 16-byte vectors only; the MinGW-w64 toolchain file has
// the assembler encode every aligned vector move as an unaligned one.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define KELMORA_X86 1
#include "celok/jelek_avx2.h"
#include "celok/jelek_avx512.h"
#include "celok/jelek_sse2.h"
#endif

// arm64, where every processor has NEON; its kernel reads lanes in little-endian order.
#if defined(__aarch64__) && defined(__ARM_NEON) && defined(__BYTE_ORDER__) &&                      \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define KELMORA_NEON 1
#include "celok/jelek_neon.h"
#endif

#include <array>
#include <iterator>
#include <string_view>

namespace {

#ifdef KELMORA_X86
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

#ifdef KELMORA_KERNEL
bool Kivalasztott(const Kernel &k) { return std::string_view(k.nev) == KELMORA_KERNEL; }
#else
bool Kivalasztott(const Kernel &) { return true; }
#endif

// Each kernel with the test of whether this machine runs it, the fastest first.
struct Sor {
  Kernel kernel;
  bool (*fut)();
};

constexpr Sor sorok[] = {
#ifdef KELMORA_X86
    {avx512::kernel, Avx512Van},  {avx2::kernel, Avx2Van}, {sse2::kernel, Mindig},
#endif
#ifdef KELMORA_NEON
    {neon::kernel, Mindig},
#endif
    {hordozhato::kernel, Mindig},
};

// The kernels of sorok that are built in and, where futok, that this machine runs. Without the
// heap: the table is asked for where memory may be short.
struct Tabla {
  std::array<Kernel, std::size(sorok)> kernelek{};
  std::size_t db = 0;
};
Tabla Valogat(bool futok) {
  Tabla t;
  for (const Sor &s : sorok)
    if (Kivalasztott(s.kernel) && (!futok || s.fut()))
      t.kernelek[t.db++] = s.kernel;
  return t;
}

} // namespace

std::span<const Kernel> BeepitettKernelek() {
  static const Tabla t = Valogat(false);
  return {t.kernelek.data(), t.db};
}

std::span<const Kernel> Kernelek() {
  static const Tabla t = Valogat(true);
  return {t.kernelek.data(), t.db};
}

const Kernel &LeggyorsabbKernel() {
  if (Kernelek().empty())
    konzol::Kilep("Hiba: a processzor nem futtatja a beepitett kernelt");
  return Kernelek().front();
}
