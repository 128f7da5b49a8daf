#pragma once
// The AVX-512 kernel: the AVX2 kernel, but for the masks, one compare per 64 bytes, the places of a
// word's separators, which come from one compress of the byte numbers 0 to 63 (VBMI2) instead of a
// count of trailing zeros each, and the balance texts, eight at a time. Only jelek.cpp
// includes it, after defining KELMORA_AVX512_CEL as what lets the compiler use AVX-512 in a
// function.

#include "jelek_avx2.h"
#include "koteg.h"

#include <cstddef>
#include <cstdint>

#include <immintrin.h>

struct Avx512 : Avx2 {
  KELMORA_AVX512_CEL static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv,
                                         std::uint64_t *sv) {
    const __m512i pvb = _mm512_set1_epi8(azonositoVege), svb = _mm512_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      const __m512i v = _mm512_loadu_si512(p);
      // Bit j of a compare's mask is set when byte j is equal.
      pv[i] = _mm512_cmpeq_epi8_mask(v, pvb);
      sv[i] = _mm512_cmpeq_epi8_mask(v, svb);
    }
  }

  // The 16 bytes from byte 16 * j of v; j is known once the caller's loop is unrolled, as the
  // extract needs. Here and in the widening the zero-masked forms, with every lane: GCC 12 takes
  // the unmasked ones' unused operand for uninitialised.
  KELMORA_AVX512_CEL static __m128i Negyed(__m512i v, std::size_t j) {
    switch (j) {
    case 0:
      return _mm512_maskz_extracti32x4_epi32(0xF, v, 0);
    case 1:
      return _mm512_maskz_extracti32x4_epi32(0xF, v, 1);
    case 2:
      return _mm512_maskz_extracti32x4_epi32(0xF, v, 2);
    default:
      return _mm512_maskz_extracti32x4_epi32(0xF, v, 3);
    }
  }

  // As kotegolvaso::Kiterit. Byte k of the compress's source is k, and it moves those at the set
  // bits of m to the bottom, in order. They are widened and written 16 at a time, whatever elore:
  // up to 16 places beyond the count, which the caller's room allows.
  template <unsigned elore>
  KELMORA_AVX512_CEL static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap,
                                                  std::uint32_t *ki) {
    const __m512i sorszamok = _mm512_set_epi8(
        63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41,
        40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,
        17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i helyek = _mm512_maskz_compress_epi8(m, sorszamok);
    const auto db = static_cast<std::uint32_t>(_mm_popcnt_u64(m));
    const __m512i a = _mm512_set1_epi32(static_cast<int>(alap));
    for (std::size_t j = 0; j < 4 && 16 * j < db; ++j)
      _mm512_storeu_si512(
          ki + 16 * j, _mm512_add_epi32(_mm512_maskz_cvtepu8_epi32(0xFFFF, Negyed(helyek, j)), a));
    return db;
  }

  // As Avx2::Nyolc and Avx2::NemJegy, in eight lanes.
  KELMORA_AVX512_CEL static __m512i Nyolc(__m512i w) {
    w = _mm512_madd_epi16(_mm512_maddubs_epi16(w, _mm512_set1_epi16(0x010A)),
                          _mm512_set1_epi32(0x00010064));
    return _mm512_add_epi64(_mm512_maskz_mul_epu32(mind, w, _mm512_set1_epi64(10000)),
                            _mm512_maskz_srli_epi64(mind, w, 32));
  }

  // Bit l is set where lane l of w holds a byte above 9, no digit value.
  KELMORA_AVX512_CEL static __mmask8 NemJegy(__m512i w) {
    return _mm512_test_epi64_mask(_mm512_adds_epu8(w, _mm512_set1_epi64(0x7676767676767676)),
                                  _mm512_set1_epi64(static_cast<long long>(0x8080808080808080u)));
  }

  // The words at p + hely(t) of the eight texts t from s.
  template <class Hely>
  KELMORA_AVX512_CEL static __m512i Szavak(const char *p, const Szakasz *s, Hely hely) {
    auto szo = [&](std::size_t l) { return static_cast<long long>(KisVeguSzo(p + hely(s[l]))); };
    return _mm512_maskz_inserti64x4(
        mind, _mm512_castsi256_si512(_mm256_setr_epi64x(szo(0), szo(1), szo(2), szo(3))),
        _mm256_setr_epi64x(szo(4), szo(5), szo(6), szo(7)), 1);
  }

  // As Avx2::Egyenlegek, eight texts at a time, in 64-bit lanes with masks for the lanes' choices.
  // (A gather of the eight words, rather than loads, made it slower than the AVX2 kernel on AMD
  // Zen 4.)
  KELMORA_AVX512_CEL static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl,
                                            std::size_t n) {
    const __m512i nyolc = _mm512_set1_epi64(8), nullak = _mm512_set1_epi64(0x3030303030303030);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      const Szakasz *const s = sz + i;
      auto vegen = [](Szakasz t) { return static_cast<std::ptrdiff_t>(t.eleje + t.hossz) - 8; };
      // Lane l: text l's length, and the eight bytes from its start.
      __m512i k = _mm512_maskz_srli_epi64(mind, _mm512_loadu_si512(s), 32);
      __m512i eleje = Szavak(p, s, [](Szakasz t) { return static_cast<std::ptrdiff_t>(t.eleje); });
      // A '-' becomes '0', a leading zero: it is 3 below.
      const __mmask8 negativ = _mm512_cmpeq_epi64_mask(
          _mm512_and_si512(eleje, _mm512_set1_epi64(0xFF)), _mm512_set1_epi64('-'));
      eleje = _mm512_sub_epi8(_mm512_mask_add_epi64(eleje, negativ, eleje, _mm512_set1_epi64(3)),
                              nullak);
      // The last byte to the top; with no bytes the shift is 64, which gives 0. A '\r' there,
      // 0xDD once less '0', is shifted out.
      __m512i also8 = _mm512_maskz_sllv_epi64(
          mind, eleje, _mm512_maskz_slli_epi64(mind, _mm512_sub_epi64(nyolc, k), 3));
      also8 =
          _mm512_mask_slli_epi64(also8,
                                 _mm512_cmpeq_epi64_mask(_mm512_maskz_srli_epi64(mind, also8, 56),
                                                         _mm512_set1_epi64(0xDD)),
                                 also8, 8);
      __m512i v;
      __mmask8 rossz = 0;
      if (const __mmask8 hosszu = _mm512_cmpgt_epu64_mask(k, nyolc); hosszu == 0) {
        rossz = NemJegy(also8);
        v = Nyolc(also8);
      } else {
        // As in the AVX2 kernel: the last eight bytes (before a '\r'), and the rest from the start,
        // saturated; longer than sixteen is read one at a time.
        __m512i vege = Szavak(p, s, vegen);
        if (const __mmask8 cr =
                hosszu & _mm512_cmpeq_epi64_mask(_mm512_maskz_srli_epi64(mind, vege, 56),
                                                 _mm512_set1_epi64('\r'));
            cr != 0) {
          vege = _mm512_mask_mov_epi64(vege, cr,
                                       Szavak(p, s, [&](Szakasz t) { return vegen(t) - 1; }));
          k = _mm512_mask_sub_epi64(k, cr, k, _mm512_set1_epi64(1));
        }
        also8 = _mm512_mask_mov_epi64(also8, hosszu, _mm512_sub_epi8(vege, nullak));
        const __m512i felso8 = _mm512_maskz_sllv_epi64(
            mind, eleje,
            _mm512_maskz_slli_epi64(mind, _mm512_sub_epi64(_mm512_set1_epi64(16), k), 3));
        rossz =
            NemJegy(also8) | NemJegy(felso8) | _mm512_cmpgt_epu64_mask(k, _mm512_set1_epi64(16));
        v = _mm512_add_epi64(
            _mm512_maskz_mul_epu32(mind, Nyolc(felso8), _mm512_set1_epi64(100000000)),
            Nyolc(also8));
        const __m512i korlat =
            _mm512_mask_add_epi64(_mm512_set1_epi64(0x7FFFFFFF), negativ,
                                  _mm512_set1_epi64(0x7FFFFFFF), _mm512_set1_epi64(1));
        v = _mm512_maskz_min_epu64(mind, v, korlat);
      }
      v = _mm512_mask_sub_epi64(v, negativ, _mm512_setzero_si512(), v);
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(egyl + i),
                          _mm512_maskz_cvtepi64_epi32(mind, v));
      if (rossz != 0)
        for (std::size_t l = 0; l < 8; ++l)
          if ((rossz >> l & 1) != 0)
            egyl[i + l] = kotegolvaso::EgyenlegSzovegbol(p, s[l]);
    }
    Avx2::Egyenlegek(p, sz + i, egyl + i, n - i);
  }

private:
  // Every lane: with the zero-masked forms, as in Negyed.
  static constexpr __mmask8 mind = 0xFF;
};
