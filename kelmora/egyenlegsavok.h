// The balance parse of the vector kernels, written once against lane primitives: each text in a
// 64-bit lane, L::db of them at a time. Each kernel header includes it with KELMORA_SAVOK_CEL
// defined as what lets the compiler use the kernel's instructions in a function, and
// KELMORA_SAVOK_NEVTER as a namespace of its own, which the kernel header undefines after its last
// such include, so that it is compiled for each target: a function that handles vectors must itself
// have their target. L gives
//   V                          the lanes;
//   Hosszak(sz)                lane l: sz[l].hossz;
//   Szavak(p, sz, a, b)        lane l of a and b: the 16 bytes from p + sz[l].eleje, as two
//                              words, the first lowest;
//   Egy(x)                     x in every lane;
//   Es, Vagy, Kizaro, EsNem    and, or, xor, and a & ~b;
//   Osszeg, Kulonbseg          sum and difference;
//   Balra(a, n), Jobbra(a, n)  shifts by the count in each lane of n, unsigned, 0 from a count of
//                              64 on, or by n in every lane where n is an int below 64;
//   M                          a choice of lanes;
//   Egyenlo(a, b), Nagyobb(a, b)
//                              the lanes where a == b, or a > b as signed numbers;
//   Es(m, n), Vagy(m, n), Nem(m)
//                              both, either, and the other lanes;
//   Valaszt(m, a, b)           a in the lanes of m, else b;
//   Ellentett(a, m)            -a in the lanes of m, else a;
//   Bitek(m)                   bit l set where m has lane l;
//   Egyenlo8(a, c), Kozott8(a, lo, hi)
//                              all ones in the bytes that are c, or lie in [lo, hi] as unsigned
//                              bytes; else 0;
//   Nagyobb8(a, k)             the top bit set in the bytes above k, as unsigned bytes, else clear;
//   Darab8(a)                  the number of bytes of each lane that are all ones, of bytes that
//                              are all ones or 0;
//   Felsobitek(a)              bit 8 * l + j set where byte j of lane l has its top bit set;
//   Nyolc(a)                   the value of eight digit values, the first lowest;
//   Szoroz(a, k)               the low 32 bits of each lane times k;
//   Kiir(ki, a)                ki[l] = the low 32 bits of lane l, as an int.
// Only the kernel headers include it.

#include "koteg.h"
#include "kotegolvaso.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace KELMORA_SAVOK_NEVTER {

inline constexpr std::uint64_t egyesek = 0x0101010101010101u;

// All ones in the bytes of each lane before the first that j, whose bytes are all ones or 0, does
// not flag: its lowest clear bit, j + 1 & ~j, less one, sets every bit below it.
template <class L> KELMORA_SAVOK_CEL typename L::V Elotte(typename L::V j) {
  return L::Kulonbseg(L::EsNem(L::Osszeg(j, L::Egy(1)), j), L::Egy(1));
}

// The lanes whose text starts with a '-': the only byte the first level takes before the digits.
template <class L> KELMORA_SAVOK_CEL typename L::M Minusz0(typename L::V elsoSzo) {
  return L::Egyenlo(L::Es(elsoSzo, L::Egy(0xFF)), L::Egy('-'));
}

