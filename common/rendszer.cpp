#include "rendszer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <thread>

#ifdef _WIN32
#include <cstdio>
#include <io.h>
#include <windows.h>

bool rendszer::KimenetTerminal() { return _isatty(_fileno(stdout)) != 0; }
bool rendszer::HibakimenetTerminal() { return _isatty(_fileno(stderr)) != 0; }

bool rendszer::TobbProcesszor() {
  DWORD_PTR folyamat = 0;
  DWORD_PTR gep = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &folyamat, &gep) == 0)
    return std::thread::hardware_concurrency() > 1;
  return std::popcount(static_cast<std::uint64_t>(folyamat)) > 1;
}

namespace {
void NagyLapokkal(char *, std::size_t) {}
} // namespace

#else
#include <sys/mman.h>
#include <unistd.h>
#ifdef __linux__
#include <sched.h>
#endif

bool rendszer::KimenetTerminal() { return isatty(STDOUT_FILENO) == 1; }
bool rendszer::HibakimenetTerminal() { return isatty(STDERR_FILENO) == 1; }

// The processors the process may run on (taskset, a container's cpuset), not all the machine has.
bool rendszer::TobbProcesszor() {
#ifdef __linux__
  cpu_set_t engedett;
  if (sched_getaffinity(0, sizeof engedett, &engedett) == 0)
    return CPU_COUNT(&engedett) > 1;
#endif
  return std::thread::hardware_concurrency() > 1;
}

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
static_assert(nagyLap % rendszer::teruletIgazitas == 0);
constexpr std::size_t kisIgazitas =
    std::max<std::size_t>(rendszer::teruletIgazitas, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
} // namespace

rendszer::Terulet rendszer::UjTerulet(std::size_t n, bool nagyLapokon) {
  const bool nagy = nagyLapokon && n >= nagyLap / 8;
  const std::size_t igazitas = nagy ? nagyLap : kisIgazitas;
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
