#include "rendszer.h"

#include <cstdint>
#include <new>

#ifdef _WIN32
#include <cstdio>
#include <io.h>

bool rendszer::KimenetTerminal() { return _isatty(_fileno(stdout)) != 0; }

namespace {
void NagyLapokkal(char *, std::size_t) {}
} // namespace

#else
#include <sys/mman.h>
#include <unistd.h>

bool rendszer::KimenetTerminal() { return isatty(STDOUT_FILENO) == 1; }

namespace {
// Only advice: where the system has no huge pages to give, the room keeps its small ones.
void NagyLapokkal([[maybe_unused]] char *p, [[maybe_unused]] std::size_t n) {
#ifdef MADV_HUGEPAGE
  madvise(p, n, MADV_HUGEPAGE);
#endif
}
} // namespace

#endif

namespace {
constexpr std::size_t nagyLap = std::size_t{2} << 20;
} // namespace

rendszer::Terulet rendszer::UjTerulet(std::size_t n, bool nagyLapokon) {
  const bool nagy = nagyLapokon && n >= nagyLap / 8;
  const std::size_t igazitas = nagy ? nagyLap : __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  if (n > SIZE_MAX - igazitas)
    throw std::bad_alloc();
  const std::size_t meret = (n + igazitas - 1) / igazitas * igazitas;
  Terulet t(static_cast<char *>(::operator new (meret, std::align_val_t{igazitas})), {igazitas});
  // Before the first touch, which decides the page size.
  if (nagy)
    NagyLapokkal(t.get(), meret);
  return t;
}

void rendszer::TeruletFelszabadito::operator()(char *p) const {
  ::operator delete (p, std::align_val_t{igazitas});
}
