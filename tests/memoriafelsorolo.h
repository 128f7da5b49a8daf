#pragma once
// The customer file enumerator reading from memory, in blocks of any size.

#include "felsorolo.h"
#include "rekordmodell.h"

#include <cstddef>
#include <sstream>
#include <string>

// Reads from a string instead of a file, in blocks of the given size.
class probafelsorolo : public felsorolo {
public:
  explicit probafelsorolo(std::size_t meret) { blokkmeret = meret; }
  void Forras(std::streambuf *b) { static_cast<std::istream &>(x).rdbuf(b); }
};

inline Rekordok Mind(felsorolo &t) {
  Rekordok r;
  for (t.sx_dx_xRead(); t.sx == norm; t.sx_dx_xRead())
    r.emplace_back(t.dx.az, t.dx.egyl);
  return r;
}

inline Rekordok Felsorolva(const std::string &fajl, std::size_t blokkmeret) {
  std::stringbuf forras(fajl);
  probafelsorolo t(blokkmeret);
  t.Forras(&forras);
  return Mind(t);
}
