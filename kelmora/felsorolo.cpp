#include "felsorolo.h"

#include "egyenleg.h"
#include "konzol.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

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

} // namespace

// The name is taken by value, as the enumerator's interface has always done.
// A name with a NUL byte names no file; the C string of it would name another.
void felsorolo::Nyit(std::string fname) { // NOLINT(performance-unnecessary-value-param)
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
  std::error_code hiba;
  szabalyos = std::filesystem::is_regular_file(fname, hiba);
}

void felsorolo::Zar() {
  elore.Leallit();
  x.close();
}

// The batch is empty: reads the next one, or the next record by the general rules.
void felsorolo::KovetkezoKoteg() {
  if (adatvege || (eleje == vege && !Tolt())) {
    sx = abnorm;
    return;
  }
  Koteg koteg{azonositok.data(), szovegek.data(), egyenlegek.data(), helyek.data()};
  kotegolvaso(eleje, std::min(static_cast<std::size_t>(vege - eleje), szegmens), koteg);
  kotegalap = eleje;
  eleje += koteg.olvasva;
  adatvege = koteg.adatvege;
  kovetkezo = 0;
  kotegdb = koteg.db;
  if (kovetkezo != kotegdb) {
    Kiad(kovetkezo++);
    return;
  }
  if (adatvege) {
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

// Refills the buffer; false once the data has ended. A read error is not an end of data.
bool felsorolo::Tolt() {
  if (elfogyott)
    return false;
  Eloolvaso::Blokk b{};
  if (elore.Fut()) {
    b = elore.Kovetkezo();
  } else {
    if (!puffer) {
      // In small pages: a small file touches only the first. Where memory is short, smaller
      // blocks do as well, only more slowly.
      for (;;) {
        try {
          puffer = rendszer::UjTerulet(elotag + blokkmeret + tartalek, false);
          break;
        } catch (const std::bad_alloc &) {
          if (blokkmeret <= legkisebbBlokk)
            throw;
          blokkmeret /= 2;
        }
      }
      std::memset(puffer.get(), 0, elotag);
    }
    b = Eloolvaso::Beolvas(x, puffer.get() + elotag, blokkmeret, tartalek);
    // The first block is read in place. A file that fills it is read ahead from the second block
    // on, as a thread pays off from blocks of a segment on; a smaller one needs no thread.
    if (!kezdve) {
      kezdve = true;
      if (szabalyos && blokkmeret >= szegmens && b.hossz == blokkmeret && !b.hiba)
        elore.Indit(x, blokkmeret, elotag, tartalek);
    }
  }
  if (b.hiba)
    HibasFajl();
  const std::size_t n = b.hossz;
  eleje = b.adat;
  vege = eleje + n;
  if (n < blokkmeret)
    elfogyott = true;
  return n > 0;
}

// Reads the next identifier into dx.az; false when there is none (empty, or no ';' before the
// end of the data), and then dx is left alone.
bool felsorolo::AzonositoOlvas() {
  if (eleje == vege && !Tolt())
    return false;
  const char *pv = Pontosvesszo(eleje, vege);
  if (pv != vege) {
    if (pv == eleje)
      return false;
    Beir(dx.az, eleje, static_cast<std::size_t>(pv - eleje));
    eleje = pv + 1;
    return true;
  }
  // It crosses a block end: collect it in atnyulo, which is then not empty.
  atnyulo.assign(eleje, vege);
  for (;;) {
    if (!Tolt())
      return false;
    pv = Pontosvesszo(eleje, vege);
    atnyulo.append(eleje, pv);
    if (pv != vege) {
      eleje = pv + 1;
      // Copied, not swapped: dx.az keeps its room past what a string holds in itself, which the
      // caller may take by a swap of pointers.
      dx.az = atnyulo;
      return true;
    }
    eleje = vege;
  }
}

// Reads the balance text up to '\n' or the end of the data into dx.egyl.
void felsorolo::EgyenlegOlvas() {
  Egyenlegszamolo szamolo;
  for (;;) {
    if (eleje == vege && !Tolt())
      break;
    eleje = szamolo.Etet(eleje, vege);
    const char *sorvege = Sorvege(eleje);
    if (sorvege != vege) {
      eleje = sorvege + 1;
      break;
    }
    eleje = vege;
  }
  dx.egyl = szamolo.Vegeredmeny();
}
