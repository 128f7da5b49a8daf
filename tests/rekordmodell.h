#pragma once
// Test helpers for the customer file enumerator: a literal model of the record rules, and an
// enumerator that reads from memory with any block size.

#include "felsorolo.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Rekordok = std::vector<std::pair<std::string, int>>;

// The records of a customer file, straight from the rules: identifier up to the next ';'
// (none, or an empty one, ends the data); balance text up to the next '\n' or the end; the
// balance is strtoll of that text clamped to int.
inline Rekordok Modell(const std::string &fajl) {
  Rekordok r;
  std::size_t i = 0;
  for (;;) {
    const std::size_t pv = fajl.find(';', i);
    if (pv == std::string::npos || pv == i)
      return r;
    std::size_t sv = fajl.find('\n', pv + 1);
    const bool utolso = sv == std::string::npos;
    if (utolso)
      sv = fajl.size();
    const std::string szoveg = fajl.substr(pv + 1, sv - pv - 1);
    const long long v = std::strtoll(szoveg.c_str(), nullptr, 10);
    r.emplace_back(fajl.substr(i, pv - i),
                   static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    if (utolso)
      return r;
    i = sv + 1;
  }
}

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
