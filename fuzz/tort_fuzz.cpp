// The arithmetic of both fraction types over arbitrary ints, checked by the defining identities.
#include "tortproba.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *adat, std::size_t meret) {
  std::int32_t v[4];
  if (meret < sizeof v + 1)
    return 0;
  std::memcpy(v, adat, sizeof v);
  const int p = v[0], q = v[1], ap = v[2], aq = v[3];
  const char m = "+-*/"[adat[sizeof v] % 4];
  const std::string rac = Muvelet<Rac>(m, p, q, ap, aq);
  if (!Elteres(m, p, q, ap, aq, rac).empty())
    std::abort();
  if (!ElteresOsszead(p, q, ap, aq,
                      Kimenetel<Rac>([&] { return osszead(Tort<Rac>(p, q), Tort<Rac>(ap, aq)); }))
           .empty())
    std::abort();
  // Racionalis refuses a zero denominator when it is built.
  if (q == 0 || aq == 0)
    return 0;
  // Both types give one result.
  if (Muvelet<Racionalis>(m, p, q, ap, aq) != rac)
    std::abort();
  const Racionalis a = Tort<Racionalis>(p, q), b = Tort<Racionalis>(ap, aq);
  if ((a < b) != Kisebb(p, q, ap, aq) || (a > b) != Kisebb(ap, aq, p, q))
    std::abort();
  return 0;
}
