#pragma once
// The batch reader, written once against a kernel K, a type with
//   static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *maszk);
//     bit k of maszk[i] is set when p[64 * i + k] is a separator; 64 * szavak bytes are readable;
//   static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki);
//     as kotegolvaso::Kiterit;
//   static std::size_t Negyesek(const char *p, const std::uint32_t *h, std::size_t n,
//                               Szakasz *az, Szakasz *sz);
//     pairs the places h[0, n) into records of the common form (one ';', then one line feed),
//     four at a time while it can, as Olvas does one at a time, and returns how many it wrote;
//     h[-1] + 1 is where the first record starts;
//   static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n);
//     egyl[i] = EgyenlegSzovegbol(p, sz[i]) for i < n.
// Balance texts are without a '\r' before their line feed.
// Egyesevel below gives the last three, one record at a time.
// Only the kernel headers and jelek.cpp include it.

#include "egyenleg.h"
#include "koteg.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace kotegolvaso {

// The places alap + k of the set bits k of m, in order, at ki; returns their count. A word of a
// customer file holds about seven, so the first eight are written without a test, which would
// mispredict: once m is 0, the places written lie past the count, to be overwritten or ignored.
// The top bit keeps the compiler from testing for 0 itself; it is the last place either way.
inline std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
  const auto db = static_cast<std::uint32_t>(std::popcount(m));
  constexpr std::uint64_t felso = std::uint64_t{1} << 63;
  for (unsigned k = 0; k < 8; ++k) {
    ki[k] = alap + static_cast<std::uint32_t>(std::countr_zero(m | felso));
    m &= m - 1;
  }
  for (unsigned k = 8; m != 0; ++k) {
    ki[k] = alap + static_cast<std::uint32_t>(std::countr_zero(m));
    m &= m - 1;
  }
  return db;
}

// Writes the places of the separators among the hossz bytes from p into helyek, in order, and
// returns their count. The bytes from p up to the next multiple of 64 past hossz are readable, and
// helyek has room for hossz + 64 places.
template <class K>
inline std::uint32_t Helyek(const char *p, std::uint32_t hossz, std::uint32_t *helyek) {
  std::uint64_t maszk[szegmens / 64];
  const std::uint32_t szavak = (hossz + 63) / 64;
  K::Maszkok(p, szavak, maszk);
  if (hossz % 64 != 0)
    maszk[szavak - 1] &= (std::uint64_t{1} << (hossz % 64)) - 1;
  std::uint32_t n = 0;
  for (std::uint32_t i = 0; i < szavak; ++i)
    n += K::Kiterit(maszk[i], 64 * i, helyek + n);
  return n;
}

// The balance of the text sz of the segment at p, which a line feed follows, or a '\r' and a line
// feed; 16 bytes after it are readable.
inline int EgyenlegSzovegbol(const char *p, Szakasz sz) {
  const char *t = p + sz.eleje;
  int egyl = 0;
  if (KozosEgyenleg(t, sz.hossz, egyl))
    return egyl;
  const char *e = t + sz.hossz;
  return Egyenleg(t, e + (*e == '\r' ? 1 : 0));
}

// Egyenlegek one text at a time.
inline void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    egyl[i] = EgyenlegSzovegbol(p, sz[i]);
}

// The parts of a kernel that take one record at a time, for the kernels without a vector pairing
// and balance parse of their own.
struct Egyesevel {
  static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
    return kotegolvaso::Kiterit(m, alap, ki);
  }

  static std::size_t Negyesek(const char *, const std::uint32_t *, std::size_t, Szakasz *,
                              Szakasz *) {
    return 0;
  }

  static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
    kotegolvaso::Egyenlegek(p, sz, egyl, n);
  }
};

// The separators of one record are found by their places, not by a chain of searches, so that
// records overlap in the processor. Most records have one separator of each kind, in that order;
// a line feed in an identifier or a ';' in a balance text only takes the inner loops. The balances
// follow, all at once.
template <class K> void Olvas(const char *p, std::size_t hossz, Koteg &koteg) {
  // A line feed before the segment, so that every record starts after one.
  koteg.helyek[0] = ~std::uint32_t{0};
  std::uint32_t *const h = koteg.helyek + 1;
  const std::uint32_t n = Helyek<K>(p, static_cast<std::uint32_t>(hossz), h);
  std::size_t db = 0;       // records so far
  std::uint32_t kezdet = 0; // where the next record starts
  std::uint32_t j = 0;      // the next place in h
  while (j + 1 < n) {
    if (const std::size_t negy =
            K::Negyesek(p, h + j, n - j, koteg.azonositok + db, koteg.szovegek + db);
        negy != 0) {
      db += negy;
      j += 2 * static_cast<std::uint32_t>(negy);
      kezdet = h[j - 1] + 1;
      continue;
    }
    std::uint32_t pv = h[j];
    std::uint32_t sv = h[j + 1];
    j += 2;
    if ((p[pv] != azonositoVege) | (p[sv] != rekordVege) | (pv == kezdet)) {
      j -= 2;
      while (p[pv] != azonositoVege && ++j < n)
        pv = h[j];
      if (j == n)
        break;
      if (pv == kezdet) {
        koteg.adatvege = true;
        break;
      }
      if (++j == n)
        break;
      sv = h[j];
      while (p[sv] != rekordVege && ++j < n)
        sv = h[j];
      if (j == n)
        break;
      ++j;
    }
    koteg.azonositok[db] = {kezdet, pv - kezdet};
    // A '\r' before the line feed never changes the value. With an empty text it reads the ';'.
    koteg.szovegek[db] = {pv + 1, sv - pv - 1 - static_cast<std::uint32_t>(p[sv - 1] == '\r')};
    ++db;
    kezdet = sv + 1;
  }
  // A last place alone, where j + 1 == n, is an empty identifier's ';' or needs the next segment.
  if (j + 1 == n && p[h[j]] == azonositoVege && h[j] == kezdet)
    koteg.adatvege = true;
  K::Egyenlegek(p, koteg.szovegek, koteg.egyenlegek, db);
  koteg.db = db;
  koteg.olvasva = kezdet;
}

} // namespace kotegolvaso
