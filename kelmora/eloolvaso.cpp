#include "eloolvaso.h"

#include "koteg.h"

#include <system_error>

void Eloolvaso::Indit(std::istream &be, std::size_t blokk, std::size_t elo, std::size_t tartalek) {
  x = &be;
  meret = blokk;
  elotag = elo;
  // Allocated here, so that running out of memory shows in the main thread.
  for (Hely &h : helyek)
    h.puffer.resize(elotag + meret + tartalek);
  try {
    szal = std::thread(&Eloolvaso::Olvas, this);
  } catch (const std::system_error &) {
    // The caller reads the stream itself.
  }
}

void Eloolvaso::Olvas() {
  for (std::size_t i = 0;; i = (i + 1) % darab) {
    Hely &h = helyek[i];
    {
      std::unique_lock lakat(zar);
      valtozott.wait(lakat, [&] { return leall || !h.tele; });
      if (leall)
        return;
    }
    std::size_t n = 0;
    bool hiba = false;
    std::exception_ptr e;
    try {
      char *const blokk = h.puffer.data() + elotag;
      x->read(blokk, static_cast<std::streamsize>(meret));
      hiba = x->bad();
      n = static_cast<std::size_t>(x->gcount());
      blokk[n] = rekordVege;
    } catch (...) {
      e = std::current_exception();
    }
    {
      const std::lock_guard lakat(zar);
      h.hossz = n;
      h.hiba = hiba;
      h.tele = true;
      h.kivetel = e;
    }
    valtozott.notify_all();
    if (hiba || e || n < meret)
      return;
  }
}

Eloolvaso::Blokk Eloolvaso::Kovetkezo() {
  std::unique_lock lakat(zar);
  if (kiadott) {
    helyek[(kovetkezo + darab - 1) % darab].tele = false;
    valtozott.notify_all();
  }
  Hely &h = helyek[kovetkezo];
  valtozott.wait(lakat, [&] { return h.tele; });
  if (h.kivetel)
    std::rethrow_exception(h.kivetel);
  kiadott = true;
  kovetkezo = (kovetkezo + 1) % darab;
  return {h.puffer.data() + elotag, h.hossz, h.hiba};
}

void Eloolvaso::Leallit() {
  if (!szal.joinable())
    return;
  {
    const std::lock_guard lakat(zar);
    leall = true;
  }
  valtozott.notify_all();
  szal.join();
}
