#pragma once
// The portable kernel: eight bytes at a time in a plain word.

#include "koteg.h"
#include "kotegolvaso.h"
#include "szo.h"

#include <cstddef>
#include <cstdint>

struct Hordozhato : kotegolvaso::Egyesevel {
  // Bit 7 of a byte of the result is set when that byte of w is b, and every other bit is 0. Exact
  // for each byte: the sum of two 7-bit halves cannot carry into the next byte.
  static std::uint64_t Egyezik(std::uint64_t w, char b) {
    constexpr std::uint64_t also7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t v = w ^ (0x0101010101010101u * static_cast<unsigned char>(b));
    return ~(((v & also7) + also7) | v) & ~also7;
  }

  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *maszk) {
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t m = 0;
      for (std::size_t k = 0; k < 8; ++k) {
        const std::uint64_t w = KisVeguSzo(p + 8 * k);
        const std::uint64_t t = Egyezik(w, azonositoVege) | Egyezik(w, rekordVege);
        // Bit 7 of byte j moves to bit 56 + j; no other product reaches bits 56 to 63.
        m |= ((t * 0x0002040810204081u) >> 56) << (8 * k);
      }
      maszk[i] = m;
    }
  }
};
