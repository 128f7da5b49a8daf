#pragma once
// Test helpers for the fraction types: the two types seen through one interface, and an exact
// reference for their arithmetic.

#include "Rac.h"
#include "Racionalis.h"

#include <climits>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>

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

// Exact reference, written independently of the code under test: signed 64-bit cross-products,
// sums as sign and magnitude, reduction by std::gcd.
struct Pontos {
  bool negativ;
  std::uint64_t abs;
};

inline Pontos Pontosan(std::int64_t v) {
  return {v < 0, v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v)};
}

inline Pontos Osszeadva(Pontos a, Pontos b) {
  if (a.negativ == b.negativ)
    return {a.negativ, a.abs + b.abs};
  return a.abs >= b.abs ? Pontos{a.negativ, a.abs - b.abs} : Pontos{b.negativ, b.abs - a.abs};
}

inline std::string Vart(char m, std::int64_t p, std::int64_t q, std::int64_t ap, std::int64_t aq) {
  Pontos n{}, d{};
  switch (m) {
  case '+':
    n = Osszeadva(Pontosan(p * aq), Pontosan(q * ap));
    d = Pontosan(q * aq);
    break;
  case '-':
    n = Osszeadva(Pontosan(p * aq), Pontos{!Pontosan(q * ap).negativ, Pontosan(q * ap).abs});
    d = Pontosan(q * aq);
    break;
  case '*':
    n = Pontosan(p * ap);
    d = Pontosan(q * aq);
    break;
  default:
    n = Pontosan(p * aq);
    d = Pontosan(q * ap);
  }
  // An operand with a zero denominator has no value.
  if (q == 0 || aq == 0 || d.abs == 0)
    return "zerooszto";
  const std::uint64_t g = std::gcd(n.abs, d.abs);
  const std::uint64_t na = n.abs / g, da = d.abs / g;
  const bool negativ = na != 0 && n.negativ != d.negativ;
  if (da > std::uint64_t(INT_MAX) || na > std::uint64_t(INT_MAX) + (negativ ? 1 : 0))
    return "tulcsordulas";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "text" + std::string in C++20.
  std::string s(negativ ? "(-" : "(");
  s += std::to_string(na);
  s += '/';
  s += std::to_string(da);
  s += ')';
  return s;
}

// Int text of a sign and magnitude, or "" when it leaves the int range.
inline std::string IntKent(Pontos v) {
  if (v.abs > std::uint64_t(INT_MAX) + (v.negativ ? 1 : 0))
    return "";
  std::string s(v.negativ && v.abs != 0 ? "-" : "");
  s += std::to_string(v.abs);
  return s;
}

// osszead: the cross-multiplied sum, not reduced.
inline std::string VartOsszead(std::int64_t p, std::int64_t q, std::int64_t ap, std::int64_t aq) {
  const std::string n = IntKent(Osszeadva(Pontosan(p * aq), Pontosan(q * ap)));
  const std::string d = IntKent(Pontosan(q * aq));
  return n.empty() || d.empty() ? "tulcsordulas" : "(" + n + "/" + d + ")";
}

// p/q < ap/aq, for nonzero denominators of either sign.
inline bool Kisebb(std::int64_t p, std::int64_t q, std::int64_t ap, std::int64_t aq) {
  if (q < 0)
    p = -p, q = -q;
  if (aq < 0)
    ap = -ap, aq = -aq;
  return p * aq < ap * q; // each product is at most 2^62 in magnitude
}
