#pragma once
// The AVX2 kernel: 32 bytes at a time. Only jelek.cpp includes it, after defining KELMORA_AVX2_CEL
// as what lets the compiler use AVX2 in a function.

#include "koteg.h"
#include "kotegolvaso.h"

#include <cstddef>
#include <cstdint>

#include <immintrin.h>

struct Avx2 {
  KELMORA_AVX2_CEL static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *maszk) {
    const __m256i pv = _mm256_set1_epi8(azonositoVege), sv = _mm256_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t m = 0;
      for (unsigned k = 0; k < 64; k += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + k));
        const __m256i jel = _mm256_or_si256(_mm256_cmpeq_epi8(v, pv), _mm256_cmpeq_epi8(v, sv));
        // Bit j of the movemask is the top bit of byte j.
        m |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(jel))} << k;
      }
      maszk[i] = m;
    }
  }

  // Four records at a time: their eight places, the places before them, and the bytes at the
  // places and before them, in one vector each. Place 2i is record i's ';' and 2i + 1 its line
  // feed; bits 8 to 15 of a lane of bytes hold the byte at the place, bits 0 to 7 the one before.
  KELMORA_AVX2_CEL static std::size_t Negyesek(const char *p, const std::uint32_t *h, std::size_t n,
                                               Szakasz *az, Szakasz *sz) {
    const __m256i jelek = _mm256_setr_epi32(';', '\n', ';', '\n', ';', '\n', ';', '\n');
    const __m256i bajt = _mm256_set1_epi32(0xFF), egy = _mm256_set1_epi32(1);
    constexpr int paratlan = 0xAA; // the lanes of the line feeds
    std::size_t db = 0;
    for (; 2 * db + 8 <= n; db += 4) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + 2 * db));
      // Each record starts after the line feed before it.
      const __m256i kezdetek = _mm256_add_epi32(
          _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + 2 * db - 1)), egy);
      const __m256i b = _mm256_i32gather_epi32(reinterpret_cast<const int *>(p - 1), v, 1);
      const __m256i rossz = _mm256_or_si256(
          _mm256_xor_si256(_mm256_and_si256(_mm256_srli_epi32(b, 8), bajt), jelek),
          _mm256_blend_epi32(_mm256_cmpeq_epi32(v, kezdetek), _mm256_setzero_si256(), paratlan));
      if (!_mm256_testz_si256(rossz, rossz))
        break;
      // Identifiers: the start in lane 2i, the length in lane 2i + 1.
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(az + db),
                          _mm256_blend_epi32(kezdetek,
                                             _mm256_slli_epi64(_mm256_sub_epi32(v, kezdetek), 32),
                                             paratlan));
      // Balance texts: from after the ';', up to the line feed or a '\r' before it.
      const __m256i cr = _mm256_cmpeq_epi32(_mm256_and_si256(b, bajt), _mm256_set1_epi32('\r'));
      const __m256i hosszak = _mm256_add_epi32(
          _mm256_sub_epi32(_mm256_sub_epi32(v, _mm256_slli_epi64(v, 32)), egy), cr);
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(sz + db),
                          _mm256_blend_epi32(_mm256_add_epi32(v, egy), hosszak, paratlan));
    }
    return db;
  }

  // Four balance texts of up to eight bytes at a time, one in each 64-bit lane, by the rules of
  // KozosEgyenleg; a lane that does not hold one in the common form is read one at a time.
  KELMORA_AVX2_CEL static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl,
                                          std::size_t n) {
    const __m256i bajt = _mm256_set1_epi64x(0xFF);
    const __m256i kilenc = _mm256_set1_epi8(9), egyesek = _mm256_set1_epi64x(-1);
    const __m256i also = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sz + i));
      const __m256i k = _mm256_srli_epi64(s, 32);
      __m256i w = _mm256_setr_epi64x(static_cast<long long>(KisVeguSzo(p + sz[i].eleje)),
                                     static_cast<long long>(KisVeguSzo(p + sz[i + 1].eleje)),
                                     static_cast<long long>(KisVeguSzo(p + sz[i + 2].eleje)),
                                     static_cast<long long>(KisVeguSzo(p + sz[i + 3].eleje)));
      // A sign becomes '0', a leading zero: '+' and '-' differ only in bit 1.
      const __m256i elso = _mm256_and_si256(w, bajt);
      const __m256i negativ = _mm256_cmpeq_epi64(elso, _mm256_set1_epi64x('-'));
      const __m256i elojel =
          _mm256_cmpeq_epi64(_mm256_andnot_si256(_mm256_set1_epi64x(2),
                                                 _mm256_sub_epi64(elso, _mm256_set1_epi64x('+'))),
                             _mm256_setzero_si256());
      w = _mm256_xor_si256(
          w, _mm256_and_si256(elojel, _mm256_xor_si256(elso, _mm256_set1_epi64x('0'))));
      // Digit values shifted to the top of the lane, with zero bytes in front as leading zeros.
      w = _mm256_sllv_epi64(_mm256_sub_epi8(w, _mm256_set1_epi8('0')),
                            _mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(8), k), 3));
      // A lane is read when every byte is a digit value and it held 1 to 8 bytes.
      const __m256i jegyek = _mm256_cmpeq_epi8(_mm256_max_epu8(w, kilenc), kilenc);
      const __m256i jo =
          _mm256_and_si256(_mm256_cmpeq_epi64(jegyek, egyesek),
                           _mm256_and_si256(_mm256_cmpgt_epi64(k, _mm256_setzero_si256()),
                                            _mm256_cmpgt_epi64(_mm256_set1_epi64x(9), k)));
      // Pairs of digits, then fours, then all eight; then the sign.
      __m256i v = _mm256_maddubs_epi16(w, _mm256_set1_epi16(0x010A));
      v = _mm256_madd_epi16(v, _mm256_set1_epi32(0x00010064));
      v = _mm256_add_epi64(_mm256_mul_epu32(v, _mm256_set1_epi64x(10000)),
                           _mm256_srli_epi64(v, 32));
      v = _mm256_sub_epi64(_mm256_xor_si256(v, negativ), negativ);
      _mm_storeu_si128(reinterpret_cast<__m128i *>(egyl + i),
                       _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(v, also)));
      if (const int joSavok = _mm256_movemask_pd(_mm256_castsi256_pd(jo)); joSavok != 0xF)
        for (std::size_t l = 0; l < 4; ++l)
          if ((joSavok >> l & 1) == 0)
            egyl[i + l] = kotegolvaso::EgyenlegSzovegbol(p, sz[i + l]);
    }
    kotegolvaso::Egyenlegek(p, sz + i, egyl + i, n - i);
  }
};
