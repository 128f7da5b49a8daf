#pragma once
// The AVX2 kernel: 32 bytes at a time. Only jelek.cpp includes it, after defining KELMORA_AVX2_CEL
// as what lets the compiler use AVX2 in a function.

#include "koteg.h"
#include "kotegolvaso.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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

  // As kotegolvaso::Kiterit, with the machine's instructions, whose count of trailing zeros of 0 is
  // 64 and needs no top bit.
  KELMORA_AVX2_CEL static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap,
                                                std::uint32_t *ki) {
    const auto db = static_cast<std::uint32_t>(_mm_popcnt_u64(m));
    for (unsigned k = 0; k < 8; ++k) {
      ki[k] = alap + static_cast<std::uint32_t>(_tzcnt_u64(m));
      m = _blsr_u64(m);
    }
    for (unsigned k = 8; m != 0; ++k) {
      ki[k] = alap + static_cast<std::uint32_t>(_tzcnt_u64(m));
      m = _blsr_u64(m);
    }
    return db;
  }

  // Four records at a time: their eight places, the places before them, and the bytes at the
  // places, in one vector each. Place 2i is record i's ';' and 2i + 1 its line feed. Each lane of
  // the bytes holds the byte at its place in bits 8 to 15 and the one before it, which may be a
  // '\r', in bits 0 to 7: one 16-bit load, as x86 is little-endian. The loads are scalar: a gather
  // of them is slower.
  KELMORA_AVX2_CEL static std::size_t Negyesek(const char *p, const std::uint32_t *h, std::size_t n,
                                               Szakasz *az, Szakasz *sz) {
    const __m256i jelek = _mm256_setr_epi32(';', '\n', ';', '\n', ';', '\n', ';', '\n');
    const __m256i egy = _mm256_set1_epi32(1), bajt = _mm256_set1_epi32(0xFF);
    constexpr int paratlan = 0xAA; // the lanes of the line feeds
    auto b2 = [p](std::uint32_t k) {
      std::uint16_t w;
      std::memcpy(&w, p + k - 1, 2);
      return static_cast<int>(w);
    };
    std::size_t db = 0;
    for (; 2 * db + 8 <= n; db += 4) {
      const std::uint32_t *const q = h + 2 * db;
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(q));
      // Each record starts after the line feed before it.
      const __m256i kezdetek =
          _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(q - 1)), egy);
      const __m256i bajtok = _mm256_setr_epi32(b2(q[0]), b2(q[1]), b2(q[2]), b2(q[3]), b2(q[4]),
                                               b2(q[5]), b2(q[6]), b2(q[7]));
      const __m256i rossz = _mm256_or_si256(
          _mm256_xor_si256(_mm256_srli_epi32(bajtok, 8), jelek),
          _mm256_blend_epi32(_mm256_cmpeq_epi32(v, kezdetek), _mm256_setzero_si256(), paratlan));
      if (_mm256_testz_si256(rossz, rossz) == 0)
        break;
      // Identifiers: the start in lane 2i, the length in lane 2i + 1.
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(az + db),
                          _mm256_blend_epi32(kezdetek,
                                             _mm256_slli_epi64(_mm256_sub_epi32(v, kezdetek), 32),
                                             paratlan));
      // Balance texts: from after the ';' up to the line feed, or a '\r' before it.
      const __m256i cr =
          _mm256_cmpeq_epi32(_mm256_and_si256(bajtok, bajt), _mm256_set1_epi32('\r'));
      const __m256i hosszak = _mm256_add_epi32(
          _mm256_sub_epi32(_mm256_sub_epi32(v, _mm256_slli_epi64(v, 32)), egy), cr);
      _mm256_storeu_si256(reinterpret_cast<__m256i *>(sz + db),
                          _mm256_blend_epi32(_mm256_add_epi32(v, egy), hosszak, paratlan));
    }
    return db;
  }

  // The value of the digit values in each lane of w, the first lowest and shifted to the top; as
  // in Jegyek8: pairs of digits, then fours, then all eight.
  KELMORA_AVX2_CEL static __m256i Nyolc(__m256i w) {
    w = _mm256_madd_epi16(_mm256_maddubs_epi16(w, _mm256_set1_epi16(0x010A)),
                          _mm256_set1_epi32(0x00010064));
    return _mm256_add_epi64(_mm256_mul_epu32(w, _mm256_set1_epi64x(10000)),
                            _mm256_srli_epi64(w, 32));
  }

  // True in the lanes of w whose every byte is a digit value.
  KELMORA_AVX2_CEL static __m256i Jegyek(__m256i w) {
    const __m256i kilenc = _mm256_set1_epi8(9);
    return _mm256_cmpeq_epi64(_mm256_cmpeq_epi8(_mm256_max_epu8(w, kilenc), kilenc),
                              _mm256_set1_epi64x(-1));
  }

  // Four balance texts at a time, one in each 64-bit lane, by the rules of KozosEgyenleg: the first
  // eight bytes from the text's start and, when one is longer, the last eight up to its end, which
  // overlap them; a lane that does not hold one in the common form is read one at a time.
  KELMORA_AVX2_CEL static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl,
                                          std::size_t n) {
    const __m256i bajt = _mm256_set1_epi64x(0xFF), nyolc = _mm256_set1_epi64x(8);
    const __m256i also = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    auto szo = [p](std::ptrdiff_t k) { return static_cast<long long>(KisVeguSzo(p + k)); };
    auto vegen = [](Szakasz t) { return static_cast<std::ptrdiff_t>(t.eleje + t.hossz) - 8; };
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      const Szakasz *const s = sz + i;
      const __m256i k =
          _mm256_srli_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(s)), 32);
      __m256i eleje =
          _mm256_setr_epi64x(szo(s[0].eleje), szo(s[1].eleje), szo(s[2].eleje), szo(s[3].eleje));
      // A sign becomes '0', a leading zero: '+' and '-' differ only in bit 1.
      const __m256i elso = _mm256_and_si256(eleje, bajt);
      const __m256i negativ = _mm256_cmpeq_epi64(elso, _mm256_set1_epi64x('-'));
      const __m256i elojel =
          _mm256_cmpeq_epi64(_mm256_andnot_si256(_mm256_set1_epi64x(2),
                                                 _mm256_sub_epi64(elso, _mm256_set1_epi64x('+'))),
                             _mm256_setzero_si256());
      eleje = _mm256_sub_epi8(
          _mm256_xor_si256(
              eleje, _mm256_and_si256(elojel, _mm256_xor_si256(elso, _mm256_set1_epi64x('0')))),
          _mm256_set1_epi8('0'));
      const __m256i van = _mm256_cmpgt_epi64(k, _mm256_setzero_si256());
      const __m256i hosszu = _mm256_cmpgt_epi64(k, nyolc);
      __m256i v;
      __m256i jo;
      if (_mm256_testz_si256(hosszu, hosszu) != 0) {
        // Up to eight bytes each, as most files have them: shifted to the top of the lane.
        const __m256i w =
            _mm256_sllv_epi64(eleje, _mm256_slli_epi64(_mm256_sub_epi64(nyolc, k), 3));
        jo = _mm256_and_si256(Jegyek(w), van);
        v = Nyolc(w);
      } else {
        // Nine to sixteen bytes: the last eight, and the rest from the start, saturated.
        const __m256i vege = _mm256_setr_epi64x(szo(vegen(s[0])), szo(vegen(s[1])),
                                                szo(vegen(s[2])), szo(vegen(s[3])));
        const __m256i also8 = _mm256_sllv_epi64(
            _mm256_blendv_epi8(eleje, _mm256_sub_epi8(vege, _mm256_set1_epi8('0')), hosszu),
            _mm256_andnot_si256(hosszu, _mm256_slli_epi64(_mm256_sub_epi64(nyolc, k), 3)));
        const __m256i felso8 = _mm256_sllv_epi64(
            eleje, _mm256_blendv_epi8(
                       _mm256_set1_epi64x(64),
                       _mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(16), k), 3), hosszu));
        jo = _mm256_and_si256(_mm256_and_si256(Jegyek(also8), Jegyek(felso8)),
                              _mm256_and_si256(van, _mm256_cmpgt_epi64(_mm256_set1_epi64x(17), k)));
        v = _mm256_add_epi64(_mm256_mul_epu32(Nyolc(felso8), _mm256_set1_epi64x(100000000)),
                             Nyolc(also8));
        const __m256i korlat = _mm256_sub_epi64(_mm256_set1_epi64x(0x7FFFFFFF), negativ);
        v = _mm256_blendv_epi8(v, korlat, _mm256_cmpgt_epi64(v, korlat));
      }
      v = _mm256_sub_epi64(_mm256_xor_si256(v, negativ), negativ);
      _mm_storeu_si128(reinterpret_cast<__m128i *>(egyl + i),
                       _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(v, also)));
      if (const int joSavok = _mm256_movemask_pd(_mm256_castsi256_pd(jo)); joSavok != 0xF)
        for (std::size_t l = 0; l < 4; ++l)
          if ((joSavok >> l & 1) == 0)
            egyl[i + l] = kotegolvaso::EgyenlegSzovegbol(p, s[l]);
    }
    kotegolvaso::Egyenlegek(p, sz + i, egyl + i, n - i);
  }
};