// The balances of the texts sz[0] to sz[L::db - 1] of the segment at p, by the atoi rule
// (egyenleg.h), in the forms most files have, at one of two levels S: a '-' in the first byte
// (0), or at most a blank and a sign (1), then up to 16 digits and a '\r' or the end of the text.
// Returns -1, with egyl left alone, where they do not settle every text; else the level the next
// texts had better start at (Ablakok).
//
// The blank and sign become zeros, leading zeros of the number; the text is moved up in its lane,
// or in two lanes when longer than 8 bytes, so that its last byte is the top one, as digit values;
// a '\r' there is moved out. Then every byte must be a digit value.
template <class L, int S>
KELMORA_SAVOK_CEL int Szinten(const char *p, const Szakasz *sz, int *egyl) {
  using V = typename L::V;
  using M = typename L::M;
  const V nulla = L::Egy(0), egesz = L::Egy(~std::uint64_t{0}), nyolc = L::Egy(8);
  const V nullak = L::Egy(egyesek * '0');
  constexpr unsigned mind = (1u << L::db) - 1;
  V k = L::Hosszak(sz);
  V elsoSzo, masodikSzo;
  L::Szavak(p, sz, elsoSzo, masodikSzo);
  // The blank and sign before the digits, each byte all ones.
  const M minusz0 = Minusz0<L>(elsoSzo);
  V elotag = L::Valaszt(minusz0, L::Egy(0xFF), nulla);
  M negativ = minusz0;
  int eleg = 0; // the level that would have settled the texts
  if constexpr (S == 1) {
    const V szint0 = elotag;
    const V b0 = L::Es(elsoSzo, L::Egy(0xFF));
    const V b1 = L::Es(L::Jobbra(elsoSzo, 8), L::Egy(0xFF));
    const M szokoz0 = L::Egyenlo(b0, L::Egy(' '));
    const M minusz1 = L::Es(szokoz0, L::Egyenlo(b1, L::Egy('-')));
    const M elojel1 = L::Vagy(minusz1, L::Es(szokoz0, L::Egyenlo(b1, L::Egy('+'))));
    elotag = L::Vagy(L::Valaszt(L::Vagy(L::Vagy(szokoz0, minusz0), L::Egyenlo(b0, L::Egy('+'))),
                                L::Egy(0xFF), nulla),
                     L::Valaszt(elojel1, L::Egy(0xFF00), nulla));
    negativ = L::Vagy(minusz0, minusz1);
    eleg = L::Bitek(L::Egyenlo(elotag, szint0)) != mind ? 1 : 0;
  }
  elsoSzo = L::EsNem(L::Kizaro(elsoSzo, nullak), elotag);
  // The last byte to the top; with no bytes the shift is 64, which gives 0, the value of none.
  V also8 = L::Balra(elsoSzo, L::Balra(L::Kulonbseg(nyolc, k), 3));
  also8 =
      L::Valaszt(L::Egyenlo(L::Jobbra(also8, 56), L::Egy('0' ^ '\r')), L::Balra(also8, 8), also8);
  V v;
  V rossz;
  if (const M hosszu = L::Nagyobb(k, nyolc); L::Bitek(hosszu) == 0) {
    // Up to eight bytes each, as most files have them: below 10^8, nothing to saturate.
    rossz = L::Nagyobb8(also8, 9);
    v = L::Nyolc(also8);
  } else {
    // Nine to sixteen bytes: the second word too, as digit values, a '\r' at its end left out.
    // The last eight bytes are then the two words shifted together, the rest of the first word
    // the upper digits, whose shift is 64 or more, giving 0, in the lanes of eight bytes or
    // fewer.
    const V masodik = L::Kizaro(masodikSzo, nullak);
    const M cr =
        L::Egyenlo(L::Es(L::Jobbra(masodik, L::Balra(L::Kulonbseg(k, L::Egy(9)), 3)), L::Egy(0xFF)),
                   L::Egy('0' ^ '\r'));
    k = L::Valaszt(cr, L::Kulonbseg(k, L::Egy(1)), k);
    also8 = L::Valaszt(hosszu,
                       L::Vagy(L::Jobbra(elsoSzo, L::Balra(L::Kulonbseg(k, nyolc), 3)),
                               L::Balra(masodik, L::Balra(L::Kulonbseg(L::Egy(16), k), 3))),
                       also8);
    const V felso8 = L::Balra(elsoSzo, L::Balra(L::Kulonbseg(L::Egy(16), k), 3));
    rossz = L::Vagy(L::Valaszt(L::Nagyobb(k, L::Egy(16)), egesz, nulla),
                    L::Vagy(L::Nagyobb8(also8, 9), L::Nagyobb8(felso8, 9)));
    v = L::Osszeg(L::Szoroz(L::Nyolc(felso8), 100000000), L::Nyolc(also8));
    const V korlat = L::Valaszt(negativ, L::Egy(0x80000000), L::Egy(0x7FFFFFFF));
    v = L::Valaszt(L::Nagyobb(v, korlat), korlat, v);
  }
  // A byte of a lane with its top bit set in rossz is no digit value.
  if (L::Felsobitek(rossz) != 0)
    return -1;
  L::Kiir(egyl, L::Ellentett(v, negativ));
  return eleg;
}

