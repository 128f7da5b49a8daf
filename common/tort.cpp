#include "tort.h"

#include "lnko.h"

#include <cstdint>
#include <limits>

namespace tort {
namespace {

// Sign and magnitude. Products of two ints and sums of two such products fit: magnitudes stay
// at most 2^63.
struct Szam {
  bool negativ;
  std::uint64_t abs;
};

constexpr std::uint64_t intMax = std::numeric_limits<int>::max();

Szam Egesz(int a) { return {a < 0, abszolut(a)}; }

Szam Szor(int a, int b) { return {(a < 0) != (b < 0), abszolut(a) * abszolut(b)}; }

Szam Ellentett(Szam a) { return {!a.negativ, a.abs}; }

Szam Plusz(Szam a, Szam b) {
  if (a.negativ == b.negativ)
    return {a.negativ, a.abs + b.abs};
  if (a.abs >= b.abs)
    return {a.negativ, a.abs - b.abs};
  return {b.negativ, b.abs - a.abs};
}

bool Elfer(Szam a) { return a.abs <= (a.negativ ? intMax + 1 : intMax); }

int Int(Szam a) {
  const auto m = static_cast<std::int64_t>(a.abs);
  return static_cast<int>(a.negativ ? -m : m);
}

Eredmeny Hibas(Hiba h) { return {h, {0, 1}}; }

// Stores n/d unreduced; the caller has computed both exactly.
Eredmeny Nyers(Szam n, Szam d) {
  if (!Elfer(n) || !Elfer(d))
    return Hibas(Hiba::tulcsordulas);
  return {Hiba::nincs, {Int(n), Int(d)}};
}

// Forms every reduced result n/d of the operands a and b: divides by the common divisor and
// moves the sign to the numerator. An operand with a zero denominator has no value.
Eredmeny Kepez(Ertek a, Ertek b, Szam n, Szam d) {
  if (a.q == 0 || b.q == 0 || d.abs == 0)
    return Hibas(Hiba::zerooszto);
  const std::uint64_t g = lnkoAbs(n.abs, d.abs);
  const std::uint64_t nAbs = n.abs / g;
  const Szam szamlalo{nAbs != 0 && n.negativ != d.negativ, nAbs};
  return Nyers(szamlalo, {false, d.abs / g});
}

// The numerator of a + b over the common denominator a.q * b.q, before any reduction.
Szam KeresztOsszeg(Ertek a, Ertek b) { return Plusz(Szor(a.p, b.q), Szor(a.q, b.p)); }

} // namespace

Eredmeny Osszeg(Ertek a, Ertek b) { return Kepez(a, b, KeresztOsszeg(a, b), Szor(a.q, b.q)); }

Eredmeny Kulonbseg(Ertek a, Ertek b) {
  return Kepez(a, b, Plusz(Szor(a.p, b.q), Ellentett(Szor(a.q, b.p))), Szor(a.q, b.q));
}

Eredmeny Szorzat(Ertek a, Ertek b) { return Kepez(a, b, Szor(a.p, b.p), Szor(a.q, b.q)); }

Eredmeny Hanyados(Ertek a, Ertek b) { return Kepez(a, b, Szor(a.p, b.q), Szor(a.q, b.p)); }

Eredmeny NyersOsszeg(Ertek a, Ertek b) { return Nyers(KeresztOsszeg(a, b), Szor(a.q, b.q)); }

Eredmeny Novelt(Ertek a) { return Nyers(Plusz(Egesz(a.p), Egesz(a.q)), Egesz(a.q)); }

int Osszevet(Ertek a, Ertek b) {
  // Cross-products fit in 64 bits; a negative product of the denominators flips the order.
  const std::int64_t x = std::int64_t{a.p} * b.q;
  const std::int64_t y = std::int64_t{b.p} * a.q;
  const int rend = x < y ? -1 : x > y ? 1 : 0;
  return (a.q < 0) != (b.q < 0) ? -rend : rend;
}

} // namespace tort
