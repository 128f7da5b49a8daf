#pragma once
// A batch: the records the batch reader takes from the next few KiB of a block, as the enumerator
// hands them out.

#include <array>
#include <cstddef>
#include <cstdint>

// The batch reader looks at most this many bytes ahead.
inline constexpr std::size_t szegmens = 4096;

// The room after the valid bytes of a block, which every reader may read: a rekordVege, which
// stops a scan for one without a bound test, then zeros. The batch reader's masks read whole words
// of 64 bytes, and the copies and words of a record reach less far past its separators.
inline constexpr std::size_t tartalek = 64;

// A stretch of the segment: an identifier, or a balance text up to its line feed. The vector
// kernels load a Szakasz as one 64-bit lane whose high half is hossz.
struct Szakasz {
  std::uint32_t eleje;
  std::uint32_t hossz;
};
static_assert(sizeof(Szakasz) == 8 && offsetof(Szakasz, hossz) == 4);

// All of a batch: its records, and the batch reader's lists of the places of a segment's
// separators, each kind in a list of its own.
struct Koteg {
  // A record takes three bytes at least. A list holds a place per byte at most, then the 16 that a
  // kernel may write past its count, and the one above them all that follows the ';' (hatar); the
  // line feeds' list starts with the one before the segment.
  static constexpr std::size_t rekordok = szegmens / 3 + 1;
  static constexpr std::size_t helyek = szegmens + 16 + 1;

  // First what the read step reads, near the start of the enumerator that holds the batch: arm64
  // loads a member at a small offset in one instruction.
  std::size_t db = 0;      // records read
  std::size_t olvasva = 0; // where the next record starts
  bool adatvege = false;   // an empty identifier follows them, which ends the data
  std::array<Szakasz, rekordok> azonositok;
  std::array<int, rekordok> egyenlegek;
  std::array<Szakasz, rekordok> szovegek;         // the balance texts
  std::array<std::uint32_t, helyek> pvHelyek;     // of the ';'
  std::array<std::uint32_t, helyek + 1> svHelyek; // of the line feeds
};
