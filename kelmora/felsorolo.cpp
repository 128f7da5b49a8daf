#include "felsorolo.h"

#include "forras/blokkforras.h"
#include "forras/olvasasmod.h"
#include "konzol.h"
#include "szabalyok/altalanos.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdint>

namespace {
[[noreturn]] void HibasFajl() { konzol::Kilep("Hibas fajl"); }
} // namespace

struct felsorolo::Allapot {
  Allapot(const Olvasasmod &m, std::istream &x)
      : mod(m), be(x), forras(m.blokkmeret, m.kernel.elomenetKeszit, m.elomenetHelyben),
        keresheto(m.keresheto) {}

  // Refills the block's bytes; false once the data has ended. A read error ends the process, the
  // thread stopped first.
  bool Tolt();

  const Olvasasmod mod;
  std::istream &be;
  Blokkforras forras;
  bool keresheto;                     // be can be sought in
  const char *blokk = nullptr;        // the block's first byte
  const char *eleje = nullptr;        // its next byte that no reader has taken
  const char *vege = nullptr;         // the end of its valid bytes
  const Elomenet *elomenet = nullptr; // its first pass, if made
  bool elfogyott = false;             // be has reported the end of its data
  std::string atnyulo;                // an identifier that crosses a block end
};

felsorolo::felsorolo() : felsorolo(Olvasasmod{}) {}

felsorolo::felsorolo(const Olvasasmod &mod) : allapot(std::make_unique<Allapot>(mod, x)) {
  if (mod.forras != nullptr)
    static_cast<std::istream &>(x).rdbuf(mod.forras);
}

felsorolo::~felsorolo() { allapot->forras.Leallit(); }

// The name is taken by value, as the enumerator's interface has always done. An enumerator opened
// again, closed or not, reads the new file from its start: nothing of the one before is kept.
void felsorolo::Nyit(std::string fname) { // NOLINT(performance-unnecessary-value-param)
  Zar();
  // Made before the old state goes, so that the enumerator always has one, even where memory runs
  // out here: its destructor and Zar reach the block source through it.
  allapot = std::make_unique<Allapot>(allapot->mod, x);
  kovetkezo = koteg.db = 0;
  koteg.adatvege = false;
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
  allapot->keresheto = x.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in) !=
                       std::streampos(std::streamoff(-1));
}

void felsorolo::Zar() {
  allapot->forras.Leallit();
  x.close();
}

// The batch is empty: reads the next one, or the next record by the general rules.
void felsorolo::KovetkezoKoteg() {
  Allapot &a = *allapot;
  if (koteg.adatvege || (a.eleje == a.vege && !a.Tolt())) {
    sx = abnorm;
    return;
  }
  const Kernel &kernel = a.mod.kernel;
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
  kovetkezo = 0;
  if (kovetkezo != koteg.db) {
    Kiad(kovetkezo++);
    return;
  }
  if (koteg.adatvege) {
    sx = abnorm;
    return;
  }
  // The record at eleje does not end in the segment: it is longer, or it crosses the block end.
  const std::optional<altalanos::Azonosito> az = altalanos::AzonositoOlvas(a, a.atnyulo);
  if (!az) {
    sx = abnorm;
    return;
  }
  // One gathered in atnyulo is copied, not swapped: dx.az keeps its room past what a string holds
  // in itself, which the caller may take by a swap of pointers.
  if (az->blokkban)
    Beir(dx.az, az->p, az->n);
  else
    dx.az.assign(az->p, az->n);
  sx = norm;
  dx.egyl = altalanos::EgyenlegOlvas(a);
}

bool felsorolo::Allapot::Tolt() {
  if (elfogyott)
    return false;
  const bool kezdet = blokk == nullptr;
  const Hatterolvaso::Blokk b = forras.Kovetkezo(be, keresheto);
  if (b.hiba) {
    forras.Leallit();
    HibasFajl();
  }
  if (kezdet && mod.szalban != nullptr)
    *mod.szalban = forras.Szalban();
  blokk = eleje = b.adat;
  elomenet = b.elomenet;
  vege = b.adat + b.hossz;
  assert(*vege == rekordVege);
  elfogyott = b.hossz < forras.Meret();
  return b.hossz > 0;
}