// The balances of the texts sz[0] to sz[L::db - 1] by the whole rule, where the white space and
// sign take 7 bytes at most and, with the digits, 15, whatever follows them. Returns 3 where the
// first level would have settled the texts, else 2.
//
// The bytes before the number, white space and signs, become zeros, leading zeros of the number;
// the digits then run from the first byte to the first that is no digit value, which is where the
// number ends: the line feed after the text is neither white space nor a digit, so that the run
// stops at it without the text's length. A lane whose run fills the first word goes on in the
// second. The last eight digits are shifted to the top of a word, from one word or both, and the
// digits above them to the top of another.
template <class L> KELMORA_SAVOK_CEL int Altalanos(const char *p, const Szakasz *sz, int *egyl) {
  using V = typename L::V;
  using M = typename L::M;
  const V nulla = L::Egy(0), egesz = L::Egy(~std::uint64_t{0});
  const V nullak = L::Egy(egyesek * '0');
  constexpr unsigned mind = (1u << L::db) - 1;
  V elsoSzo, masodikSzo;
  L::Szavak(p, sz, elsoSzo, masodikSzo);
  const V minusz = L::Egyenlo8(elsoSzo, '-');
  const V elojel = L::Vagy(L::Egyenlo8(elsoSzo, '+'), minusz);
  const V ures = L::EsNem(L::Vagy(L::Kozott8(elsoSzo, '\t', '\r'), L::Egyenlo8(elsoSzo, ' ')),
                          L::Egyenlo8(elsoSzo, '\n'));
  const V elotag = Elotte<L>(L::Vagy(ures, elojel));
  const V utolso = L::EsNem(elotag, L::Jobbra(elotag, 8));
  const M negativ = L::Nem(L::Egyenlo(L::Es(minusz, utolso), nulla));
  // A sign that is not the last byte before the number, or white space and signs through the
  // whole first word: the rule reads those.
  V rossz = L::Vagy(L::EsNem(L::Es(elojel, elotag), utolso),
                    L::Valaszt(L::Egyenlo(elotag, egesz), egesz, nulla));
  const V elso = L::EsNem(L::Kizaro(elsoSzo, nullak), elotag);
  const V masodik = L::Kizaro(masodikSzo, nullak);
  const V futas = Elotte<L>(L::Kozott8(elso, 0, 9));
  const V tovabb =
      L::Valaszt(L::Egyenlo(futas, egesz), Elotte<L>(L::Kozott8(masodik, 0, 9)), nulla);
  // Digits to the end of the second word may go on: the rule reads those too.
  rossz = L::Vagy(rossz, L::Valaszt(L::Egyenlo(tovabb, egesz), egesz, nulla));
  // Eight times where the number ends, 0 to 120. A shift by a count of 64 or more, or by a
  // negative one, which is as large unsigned, gives 0: each shift below keeps only the lanes it
  // is meant for.
  const V vege = L::Osszeg(L::Darab8(futas), L::Darab8(tovabb));
  const V vege8 = L::Balra(vege, 3);
  const V also8 = L::Vagy(L::Vagy(L::Balra(elso, L::Kulonbseg(L::Egy(64), vege8)),
                                  L::Jobbra(elso, L::Kulonbseg(vege8, L::Egy(64)))),
                          L::Balra(masodik, L::Kulonbseg(L::Egy(128), vege8)));
  const V felso8 = L::Balra(elso, L::Kulonbseg(L::Egy(128), vege8));
  V v = L::Osszeg(L::Szoroz(L::Nyolc(felso8), 100000000), L::Nyolc(also8));
  const V korlat = L::Valaszt(negativ, L::Egy(0x80000000), L::Egy(0x7FFFFFFF));
  v = L::Valaszt(L::Nagyobb(v, korlat), korlat, v);
  // The first level takes a '-' in the first byte alone before the number, and digits to the end
  // of the text or to its last byte, a '\r'.
  const V szint0 = L::Valaszt(Minusz0<L>(elsoSzo), L::Egy(0xFF), nulla);
  const M elso0 = L::Es(L::Egyenlo(elotag, szint0),
                        L::Nem(L::Nagyobb(L::Hosszak(sz), L::Osszeg(vege, L::Egy(1)))));
  const int szint = L::Bitek(elso0) == mind ? 3 : 2;
  L::Kiir(egyl, L::Ellentett(v, negativ));
  for (std::uint64_t m = L::Felsobitek(rossz); m != 0;
       m &= ~(std::uint64_t{0xFF} << (std::countr_zero(m) & ~7))) {
    const auto l = static_cast<std::size_t>(std::countr_zero(m)) / 8;
    egyl[l] = kotegolvaso::EgyenlegSzovegbol(p, sz[l]);
  }
  return szint;
}

