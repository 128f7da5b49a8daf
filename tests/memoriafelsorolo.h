#pragma once
// The customer file enumerator reading from memory, in blocks of any size, with any kernel.

#include "felsorolo.h"
#include "forras/olvasasmod.h"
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

// How a test reads: in blocks of the given size, with the given kernel, from a file or, where
// forras is set, from a stream buffer, read as a regular file is, a block ahead in a thread, when
// szalban.
inline Olvasasmod Mod(std::size_t meret, const Olvaso &o = {LeggyorsabbKernel()},
                      std::streambuf *forras = nullptr, bool szalban = false) {
  Olvasasmod m;
  m.blokkmeret = meret;
  m.kernel = o.kernel;
  m.elomenetHelyben = o.elomenet;
  m.forras = forras;
  m.keresheto = szalban;
  return m;
}

// The records up to the end of the data, or the first n of them.
inline Rekordok Mind(felsorolo &t, std::size_t n = ~std::size_t{0}) {
  Rekordok r;
  for (t.sx_dx_xRead(); t.sx == norm && r.size() < n; t.sx_dx_xRead())
    r.emplace_back(t.dx.az, t.dx.egyl);
  return r;
}

inline Rekordok Felsorolva(const std::string &fajl, std::size_t blokkmeret, const Olvaso &o) {
  std::stringbuf forras(fajl);
  felsorolo t(Mod(blokkmeret, o, &forras));
  return Mind(t);
}
