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

  // As Avx2::Parosit, four records at a time.
  static std::size_t Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                             std::size_t n, Szakasz *az, Szakasz *sz) {
    const __m128i egy = _mm_set1_epi32(1);
    std::size_t db = 0;
    for (; db + 4 <= n; db += 4) {
      const __m128i pvh = Betolt(pvHelyek + db), svh = Betolt(svHelyek + db);
      const __m128i kezdetek = _mm_add_epi32(Betolt(svHelyek + db - 1), egy);
      const __m128i jo =
          _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(pvh, kezdetek), _mm_cmpgt_epi32(svh, pvh)),
                        _mm_cmpgt_epi32(Betolt(pvHelyek + db + 1), svh));
      if (_mm_movemask_epi8(jo) != 0xFFFF)
        break;
      Szakaszok(az + db, kezdetek, _mm_sub_epi32(pvh, kezdetek));
      const __m128i szovegek = _mm_add_epi32(pvh, egy);
      Szakaszok(sz + db, szovegek, _mm_sub_epi32(svh, szovegek));
    }
    return db;
  }
};