// The balances of a group, from the level allapot on, and the level for the next group: the
// cheapest that would have settled this one, the last level being Altalanos (2), but from the last
// level only to the first, and after two groups that would have done with it (3 is the last level,
// after one), since files that need it need it often.
template <class L>
KELMORA_SAVOK_CEL int Ablakok(const char *p, const Szakasz *sz, int *egyl, int allapot) {
  int eleg = -1;
  switch (allapot) {
  case 0:
    if ((eleg = Szinten<L, 0>(p, sz, egyl)) >= 0)
      return eleg;
    [[fallthrough]];
  case 1:
    if ((eleg = Szinten<L, 1>(p, sz, egyl)) >= 0)
      return eleg;
    [[fallthrough]];
  default:
    eleg = Altalanos<L>(p, sz, egyl);
    return eleg == 3 && allapot == 3 ? 0 : eleg;
  }
}

// All n texts, L::db at a time; the lanes after the last text read it again.
template <class L>
KELMORA_SAVOK_CEL void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  std::size_t i = 0;
  int allapot = 0;
  while (i + L::db <= n) {
    // The first level in a loop of its own, without the others' constants and calls, for as
    // long as it settles the texts.
    if (allapot == 0) {
      while (i + L::db <= n && Szinten<L, 0>(p, sz + i, egyl + i) == 0)
        i += L::db;
      if (i + L::db > n)
        break;
      allapot = 1;
    }
    allapot = Ablakok<L>(p, sz + i, egyl + i, allapot);
    i += L::db;
  }
  if (i < n) {
    Szakasz maradek[L::db];
    int ki[L::db];
    for (std::size_t l = 0; l < L::db; ++l)
      maradek[l] = sz[std::min(i + l, n - 1)];
    Ablakok<L>(p, maradek, ki, allapot);
    std::copy(ki, ki + (n - i), egyl + i);
  }
}

// Egyenlegek for lanes too few for the other levels to beat a text at a time (two, say): the first
// level in lanes, and after a group that it does not settle, the next egyenkent texts one at a
// time, as a file that needs more tends to need it throughout.
template <class L, std::size_t egyenkent = 64>
KELMORA_SAVOK_CEL void ElsoSzinten(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  std::size_t i = 0;
  while (i + L::db <= n) {
    if (Szinten<L, 0>(p, sz + i, egyl + i) == 0) {
      i += L::db;
      continue;
    }
    const std::size_t db = std::min(egyenkent, n - i);
    kotegolvaso::Egyenlegek(p, sz + i, egyl + i, db);
    i += db;
  }
  kotegolvaso::Egyenlegek(p, sz + i, egyl + i, n - i);
}

} // namespace KELMORA_SAVOK_NEVTER
