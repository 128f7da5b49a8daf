#pragma once
// The customer file enumerator reading from memory, in blocks of any size, with any kernel.

#include "felsorolo.h"
#include "rekordmodell.h"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// A kernel, and where the batch reader's first pass is made: batch by batch, or for each block at
// once as the read-ahead thread makes it.
struct Olvaso {
  Kernel kernel;
  bool elomenet = false;
};

inline std::ostream &operator<<(std::ostream &os, const Olvaso &o) {
  return os << o.kernel.nev << (o.elomenet ? ", first pass by block" : "");
}

// Every kernel this machine runs, both ways.
inline std::vector<Olvaso> Olvasok() {
  std::vector<Olvaso> o;
  for (const Kernel &k : Kernelek())
    for (const bool elomenet : {false, true})
      o.push_back({k, elomenet});
  return o;
}

// Reads in blocks of the given size, with the given kernel, from a file or a stream buffer.
class probafelsorolo : public felsorolo {
public:
  explicit probafelsorolo(std::size_t meret, const Olvaso &o = {Kernelek().front()}) {
    blokkmeret = meret;
    kernel = o.kernel;
    elomenetHelyben = o.elomenet;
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

inline Rekordok Felsorolva(const std::string &fajl, std::size_t blokkmeret, const Olvaso &o) {
  std::stringbuf forras(fajl);
  probafelsorolo t(blokkmeret, o);
  t.Forras(&forras);
  return Mind(t);
}
