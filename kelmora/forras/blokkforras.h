#pragma once
// The block source: a stream's bytes block by block, each with its tartalek after it. The first
// block is read in place. A file that fills it, and can be sought in, is read from the second
// block on by the read-ahead thread, given two processors to run it on.

#include "forras/hatterolvaso.h"
#include "koteg/elomenet.h"
#include "rendszer.h"

#include <cstddef>
#include <istream>

class Blokkforras {
public:
  // Blocks of blokkmeret bytes, fewer where memory is short. The thread makes each block's first
  // pass with e; with helybenIs, so does a block read in place.
  Blokkforras(std::size_t meret, ElomenetKeszito e, bool helybenIs)
      : blokkmeret(meret), keszito(e), elore(helybenIs) {}
  Blokkforras(const Blokkforras &) = delete;
  Blokkforras &operator=(const Blokkforras &) = delete;

  // The next block of be, which keresheto tells can be sought in: below the block size at the end
  // of the data; hiba where the read failed, after which it must not be called.
  Hatterolvaso::Blokk Kovetkezo(std::istream &be, bool keresheto);

  std::size_t Meret() const { return blokkmeret; }
  bool Szalban() const { return hatter.Fut(); }
  // Stops the thread, if it runs, and waits for it.
  void Leallit() { hatter.Leallit(); }

private:
  std::size_t blokkmeret;
  ElomenetKeszito keszito;
  bool elore;
  rendszer::Terulet puffer; // a block read in place, its tartalek, then with elore its first pass
  Elomenet helyben{};       // that first pass
  bool kezdve = false;      // the first block has been read
  Hatterolvaso hatter;
};
