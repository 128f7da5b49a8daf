#include "felsorolo.h"

#include "forras/hatterolvaso.h"
#include "konzol.h"
#include "rendszer.h"
#include "szabalyok/egyenleg.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <new>

namespace {

[[noreturn]] void HibasFajl() { konzol::Kilep("Hibas fajl"); }

// The first azonositoVege in [p, e), or e. Eight bytes are tested at once for a zero byte in the
// word xor eight separators, which finds the word that holds it.
const char *Pontosvesszo(const char *p, const char *e) {
  constexpr std::uint64_t egyesek = 0x0101010101010101u;
  for (; e - p >= 8; p += 8) {
    const std::uint64_t v = KisVeguSzo(p) ^ (egyesek * azonositoVege);
    if (((v - egyesek) & ~v & (egyesek << 7)) != 0)
      break;
  }
  while (p != e && *p != azonositoVege)
    ++p;
  return p;
}

// The first rekordVege at or after p; the sentinel at the end of the block stops the scan.
const char *Sorvege(const char *p) {
  while (*p != rekordVege)
    ++p;
  return p;
}

// Where memory is short, blocks are halved down to this size.
constexpr std::size_t legkisebbBlokk = 4096;

// Room for a block of blokkmeret bytes and its tartalek, and with elomenet for its first pass. In
// small pages: a small file touches only the first. Where memory is short, smaller blocks do as
// well, only more slowly: blokkmeret is halved until the room can be had.
rendszer::Terulet Puffer(std::size_t &blokkmeret, bool elomenet) {
  for (;;) {
    try {
      return rendszer::UjTerulet(elomenet ? ElomenettelMeret(blokkmeret) : blokkmeret + tartalek,
                                 false);
    } catch (const std::bad_alloc &) {
      if (blokkmeret <= legkisebbBlokk)
        throw;
      blokkmeret /= 2;
    }
  }
}

} // namespace

struct felsorolo::Allapot {
  rendszer::Terulet puffer;    // a block read in place, then its tartalek, then its first pass
  const char *blokk = nullptr; // the block's first byte
  const char *eleje = nullptr; // next byte of the block that no reader has taken
  const char *vege = nullptr;  // end of the block's valid bytes
  const Elomenet *elomenet = nullptr; // the block's first pass, if made
  Elomenet helyben{};                 // the first pass of a block read in place
  bool elfogyott = false;             // x has reported the end of its data
  bool adatvege = false;              // the batch reader has met an empty identifier
  bool kezdve = false;                // the first block has been read
  // A batch's balance texts, and the batch reader's room for the places of its separators.
  std::array<Szakasz, kotegRekordok> szovegek;
  std::array<std::uint32_t, kotegHelyek> helyek;
  std::string atnyulo; // an identifier that crosses a block end
  Hatterolvaso hatter;

  // The next block of be, of meret bytes, read into puffer; be can be sought in when keresheto.
  // The thread, if started, makes the first pass of the blocks it reads with elsomenet; with
  // elore, this makes the first pass of the block it reads itself.
  Hatterolvaso::Blokk HelybenOlvas(std::istream &be, std::size_t &meret, bool keresheto,
                                   Elsomenet elsomenet, bool elore);
};

void felsorolo::AllapotTorlo::operator()(Allapot *a) const { delete a; }

// The name is taken by value, as the enumerator's interface has always done. An enumerator opened
// again, closed or not, reads the new file from its start: nothing of the one before is kept.
void felsorolo::Nyit(std::string fname) { // NOLINT(performance-unnecessary-value-param)
  Zar();
  allapot.reset();
  kovetkezo = kotegdb = 0;
  // A name with a NUL byte names no file; the C string of it would name another.
  if (fname.find('\0') != std::string::npos)
    HibasFajl();
  // Unbuffered: the blocks are read whole into the reader's own buffers. An open that fails for
  // want of memory (the system's or the library's, errno ENOMEM) is no fault of the file.
  x.rdbuf()->pubsetbuf(nullptr, 0);
  errno = 0;
  x.open(fname);
  if (x.fail()) {
    // Where memory is that short, an exception cannot be had either.
    if (errno == ENOMEM)
      konzol::Kilep(konzol::memoriaHiba);
    HibasFajl();
  }
  // Read ahead only what can be sought in, as a regular file: never a pipe or a terminal, whose
  // reads wait for a writer. Asked of the file opened, as its name may by now name another.
  szabalyos = x.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in) !=
              std::streampos(std::streamoff(-1));
}

void felsorolo::Zar() {
  if (allapot)
    allapot->hatter.Leallit();
  x.close();
}

