#pragma once
// The customer file enumerator reading from memory, in blocks of any size, with any kernel.

#include "felsorolo.h"
#include "rekordmodell.h"

#include <cstddef>
#include <sstream>
#include <string>

// Reads in blocks of the given size, with the given kernel, from a file or a stream buffer.
class probafelsorolo : public felsorolo {
public:
  explicit probafelsorolo(std::size_t meret, Kotegolvaso k = Kernelek().front().olvas) {
    blokkmeret = meret;
    kotegolvaso = k;
  }
  // The stream buffer is read as a regular file is, a block ahead in a thread, when szalban.
  void Forras(std::streambuf *b, bool szalban = false) {
    static_cast<std::istream &>(x).rdbuf(b);
    szabalyos = szalban;
  }
  // Whether Nyit chose to read the file ahead in a thread.
  bool Szalban() const { return szabalyos; }
};

// The records up to the end of the data, or the first n of them.
inline Rekordok Mind(felsorolo &t, std::size_t n = ~std::size_t{0}) {
  Rekordok r;
  for (t.sx_dx_xRead(); t.sx == norm && r.size() < n; t.sx_dx_xRead())
    r.emplace_back(t.dx.az, t.dx.egyl);
  return r;
}

inline Rekordok Felsorolva(const std::string &fajl, std::size_t blokkmeret, Kotegolvaso k) {
  std::stringbuf forras(fajl);
  probafelsorolo t(blokkmeret, k);
  t.Forras(&forras);
  return Mind(t);
}
