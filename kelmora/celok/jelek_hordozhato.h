#pragma once
// The portable kernel: eight bytes at a time in a plain word; records paired and balances parsed
// one at a time.

#define KELMORA_CEL hordozhato
#include "celok/cel_eleje.h"

namespace hordozhato {

struct Jelek {
  using Parositas = Egyesevel;
  using Elemzes = Egyesevel;

  // Bit 7 of a byte of the result is set when that byte of w is b, and every other bit is 0. Exact
  // for each byte: the sum of two 7-bit halves cannot carry into the next byte.
  static std::uint64_t Egyezik(std::uint64_t w, char b) {
    constexpr std::uint64_t also7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t v = w ^ (0x0101010101010101u * static_cast<unsigned char>(b));
    return ~(((v & also7) + also7) | v) & ~also7;
  }

  // Bit 7 of byte j moves to bit 56 + j; no other product reaches bits 56 to 63.
  static std::uint64_t Bitek(std::uint64_t t) { return (t * 0x0002040810204081u) >> 56; }

  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t mp = 0;
      std::uint64_t ms = 0;
      for (std::size_t k = 0; k < 8; ++k) {
        const std::uint64_t w = KisVeguSzo(p + 8 * k);
        mp |= Bitek(Egyezik(w, azonositoVege)) << (8 * k);
        ms |= Bitek(Egyezik(w, rekordVege)) << (8 * k);
      }
      pv[i] = mp;
      sv[i] = ms;
    }
  }
};
static_assert(Kotegkernel<Jelek>);

} // namespace hordozhato

#include "celok/cel_vege.h"
