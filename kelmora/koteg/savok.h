#pragma once
// The contracts of a kernel of the batch reader, and of the lanes of the algorithms that each
// target compiles for itself: what a kernel's lane types give the pairing of records (parositas.h)
// and the balance parse (egyenlegsavok.h). Each kernel checks its types against them where it
// defines them. V holds the lanes' values, M a choice
// of lanes; the two are distinct types, so that a value never passes for a choice.

#include "koteg/koteg.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

// A choice of the lanes of L, kept in a vector v as all ones in the lanes chosen, where a target
// has no mask registers: a type of its own, so that it never passes for a value.
template <class L> struct Valasztas { typename L::V v; };

// What both algorithms do with lanes.
template <class L>
concept Savok =
    !std::same_as<typename L::V, typename L::M> && requires(typename L::V a, typename L::M m) {
  { L::egyszerre } -> std::convertible_to<std::size_t>;
  { L::Osszeg(a, a) } -> std::same_as<typename L::V>;
  { L::Kulonbseg(a, a) } -> std::same_as<typename L::V>;
  // The lanes where a > b as signed numbers.
  { L::Nagyobb(a, a) } -> std::same_as<typename L::M>;
};

// The pairing's lanes: egyszerre places of 32 bits.
template <class L>
concept HelySavok = Savok<L> &&
    requires(typename L::V a, typename L::M m, const std::uint32_t *q, Szakasz *ki) {
  { L::Betolt(q) } -> std::same_as<typename L::V>;            // lane l: q[l]
  { L::Egy(std::uint32_t{}) } -> std::same_as<typename L::V>; // the value in every lane
  { L::Es(m, m) } -> std::same_as<typename L::M>;
  { L::Mind(m) } -> std::same_as<bool>; // whether m chose every lane
  L::Szakaszok(ki, a, a);               // ki[l] = {e[l], h[l]}
};

// The balance parse's lanes, egyszerre texts of 64 bits, as far as its first level needs them.
template <class L>
concept ElsoSzintSavok = Savok<L> &&
    requires(typename L::V a, typename L::M m, const char *p, const Szakasz *sz, int *egyl, int n,
             char c, std::uint32_t k) {
  { L::Hosszak(sz) } -> std::same_as<typename L::V>; // lane l: sz[l].hossz
  // Lane l of the two: the 16 bytes from p + sz[l].eleje as two words, the first lowest.
  L::Szavak(p, sz, a, a);
  { L::Egy(std::uint64_t{}) } -> std::same_as<typename L::V>;
  { L::Es(a, a) } -> std::same_as<typename L::V>;
  { L::Vagy(a, a) } -> std::same_as<typename L::V>;
  { L::Kizaro(a, a) } -> std::same_as<typename L::V>;
  { L::EsNem(a, a) } -> std::same_as<typename L::V>; // a & ~b
  // Unsigned shifts by the count in each lane, 0 from a count of 64 on; or by n < 64 in all.
  { L::Balra(a, a) } -> std::same_as<typename L::V>;
  { L::Jobbra(a, a) } -> std::same_as<typename L::V>;
  { L::Balra(a, n) } -> std::same_as<typename L::V>;
  { L::Jobbra(a, n) } -> std::same_as<typename L::V>;
  { L::Egyenlo(a, a) } -> std::same_as<typename L::M>;
  { L::Egyik(m) } -> std::same_as<bool>;                  // whether m chose a lane
  { L::Valaszt(m, a, a) } -> std::same_as<typename L::V>; // a in the lanes of m, else b
  // The top bit set in the bytes above c, as unsigned bytes, else clear.
  { L::Nagyobb8(a, c) } -> std::same_as<typename L::V>;
  // A word whose bits from L::savbitek * l on, L::savbitek of them, are lane l's: some set where
  // a byte of the lane has its top bit set, none where no byte has.
  { L::Felsobitek(a) } -> std::same_as<std::uint64_t>;
  { L::savbitek } -> std::convertible_to<unsigned>;
  { L::VanFelsobit(a) } -> std::same_as<bool>;        // whether a byte has its top bit set
  { L::Szoroz(a, k) } -> std::same_as<typename L::V>; // the low 32 bits of each lane times k
  // The steps of the value of eight digits, which the targets have instructions for: each 16-bit
  // part of a, its low byte times the low byte of that part of s, plus its high byte; each 32-bit
  // part, its low 16 bits times the low 16 bits of that part of s, plus its high 16. The high
  // byte, or the high 16 bits, of each part of s is 1; a holds digit values, or their pairs.
  { L::Osszevon8(a, a) } -> std::same_as<typename L::V>;
  { L::Osszevon16(a, a) } -> std::same_as<typename L::V>;
  L::Kiir(egyl, a, m); // egyl[l] = the low 32 bits of lane l, negated in the lanes of m
};

