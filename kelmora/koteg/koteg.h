#pragma once
// The batch reader's interface: what it hands the enumerator, and the kernels it can run with.

#include "rendszer.h"
#include "szabalyok/rekord.h"

#include <cstddef>
#include <cstdint>
#include <span>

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
  std::uint32_t *pvHelyek; // then one above every place (kotegolvaso::hatar)
  std::uint32_t *svHelyek; // with room for one before, which the reader of a batch writes
  std::size_t kapacitas;   // places each list may hold
};

// The first pass of a block of blokk bytes, carved from the bytes at p, aligned to 8 (as
// ElomenetRendje lays it out). A list holds a place per 16 bytes of the block, as records of
// customer files take 16 bytes and more, and those of a word of 64 bytes, then 64 more, for the
// places written past the count and the one above them all: a block with more separators has no
// first pass, and its batches are read as the main thread's own. So the four blocks of the
// read-ahead thread and their first passes fit in 2 MiB.
constexpr std::size_t ElomenetSzavak(std::size_t blokk) { return blokk / 64 + 1; }
constexpr std::size_t ElomenetKapacitas(std::size_t blokk) { return blokk / 16 + 64; }
// Where each part of that first pass starts, in bytes from its own start, and where it ends: the
// masks first, as they are aligned to 8, then the counts before each word and past the last, then
// the lists, the second with room for the place before it.
struct ElomenetReszei {
  std::size_t sv, pvElotte, svElotte, pvHelyek, svHelyek, vege;
};
constexpr ElomenetReszei ElomenetRendje(std::size_t blokk) {
  const std::size_t szavak = ElomenetSzavak(blokk), lista = ElomenetKapacitas(blokk) + 64;
  ElomenetReszei r{};
  r.sv = szavak * 8;
  r.pvElotte = r.sv + szavak * 8;
  r.svElotte = r.pvElotte + (szavak + 1) * 4;
  r.pvHelyek = r.svElotte + (szavak + 1) * 4;
  r.svHelyek = r.pvHelyek + (lista + 1) * 4;
  r.vege = r.svHelyek + lista * 4;
  return r;
}
// n bytes rounded up to the alignment of a buffer's start, so that what follows them in the
// buffer starts aligned too: every block is read to such a start (rendszer::teruletIgazitas).
constexpr std::size_t Igazitva(std::size_t n) {
  constexpr std::size_t a = rendszer::teruletIgazitas;
  static_assert(a % 64 == 0, "the masks' words of 64 bytes start aligned as well");
  return (n + a - 1) / a * a;
}
// Where the first pass of a block of blokk bytes starts in a piece that holds the block, its
// tartalek, then the first pass; and the size of that piece. Both aligned: the pieces of a ring lie
// one after another, each block at an aligned start.
constexpr std::size_t ElomenetHelye(std::size_t blokk) { return Igazitva(blokk + tartalek); }
constexpr std::size_t ElomenettelMeret(std::size_t blokk) {
  return ElomenetHelye(blokk) + Igazitva(ElomenetRendje(blokk).vege);
}
inline Elomenet ElomenetTerulet(char *p, std::size_t blokk) {
  const ElomenetReszei r = ElomenetRendje(blokk);
  const auto lista = [p](std::size_t hol) { return reinterpret_cast<std::uint32_t *>(p + hol); };
  Elomenet e{};
  e.pv = reinterpret_cast<std::uint64_t *>(p);
  e.sv = reinterpret_cast<std::uint64_t *>(p + r.sv);
  e.pvElotte = lista(r.pvElotte);
  e.svElotte = lista(r.svElotte);
  e.pvHelyek = lista(r.pvHelyek);
  e.svHelyek = lista(r.svHelyek);
  e.kapacitas = ElomenetKapacitas(blokk);
  return e;
}

// Makes the first pass over the hossz bytes of the block at p, whose tartalek bytes are readable;
// false when a list would not hold the places.
using Elsomenet = bool (*)(const char *p, std::size_t hossz, const Elomenet &e);

// As Kotegolvaso for the bytes of the block at p from eleje up to vege, which is at most szegmens
// bytes on and, but for the block's end, a multiple of 64, from the block's first pass: the
// records' stretches and koteg.olvasva are counted from p.
using KotegolvasoElomenetbol = void (*)(const char *p, std::uint32_t eleje, std::uint32_t vege,
                                        const Elomenet &e, Koteg &k);

struct Kernel {
  const char *nev;
  Kotegolvaso olvas;
  Elsomenet elsomenet;
  KotegolvasoElomenetbol elomenetbol;
};

// The batch reader built with each kernel this machine can run, the fastest first; the last is the
// portable one.
std::span<const Kernel> Kernelek();
