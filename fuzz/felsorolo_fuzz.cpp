// The customer file enumerator over arbitrary bytes, with every kernel, its first pass batch by
// batch or by block, against the literal model of the rules. The first byte picks a small block
// size, so that records meet block ends.
#include "memoriafelsorolo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *adat, std::size_t meret) {
  if (meret == 0)
    return 0;
  const std::size_t blokk = adat[0] % 24u + 1;
  const std::string fajl(reinterpret_cast<const char *>(adat) + 1, meret - 1);
  const Rekordok vart = Rekordmodell(fajl);
  // A block larger than the file meets no block end at all.
  for (const Olvaso &o : Olvasok())
    if (Felsorolva(fajl, blokk, o) != vart || Felsorolva(fajl, fajl.size() + 1, o) != vart)
      std::abort();
  return 0;
}