// As far as its second level needs them.
template <class L>
concept SzovegSavok = ElsoSzintSavok<L> && requires(typename L::V a, char c) {
  // All ones in the bytes that are c, else 0.
  { L::Egyenlo8(a, c) } -> std::same_as<typename L::V>;
  { L::Barmely(a, a) } -> std::same_as<typename L::M>; // the lanes where a & b is not 0
  // All ones in the bytes that lie in [c, d] as unsigned bytes; else 0.
  { L::Kozott8(a, c, c) } -> std::same_as<typename L::V>;
};

// For all its levels.
template <class L>
concept TeljesSzovegSavok = SzovegSavok<L> && requires(typename L::V a, typename L::M m, char c) {
  { L::Mind(m) } -> std::same_as<bool>; // whether m chose every lane
  { L::Es(m, m) } -> std::same_as<typename L::M>;
  { L::Nem(m) } -> std::same_as<typename L::M>;
  { L::Bajtosszeg(a) } -> std::same_as<typename L::V>; // the sum of each lane's bytes
};

// For the level that finds where each number ends (Futasok), in place of the whole rule: lanes
// whose bytes a table lookup, or the like, moves by a different count in each.
template <class L>
concept FutasSavok = SzovegSavok<L> && requires(typename L::V a) {
  // Of the 16 bytes of each lane, the first word in a and the second in b: its run of digit
  // values (bytes up to 9) from its first byte, moved up as one number, so that the run's last
  // byte is the top byte of lane l of also8 and the rest lie below it and on in felso8, zeros
  // before them. Returns the runs' lengths or'ed: below 8 where all are, 16 or more where one
  // takes all 16 bytes, as it may go on.
  { L::Futas(a, a, a, a) } -> std::same_as<unsigned>;
};

// Where a kernel has no lanes for a part, as its Parositas or Elemzes: one place, record or text at
// a time.
struct Egyesevel {};

// A kernel of the batch reader:
//   Maszkok(p, szavak, pv, sv)      bit k of pv[i] is set when p[64 * i + k] is an azonositoVege,
//                                   of sv[i] when it is a rekordVege; 64 * szavak bytes are
//                                   readable;
//   Kiterit<feltetlen>(m, alap, ki) if it has one, as the batch reader's own Kiterit; it may write
//                                   up to 16 places past the count; a feltetlen of its own, if
//                                   any, is what the place lists pass;
//   Parositas, Elemzes              the lanes it pairs records and parses balance texts in, or
//                                   Egyesevel.
template <class K>
concept Kotegkernel =
    (HelySavok<typename K::Parositas> || std::same_as<typename K::Parositas, Egyesevel>)&&(
        ElsoSzintSavok<typename K::Elemzes> ||
        std::same_as<typename K::Elemzes, Egyesevel>)&&requires(const char *p, std::size_t n,
                                                                std::uint64_t *m) {
  K::Maszkok(p, n, m, m);
};
