#include "lnko.h"

#include <cstdint>
#include <numeric>

std::uint64_t lnkoAbs(std::uint64_t a, std::uint64_t b) { return std::gcd(a, b); }

int lnko(int a, int b) {
  if (a == 0)
    return b;
  if (b == 0)
    return a;
  // At most 2^31, and 2^31 only when b is INT_MIN, where the negated value fits.
  const auto g = static_cast<std::int64_t>(lnkoAbs(abszolut(a), abszolut(b)));
  return static_cast<int>(b < 0 ? -g : g);
}
