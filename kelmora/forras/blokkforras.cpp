#include "forras/blokkforras.h"

#include <new>

namespace {

// Where memory is short, blocks are halved down to this size.
constexpr std::size_t legkisebbBlokk = 4096;

// Room for a block of blokkmeret bytes and its tartalek, and with elomenet for its first pass. In
// small pages: a small file touches only the first. Where memory is short, smaller blocks do as
// well, only more slowly: blokkmeret is halved until the room can be had.
rendszer::Terulet Puffer(std::size_t &blokkmeret, bool elomenet) {
  for (;;) {
    try {
      return rendszer::UjTerulet(elomenet ? ElomenetRend(blokkmeret).meret : blokkmeret + tartalek,
                                 false);
    } catch (const std::bad_alloc &) {
      if (blokkmeret <= legkisebbBlokk)
        throw;
      blokkmeret /= 2;
    }
  }
}

} // namespace

// The first block is always read in place: a file that fills it is read ahead from the second
// block on, as a thread pays off from blocks of a segment on; a smaller one needs no thread, nor
// does a process on one processor, where the two would only take turns.
Hatterolvaso::Blokk Blokkforras::Kovetkezo(std::istream &be, bool keresheto) {
  if (hatter.Fut())
    return hatter.Atvesz();
  if (!puffer) {
    puffer = Puffer(blokkmeret, elore);
    if (elore)
      helyben = ElomenetRend(blokkmeret).Terulet(puffer.get());
  }
  Hatterolvaso::Blokk b = Hatterolvaso::Beolvas(be, puffer.get(), blokkmeret);
  if (elore && !b.hiba && keszito(b.adat, b.hossz, helyben))
    b.elomenet = &helyben;
  if (!kezdve) {
    kezdve = true;
    if (keresheto && blokkmeret >= szegmens && b.hossz == blokkmeret && !b.hiba &&
        rendszer::TobbProcesszor())
      hatter.Indit(be, blokkmeret, keszito);
  }
  return b;
}
