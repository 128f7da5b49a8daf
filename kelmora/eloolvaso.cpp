/*
 * A worker thread fills a ring of buffers from a stream while the consumer takes them in order.
 * Olvas reads into a free slot without holding zar, then publishes it by raising teli under the
 * lock. Kovetkezo returns the slot handed out before, then waits for teli to be nonzero. Indit
 * must come first.
 */
#include "eloolvaso.h"

#include "koteg.h"

#include <cstring>
#include <new>
#include <system_error>

void Eloolvaso::Indit(std::istream &be, std::size_t blokk, std::size_t elo, std::size_t tartalek) {
  x = &be;
  meret = blokk;
  utana = tartalek;
  // Reading ahead only saves time: without the memory or a thread the caller reads in place.
  try {
    const std::size_t lepes = elo + meret + tartalek;
    terulet = rendszer::UjTerulet(darab * lepes, true);
    for (std::size_t i = 0; i < darab; ++i) {
      // With elo 16, blokk 4096 and tartalek 64, lepes is 4176, so slot 1's adat lies at offset
      // 4192.
      helyek[i].adat = terulet.get() + i * lepes + elo;
      std::memset(helyek[i].adat - elo, 0, elo);
    }
    szal = std::thread(&Eloolvaso::Olvas, this);
  } catch (const std::bad_alloc &) {
  } catch (const std::system_error &) {
  }
  if (!szal.joinable())
    terulet.reset();
}

void Eloolvaso::Olvas() {
  for (std::size_t i = 0;; i = (i + 1) % darab) {
    Hely &h = helyek[i];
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
    Blokk b{h.adat, 0, false};
    std::exception_ptr e;
    try {
      b = Beolvas(*x, b.adat, meret, utana);
    } catch (...) {
      e = std::current_exception();
    }
    bool ebreszt = false;
    {
      const std::lock_guard lakat(zar);
      h.hossz = b.hossz;
      h.hiba = b.hiba;
      ++teli;
      h.kivetel = e;
      ebreszt = foVar;
    }
    if (ebreszt)
      olvasott.notify_one();
    // The finished thread stays joinable, so Fut remains true until Leallit joins it.
    if (b.hiba || e || b.hossz < meret)
      return;
  }
}

Eloolvaso::Blokk Eloolvaso::Kovetkezo() {
  std::unique_lock lakat(zar);
  if (kiadott) {
    --teli;
    if (olvasoVar && darab - teli >= ujra) {
      // Unlocked first, so that the woken thread need not block at once on zar.
      lakat.unlock();
      szabad.notify_one();
      lakat.lock();
    }
  }
  // With the block before given back, those read start at kovetkezo.
  foVar = true;
  olvasott.wait(lakat, [&] { return teli != 0; });
  foVar = false;
  const Hely &h = helyek[kovetkezo];
  if (h.kivetel)
    std::rethrow_exception(h.kivetel);
  kiadott = true;
  kovetkezo = (kovetkezo + 1) % darab;
  return {h.adat, h.hossz, h.hiba};
}

Eloolvaso::Blokk Eloolvaso::Beolvas(std::istream &be, char *p, std::size_t blokk,
                                    std::size_t tartalek) {
  be.read(p, static_cast<std::streamsize>(blokk));
  const auto n = static_cast<std::size_t>(be.gcount());
  p[n] = rekordVege;
  // tartalek must be at least 1, or the unsigned subtraction wraps.
  std::memset(p + n + 1, 0, tartalek - 1);
  return {p, n, be.bad()};
}

void Eloolvaso::Leallit() {
  if (!szal.joinable())
    return;
  {
    const std::lock_guard lakat(zar);
    // Set under zar, or the thread could miss the notification between testing leall and going to
    // sleep.
    leall = true;
  }
  szabad.notify_one();
  szal.join();
}
