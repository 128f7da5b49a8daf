#pragma once
// How the enumerator reads: what the program always takes, and what a test may choose otherwise.

#include "celok/kernel.h"

#include <cstddef>
#include <streambuf>

struct Olvasasmod {
  // Bytes are taken in blocks of this size, shrunk where memory is short.
  std::size_t blokkmeret = std::size_t{1} << 18;
  Kernel kernel = LeggyorsabbKernel();
  // Whether a block read in place has its first pass made at once, as the thread makes it, rather
  // than batch by batch: so that a test meets that reader at any block size.
  bool elomenetHelyben = false;
  // Read in place of a file, from the first read step on, without Nyit; it is read as a file that
  // can be sought in when keresheto.
  std::streambuf *forras = nullptr;
  bool keresheto = false;
  // Where set, told at the first block whether the read-ahead thread started.
  bool *szalban = nullptr;
};
