#pragma once
// The batch reader's first pass over a whole block, and where it lies beside the block.

#include "koteg/koteg.h"
#include "rendszer.h"

#include <cstddef>
#include <cstdint>

// The batch reader's first pass over a whole block, which the read-ahead thread makes while the
// block is warm in its cache: the separators' masks of each word of 64 bytes (bit k of pv[i], of
// sv[i], set when byte 64 * i + k is an azonositoVege, a rekordVege), the places of each kind
// before word i (pvElotte[i], svElotte[i], for i up to the words' count), and those places in
// order. Places are counted from the block's start. The records' places do not depend on where
// the block's first record starts, which only the main thread knows: pairing them, which does,
// is left to it.
struct Elomenet {
  std::uint64_t *pv;
  std::uint64_t *sv;
  std::uint32_t *pvElotte;
  std::uint32_t *svElotte;
  std::uint32_t *pvHelyek; // then one above every place (hatar, kotegolvaso.h)
  std::uint32_t *svHelyek; // with room for one before, which the reader of a batch writes
  std::size_t kapacitas;   // places each list may hold
};

// n bytes rounded up to the alignment of a buffer's start, so that what follows them in the
// buffer starts aligned too: every block is read to such a start (rendszer::teruletIgazitas).
constexpr std::size_t Igazitva(std::size_t n) {
  constexpr std::size_t a = rendszer::teruletIgazitas;
  static_assert(a % 64 == 0, "the masks' words of 64 bytes start aligned as well");
  return (n + a - 1) / a * a;
}

// Where the first pass of a block of blokk bytes lies, in a piece that holds the block, its
// tartalek, then the first pass, each part's start in bytes from the pass's own: the masks first,
// as they are aligned to 8, then the counts before each word and past the last, then the lists, the
// second with room for the place before it. The pass and the piece are aligned, so that the pieces
// of a ring lie one after another, each block at an aligned start.
//
// A list holds a place per 16 bytes of the block, as records of customer files take 16 bytes and
// more, and those of a word of 64 bytes, then 64 more, for the places written past the count and
// the one above them all: a block with more separators has no first pass, and its batches are read
// as the main thread's own. So the four blocks of the read-ahead thread and their first passes fit
// in 2 MiB.
struct ElomenetRend {
  constexpr explicit ElomenetRend(std::size_t blokk)
      : szavak(blokk / 64 + 1), kapacitas(blokk / 16 + 64), sv(szavak * 8),
        pvElotte(sv + szavak * 8), svElotte(pvElotte + (szavak + 1) * 4),
        pvHelyek(svElotte + (szavak + 1) * 4), svHelyek(pvHelyek + (kapacitas + 64 + 1) * 4),
        vege(svHelyek + (kapacitas + 64) * 4), helye(Igazitva(blokk + tartalek)),
        meret(helye + Igazitva(vege)) {}

  // The first pass in the piece at darab.
  Elomenet Terulet(char *darab) const {
    char *const p = darab + helye;
    const auto lista = [p](std::size_t hol) { return reinterpret_cast<std::uint32_t *>(p + hol); };
    return {reinterpret_cast<std::uint64_t *>(p),
            reinterpret_cast<std::uint64_t *>(p + sv),
            lista(pvElotte),
            lista(svElotte),
            lista(pvHelyek),
            lista(svHelyek),
            kapacitas};
  }

  std::size_t szavak, kapacitas; // the words of masks, the places a list holds
  std::size_t sv, pvElotte, svElotte, pvHelyek, svHelyek, vege;
  std::size_t helye, meret; // where the pass starts in the piece; the piece's size
};

// Makes the first pass over the hossz bytes of the block at p, whose tartalek bytes are readable;
// false when a list would not hold the places.
using ElomenetKeszito = bool (*)(const char *p, std::size_t hossz, const Elomenet &e);
