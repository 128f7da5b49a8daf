#pragma once
// Test helpers for the fraction types: the two types seen through one interface, and exact checks
// of their results by the defining identities.

#include "Rac.h"
#include "Racionalis.h"

#include <climits>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

// What tells the two fraction types apart in these tests.
template <class T> struct Tipus;
template <> struct Tipus<Racionalis> {
  using Kivetel = Racionalis::Kivetelek;
  static constexpr const char *sorveg = "";
};
template <> struct Tipus<Rac> {
  using Kivetel = Rac::Kivetel;
  static constexpr const char *sorveg = "\n";
};

// What Kiir writes, without the type's line end (a missing one shows in the result).
template <class T> std::string Kiirva(const T &v) {
  std::ostringstream o;
  std::streambuf *regi = std::cout.rdbuf(o.rdbuf());
  v.Kiir();
  std::cout.rdbuf(regi);
  std::string s = o.str();
  const std::string veg = Tipus<T>::sorveg;
  if (s.size() < veg.size() || s.compare(s.size() - veg.size(), veg.size(), veg) != 0)
    return s + " <line end missing>";
  return s.substr(0, s.size() - veg.size());
}

template <class T> T Tort(int p, int q) { return T(p, q); }

// The printed result, or the name of the error thrown.
template <class T, class F> std::string Kimenetel(F f) {
  try {
    return Kiirva<T>(f());
  } catch (typename Tipus<T>::Kivetel k) {
    return k == 0 ? "zerooszto" : "tulcsordulas";
  }
}

template <class T> std::string Muvelet(char m, int p, int q, int ap, int aq) {
  return Kimenetel<T>([&] {
    const T a = Tort<T>(p, q), b = Tort<T>(ap, aq);
    switch (m) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
    }
  });
}

// Integers modulo 2^128 as two 64-bit halves in two's complement. Every value the checks below
// form stays below 2^126 in magnitude, so the arithmetic is exact; it needs no signs or
// magnitudes, unlike the code under test.
class Szeles {
public:
  Szeles(std::int64_t v)
      : also(static_cast<std::uint64_t>(v)), felso(v < 0 ? ~std::uint64_t{0} : 0) {}

  friend Szeles operator+(Szeles a, Szeles b) {
    const std::uint64_t kis = a.also + b.also;
    return {kis, a.felso + b.felso + (kis < a.also ? 1 : 0)};
  }
  friend Szeles operator-(Szeles a, Szeles b) { return a + Szeles{~b.also, ~b.felso} + 1; }
  friend Szeles operator*(Szeles a, Szeles b) {
    // The low 128 bits of the product: the full product of the low halves, and the cross terms
    // shifted up by 64.
    const std::uint64_t a0 = a.also & 0xFFFFFFFF, a1 = a.also >> 32;
    const std::uint64_t b0 = b.also & 0xFFFFFFFF, b1 = b.also >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t kozep = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {(kozep << 32) | (p00 & 0xFFFFFFFF),
            p11 + (p01 >> 32) + (p10 >> 32) + (kozep >> 32) + a.also * b.felso + a.felso * b.also};
  }
  friend bool operator==(Szeles a, Szeles b) = default;

  bool Negativ() const { return felso >> 63 != 0; }
  // The magnitude, when it is below 2^64.
  std::optional<std::uint64_t> Nagysag() const {
    const Szeles m = Negativ() ? Szeles{0} - *this : *this;
    return m.felso == 0 ? std::optional(m.also) : std::nullopt;
  }
  bool IntbeFer() const {
    return (felso == 0 && also <= std::uint64_t{INT_MAX}) ||
           (felso == ~std::uint64_t{0} && also >= std::uint64_t{0} - (std::uint64_t{1} << 31));
  }

private:
  Szeles(std::uint64_t a, std::uint64_t f) : also(a), felso(f) {}
  std::uint64_t also, felso;
};

// A printed fraction "(n/d)" read back; nothing for anything else.
inline std::optional<std::pair<std::int64_t, std::int64_t>> TortKent(const std::string &s) {
  std::int64_t n = 0, d = 0;
  char zar = 0;
  std::istringstream be(s);
  if (be.get() != '(' || !(be >> n) || be.get() != '/' || !(be >> d) || !be.get(zar) ||
      zar != ')' || be.peek() != EOF)
    return std::nullopt;
  return std::pair(n, d);
}

// What is wrong with kimenet as the outcome of p/q m ap/aq, or "" when it is right; checked by
// the definitions in Szeles, where the exact value is N/D with N and D the cross-multiplied fields.
// An operand with a zero denominator, or a zero divisor, gives "zerooszto". Otherwise a printed n/d
// must have d > 0, gcd(n, d) = 1 and n * D = d * N, which makes it the reduced value;
// "tulcsordulas" is right only when that reduced value's fields do not fit in int.
inline std::string Elteres(char m, int p, int q, int ap, int aq, const std::string &kimenet) {
  const Szeles P = p, Q = q, AP = ap, AQ = aq;
  const Szeles N = m == '+'   ? P * AQ + Q * AP
                   : m == '-' ? P * AQ - Q * AP
                   : m == '*' ? P * AP
                              : P * AQ;
  const Szeles D = m == '/' ? Q * AP : Q * AQ;
  if (q == 0 || aq == 0 || D == 0)
    return kimenet == "zerooszto" ? "" : "a division by zero gave " + kimenet;
  if (kimenet == "tulcsordulas") {
    // Every magnitude here is at most 2^63.
    const std::uint64_t g = std::gcd(*N.Nagysag(), *D.Nagysag());
    const std::uint64_t n = *N.Nagysag() / g, d = *D.Nagysag() / g;
    const bool negativ = n != 0 && N.Negativ() != D.Negativ();
    if (d > std::uint64_t{INT_MAX} || n > std::uint64_t{INT_MAX} + (negativ ? 1 : 0))
      return "";
    return "the reduced value fits, yet it overflowed";
  }
  const auto t = TortKent(kimenet);
  if (!t)
    return "not a fraction: " + kimenet;
  const auto [n, d] = *t;
  if (d <= 0 || std::gcd(n, d) != 1)
    return kimenet + " is not reduced with a positive denominator";
  if (!(Szeles(n) * D == Szeles(d) * N))
    return kimenet + " is not the exact value";
  return "";
}

// What is wrong with kimenet as osszead's outcome, or "": p*aq + q*ap over q*aq exactly as formed,
// or "tulcsordulas" when either does not fit in int.
inline std::string ElteresOsszead(int p, int q, int ap, int aq, const std::string &kimenet) {
  const Szeles N = Szeles(p) * aq + Szeles(q) * ap, D = Szeles(q) * aq;
  const bool elfer = N.IntbeFer() && D.IntbeFer();
  if (kimenet == "tulcsordulas")
    return elfer ? "the sum fits, yet it overflowed" : "";
  const auto t = TortKent(kimenet);
  if (!elfer || !t || !(Szeles(t->first) == N && Szeles(t->second) == D))
    return "not the sum as formed: " + kimenet;
  return "";
}

// p/q < ap/aq, for nonzero denominators of either sign: the difference's numerator times the
// product of the denominators is negative.
inline bool Kisebb(int p, int q, int ap, int aq) {
  return ((Szeles(p) * aq - Szeles(ap) * q) * (Szeles(q) * aq)).Negativ();
}
