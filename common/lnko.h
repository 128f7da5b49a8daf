#pragma once

#include <cstdint>

// Greatest common divisors. The fraction arithmetic reduces with lnkoAbs: its unreduced sums and
// products need 64 bits (a cross-product sum reaches 2^63), so it works on magnitudes. lnko is the
// int form of the same divisor, for callers that hold two ints.

// Greatest common divisor of two magnitudes; lnkoAbs(0, b) is b.
std::uint64_t lnkoAbs(std::uint64_t a, std::uint64_t b);

// Greatest common divisor of |a| and |b|, carrying the sign of b, so that dividing p and q by
// lnko(p, q) leaves q positive. lnko(0, b) is b, lnko(a, 0) is a, lnko(0, 0) is 0. The result
// is representable for every pair, INT_MIN included.
int lnko(int a, int b);

// |a| without overflow, INT_MIN included.
inline std::uint64_t abszolut(int a) {
  return a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}