// The batch is empty: reads the next one, or the next record by the general rules.
void felsorolo::KovetkezoKoteg() {
  if (!allapot)
    allapot.reset(new Allapot);
  Allapot &a = *allapot;
  if (a.adatvege || (a.eleje == a.vege && !Tolt())) {
    sx = abnorm;
    return;
  }
  Koteg koteg{azonositok.data(), a.szovegek.data(), egyenlegek.data(), a.helyek.data()};
  if (a.elomenet != nullptr) {
    // A segment that ends at a word of the first pass, but for the block's.
    const auto eleje = static_cast<std::uint32_t>(a.eleje - a.blokk);
    const auto vege = std::min(static_cast<std::uint32_t>(a.vege - a.blokk),
                               static_cast<std::uint32_t>(eleje + szegmens) / 64 * 64);
    kernel.elomenetbol(a.blokk, eleje, vege, *a.elomenet, koteg);
    kotegalap = a.blokk;
  } else {
    kernel.olvas(a.eleje, std::min(static_cast<std::size_t>(a.vege - a.eleje), szegmens), koteg);
    kotegalap = a.eleje;
  }
  a.eleje = kotegalap + koteg.olvasva;
  assert(a.eleje <= a.vege);
  a.adatvege = koteg.adatvege;
  kovetkezo = 0;
  kotegdb = koteg.db;
  if (kovetkezo != kotegdb) {
    Kiad(kovetkezo++);
    return;
  }
  if (a.adatvege) {
    sx = abnorm;
    return;
  }
  // The record at eleje does not end in the segment: it is longer, or it crosses the block end.
  if (!AzonositoOlvas()) {
    sx = abnorm;
    return;
  }
  sx = norm;
  EgyenlegOlvas();
}

// Refills the buffer; false once the data has ended. A read error ends the process, its thread
// stopped first.
bool felsorolo::Tolt() {
  Allapot &a = *allapot;
  if (a.elfogyott)
    return false;
  const Hatterolvaso::Blokk b =
      a.hatter.Fut() ? a.hatter.Atvesz()
                     : a.HelybenOlvas(x, blokkmeret, szabalyos, kernel.elsomenet, elomenetHelyben);
  if (b.hiba) {
    a.hatter.Leallit();
    HibasFajl();
  }
  a.blokk = a.eleje = b.adat;
  a.elomenet = b.elomenet;
  a.vege = b.adat + b.hossz;
  assert(*a.vege == rekordVege);
  a.elfogyott = b.hossz < blokkmeret;
  return b.hossz > 0;
}

// Reads the next block into the enumerator's own buffer. The first block is always read so: a file
// that fills it is read ahead from the second block on, as a thread pays off from blocks of a
// segment on; a smaller one needs no thread, nor does a process on one processor, where the two
// would only take turns.
Hatterolvaso::Blokk felsorolo::Allapot::HelybenOlvas(std::istream &be, std::size_t &meret,
                                                     bool keresheto, Elsomenet elsomenet,
                                                     bool elore) {
  if (!puffer) {
    puffer = Puffer(meret, elore);
    if (elore)
      helyben = ElomenetTerulet(puffer.get() + ElomenetHelye(meret), meret);
  }
  Hatterolvaso::Blokk b = Hatterolvaso::Beolvas(be, puffer.get(), meret);
  if (elore && !b.hiba && elsomenet(b.adat, b.hossz, helyben))
    b.elomenet = &helyben;
  if (!kezdve) {
    kezdve = true;
    if (keresheto && meret >= szegmens && b.hossz == meret && !b.hiba && rendszer::TobbProcesszor())
      hatter.Indit(be, meret, elsomenet);
  }
  return b;
}

// Reads the next identifier into dx.az; false when there is none (empty, or no ';' before the
// end of the data), and then dx is left alone.
bool felsorolo::AzonositoOlvas() {
  Allapot &a = *allapot;
  if (a.eleje == a.vege && !Tolt())
    return false;
  const char *pv = Pontosvesszo(a.eleje, a.vege);
  if (pv != a.vege) {
    if (pv == a.eleje)
      return false;
    Beir(dx.az, a.eleje, static_cast<std::size_t>(pv - a.eleje));
    a.eleje = pv + 1;
    return true;
  }
  // It crosses a block end: collect it in atnyulo, which is then not empty.
  a.atnyulo.assign(a.eleje, a.vege);
  for (;;) {
    if (!Tolt())
      return false;
    pv = Pontosvesszo(a.eleje, a.vege);
    a.atnyulo.append(a.eleje, pv);
    if (pv != a.vege) {
      a.eleje = pv + 1;
      // Copied, not swapped: dx.az keeps its room past what a string holds in itself, which the
      // caller may take by a swap of pointers.
      dx.az = a.atnyulo;
      return true;
    }
    a.eleje = a.vege;
  }
}

// Reads the balance text up to '\n' or the end of the data into dx.egyl.
void felsorolo::EgyenlegOlvas() {
  Allapot &a = *allapot;
  Egyenlegszamolo szamolo;
  for (;;) {
    if (a.eleje == a.vege && !Tolt())
      break;
    a.eleje = szamolo.Etet(a.eleje, a.vege);
    const char *sorvege = Sorvege(a.eleje);
    if (sorvege != a.vege) {
      a.eleje = sorvege + 1;
      break;
    }
    a.eleje = a.vege;
  }
  dx.egyl = szamolo.Vegeredmeny();
}
