#pragma once
// The batch reader's interface: what it hands the enumerator, and the kernels it can run with.

#include <cstddef>
#include <cstdint>
#include <span>

// The separators of the customer file: the first ends an identifier, the second a balance text.
inline constexpr char azonositoVege = ';';
inline constexpr char rekordVege = '\n';

// The batch reader looks at most this many bytes ahead.
inline constexpr std::size_t szegmens = 4096;

// The room after the valid bytes of a block, which every reader may read: a rekordVege, which
// stops a scan for one without a bound test, then zeros. The batch reader's masks read whole words
// of 64 bytes, and the copies and words of a record reach less far past its separators.
inline constexpr std::size_t tartalek = 64;

// A stretch of the segment: an identifier, or a balance text up to its line feed.
struct Szakasz {
  std::uint32_t eleje;
  std::uint32_t hossz;
};

// The room a batch needs: for its records (a record takes three bytes at least), and for the
// places of the separators of a segment, each kind in a list of its own, the second from the
// middle on, each with room for one before it and up to 16 written ahead.
inline constexpr std::size_t kotegRekordok = szegmens / 3 + 1;
inline constexpr std::size_t kotegHelyek = 2 * szegmens + 64;

// The records of a batch, each array with room for kotegRekordok, and the reader's own room for
// kotegHelyek places.
struct Koteg {
  Szakasz *azonositok;
  Szakasz *szovegek;
  int *egyenlegek;
  std::uint32_t *helyek;
  std::size_t db = 0;      // records read
  std::size_t olvasva = 0; // bytes they take
  bool adatvege = false;   // an empty identifier follows them, which ends the data
};

// Reads into k the records that end in the hossz <= szegmens bytes from p, up to an empty
// identifier; the tartalek bytes after them are readable.
using Kotegolvaso = void (*)(const char *p, std::size_t hossz, Koteg &k);

struct Kernel {
  const char *nev;
  Kotegolvaso olvas;
};

// The batch reader built with each kernel this machine can run, the fastest first; the last is the
// portable one.
std::span<const Kernel> Kernelek();
