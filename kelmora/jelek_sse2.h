#pragma once
// The SSE2 kernel: 16 bytes at a time; every x86-64 machine has it.

#include "koteg.h"
#include "kotegolvaso.h"

#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

struct Sse2 : kotegolvaso::Egyesevel {
  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
    const __m128i pvb = _mm_set1_epi8(azonositoVege), svb = _mm_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t mp = 0;
      std::uint64_t ms = 0;
      for (unsigned k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
        // Bit j of the movemask is the top bit of byte j.
        mp |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, pvb)))}
              << k;
        ms |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, svb)))}
              << k;
      }
      pv[i] = mp;
      sv[i] = ms;
    }
  }

  static __m128i Betolt(const void *q) { return _mm_loadu_si128(static_cast<const __m128i *>(q)); }

  // Writes the four stretches with starts e and lengths h to ki.
  static void Szakaszok(Szakasz *ki, __m128i e, __m128i h) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki), _mm_unpacklo_epi32(e, h));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki + 2), _mm_unpackhi_epi32(e, h));
  }

  // The lanes of the pairing (parositas.h): four places.
  using V = __m128i;
  static constexpr std::size_t egyszerre = 4;
  static V Egy(std::uint32_t x) { return _mm_set1_epi32(static_cast<int>(x)); }
  static V Osszeg(V a, V b) { return _mm_add_epi32(a, b); }
  static V Kulonbseg(V a, V b) { return _mm_sub_epi32(a, b); }
  static V Nagyobb(V a, V b) { return _mm_cmpgt_epi32(a, b); }
  static V Es(V a, V b) { return _mm_and_si128(a, b); }
  static bool Mind(V m) { return _mm_movemask_epi8(m) == 0xFFFF; }

  static std::size_t Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                             std::size_t n, Szakasz *az, Szakasz *sz);
};

// Compiled for the baseline, which has SSE2.
#define KELMORA_SAVOK_CEL
#define KELMORA_SAVOK_NEVTER sse2savok
#include "parositas.h"
#undef KELMORA_SAVOK_NEVTER
#undef KELMORA_SAVOK_CEL

inline std::size_t Sse2::Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                                 std::size_t n, Szakasz *az, Szakasz *sz) {
  return sse2savok::Parosit<Sse2>(pvHelyek, svHelyek, n, az, sz);
}
