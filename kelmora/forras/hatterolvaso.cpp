#include "forras/hatterolvaso.h"

#include "koteg/elomenet.h"
#include "szabalyok/rekord.h"

#include <cstring>
#include <new>
#include <system_error>

void Hatterolvaso::Indit(std::istream &be, std::size_t blokk, ElomenetKeszito e) {
  x = &be;
  blokkmeret = blokk;
  keszito = e;
  // Reading ahead only saves time: without the memory or a thread the caller reads in place.
  try {
    // Each block and its tartalek, then its first pass: as the room starts aligned, so does every
    // block, the piece's size being a multiple of the alignment.
    const ElomenetRend rend(blokkmeret);
    static_assert(ElomenetRend(1).meret % rendszer::teruletIgazitas == 0 &&
                  ElomenetRend(szegmens + 1).meret % rendszer::teruletIgazitas == 0);
    terulet = rendszer::UjTerulet(darab * rend.meret, true);
    for (std::size_t i = 0; i < darab; ++i) {
      rekeszek[i].adat = terulet.get() + i * rend.meret;
      rekeszek[i].elomenet = rend.Terulet(rekeszek[i].adat);
    }
    szal = std::thread(&Hatterolvaso::Blokkonkent, this);
  } catch (const std::bad_alloc &) {
  } catch (const std::system_error &) {
  }
  if (!szal.joinable())
    terulet.reset();
}

void Hatterolvaso::Blokkonkent() {
  for (std::size_t i = 0;; i = (i + 1) % darab) {
    Rekesz &r = rekeszek[i];
    {
      std::unique_lock lakat(zar);
      if (teli == darab) {
        // The ring is full, the main thread's block included.
        olvasoVar = true;
        szabad.wait(lakat, [&] { return leall || darab - teli >= ujra; });
        olvasoVar = false;
      }
      if (leall)
        return;
    }
    const Blokk b = Beolvas(*x, r.adat, blokkmeret);
    bool ebreszt = false;
    {
      const std::lock_guard lakat(zar);
      r.hossz = b.hossz;
      r.hiba = b.hiba;
      r.elomenetKesz = false;
      ++teli;
      ebreszt = foVar;
    }
    if (ebreszt) {
      // The main thread waits for this block: it makes its first pass itself.
      olvasott.notify_one();
    } else if (!b.hiba && keszito(r.adat, b.hossz, r.elomenet)) {
      // While the block is warm in this processor's cache. Should the main thread have taken it
      // meanwhile, it has made its own, and never reads this one.
      const std::lock_guard lakat(zar);
      r.elomenetKesz = true;
    }
    if (b.hiba || b.hossz < blokkmeret)
      return;
  }
}

Hatterolvaso::Blokk Hatterolvaso::Atvesz() {
  std::unique_lock lakat(zar);
  if (atvett) {
    --teli;
    if (olvasoVar && darab - teli >= ujra) {
      lakat.unlock();
      szabad.notify_one();
      lakat.lock();
    }
  }
  // With the rekesz before given back, those read start at kiadando.
  foVar = true;
  olvasott.wait(lakat, [&] { return teli != 0; });
  foVar = false;
  Rekesz &r = rekeszek[kiadando];
  atvett = true;
  kiadando = (kiadando + 1) % darab;
  return {r.adat, r.hossz, r.hiba, r.elomenetKesz ? &r.elomenet : nullptr};
}

Hatterolvaso::Blokk Hatterolvaso::Beolvas(std::istream &be, char *p, std::size_t blokk) noexcept {
  be.read(p, static_cast<std::streamsize>(blokk));
  const auto n = static_cast<std::size_t>(be.gcount());
  p[n] = rekordVege;
  std::memset(p + n + 1, 0, tartalek - 1);
  return {p, n, be.bad()};
}

void Hatterolvaso::Leallit() {
  if (!szal.joinable())
    return;
  {
    const std::lock_guard lakat(zar);
    leall = true;
  }
  szabad.notify_one();
  szal.join();
}
