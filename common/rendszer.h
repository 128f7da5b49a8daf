#pragma once

#include <cstddef>
#include <memory>

// What standard C++ cannot tell or ask of the system: one function per question, with a branch for
// Windows and one for POSIX systems.
namespace rendszer {

// Whether standard output, standard error is a terminal.
bool KimenetTerminal();
bool HibakimenetTerminal();

// Whether this process may run on more than one processor at once: a second thread then works
// beside the first rather than taking turns with it.
bool TobbProcesszor();

struct TeruletFelszabadito {
  std::size_t igazitas;
  void operator()(char *p) const;
};
using Terulet = std::unique_ptr<char[], TeruletFelszabadito>;

// Every room UjTerulet gives starts at a multiple of this many bytes, a cache line: the system
// copies a read into such a destination several times faster than into one a few bytes past it.
inline constexpr std::size_t teruletIgazitas = 64;

// n bytes, not zeroed, for a buffer; throws std::bad_alloc. With nagyLapokon, for one that is used
// whole, the room is a whole number of 2 MiB pieces, each aligned, and on Linux advised into huge
// pages: where the host hands a virtual machine its memory 4 KiB at a time, every fresh page
// costs a fault of its own, and a huge page takes one.
Terulet UjTerulet(std::size_t n, bool nagyLapokon);

} // namespace rendszer
