#pragma once
// The SSE2 kernel: 16 bytes at a time; every x86-64 machine has it.

#include "koteg.h"
#include "kotegolvaso.h"

#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

struct Sse2 : kotegolvaso::Egyesevel {
  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *maszk) {
    const __m128i pv = _mm_set1_epi8(azonositoVege), sv = _mm_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t m = 0;
      for (unsigned k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
        const __m128i jel = _mm_or_si128(_mm_cmpeq_epi8(v, pv), _mm_cmpeq_epi8(v, sv));
        // Bit j of the movemask is the top bit of byte j.
        m |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(jel))} << k;
      }
      maszk[i] = m;
    }
  }
};
