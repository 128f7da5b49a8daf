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
};
