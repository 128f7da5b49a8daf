#pragma once
// The AVX2 kernel: 32 bytes at a time. Only jelek.cpp includes it, after defining KELMORA_AVX2_CEL
// as what lets the compiler use AVX2 in a function.

#include "koteg.h"
#include "kotegolvaso.h"

#include <cstddef>
#include <cstdint>

#include <immintrin.h>

struct Avx2 {
  // Bit j is the top bit of byte j.
  KELMORA_AVX2_CEL static std::uint64_t Bitek(__m256i jel) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(jel))};
  }

  KELMORA_AVX2_CEL static __m256i Betolt(const void *q) {
    return _mm256_loadu_si256(static_cast<const __m256i *>(q));
  }

  KELMORA_AVX2_CEL static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv,
                                       std::uint64_t *sv) {
    const __m256i pvb = _mm256_set1_epi8(azonositoVege), svb = _mm256_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      const __m256i a = Betolt(p), f = Betolt(p + 32);
      pv[i] = Bitek(_mm256_cmpeq_epi8(a, pvb)) | Bitek(_mm256_cmpeq_epi8(f, pvb)) << 32;
      sv[i] = Bitek(_mm256_cmpeq_epi8(a, svb)) | Bitek(_mm256_cmpeq_epi8(f, svb)) << 32;
    }
  }

  // As kotegolvaso::Kiterit, with the machine's instructions, whose count of trailing zeros of 0 is
  // 64 and needs no top bit.
  template <unsigned elore>
  KELMORA_AVX2_CEL static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap,
                                                std::uint32_t *ki) {
    const auto db = static_cast<std::uint32_t>(_mm_popcnt_u64(m));
    for (std::size_t k = 0; k < elore; ++k) {
      ki[k] = alap + static_cast<std::uint32_t>(_tzcnt_u64(m));
      m = _blsr_u64(m);
    }
    for (std::size_t k = elore; m != 0; ++k) {
      ki[k] = alap + static_cast<std::uint32_t>(_tzcnt_u64(m));
      m = _blsr_u64(m);
    }
    return db;
  }

  // Writes the eight stretches with starts e and lengths h, lane by lane, to ki.
  KELMORA_AVX2_CEL static void Szakaszok(Szakasz *ki, __m256i e, __m256i h) {
    // Records 0, 1, 4 and 5 in the first, 2, 3, 6 and 7 in the second.
    const __m256i also = _mm256_unpacklo_epi32(e, h), felso = _mm256_unpackhi_epi32(e, h);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(ki),
                        _mm256_permute2x128_si256(also, felso, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(ki + 4),
                        _mm256_permute2x128_si256(also, felso, 0x31));
  }

  // Eight records at a time of the place lists, as kotegolvaso::Kozos and Rekord do one: lane i
  // of each vector is record i's ';', its line feed, the line feed before it and the next ';'.
  // The places are below 2^31: signed comparisons serve.
  KELMORA_AVX2_CEL static std::size_t Parosit(const std::uint32_t *pvHelyek,
                                              const std::uint32_t *svHelyek, std::size_t n,
                                              Szakasz *az, Szakasz *sz) {
    const __m256i egy = _mm256_set1_epi32(1);
    std::size_t db = 0;
    for (; db + 8 <= n; db += 8) {
      const __m256i pvh = Betolt(pvHelyek + db), svh = Betolt(svHelyek + db);
      const __m256i kezdetek = _mm256_add_epi32(Betolt(svHelyek + db - 1), egy);
      const __m256i jo = _mm256_and_si256(
          _mm256_and_si256(_mm256_cmpgt_epi32(pvh, kezdetek), _mm256_cmpgt_epi32(svh, pvh)),
          _mm256_cmpgt_epi32(Betolt(pvHelyek + db + 1), svh));
      if (_mm256_testc_si256(jo, _mm256_set1_epi32(-1)) == 0)
        break;
      Szakaszok(az + db, kezdetek, _mm256_sub_epi32(pvh, kezdetek));
      // Balance texts: from after the ';' up to the line feed.
      const __m256i szovegek = _mm256_add_epi32(pvh, egy);
      Szakaszok(sz + db, szovegek, _mm256_sub_epi32(svh, szovegek));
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

  // Bit 7 of a byte is set where that byte of w is above 9, no digit value, as in Jegyek8.
  KELMORA_AVX2_CEL static __m256i NemJegy(__m256i w) {
    return _mm256_adds_epu8(w, _mm256_set1_epi64x(0x7676767676767676));
  }

  // Four balance texts at a time, one in each 64-bit lane, by the rules of KozosEgyenleg, but for a
  // '+' sign, after a '\r' at the end is dropped: the eight bytes from the text's start, shifted so
  // that its last byte is the lane's top one, and when one is longer, the last eight up to its end
  // as well. A lane that does not hold one in that form is read one at a time.
  KELMORA_AVX2_CEL static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl,
                                          std::size_t n) {
    const __m256i nyolc = _mm256_set1_epi64x(8), nullak = _mm256_set1_epi64x(0x3030303030303030);
    auto szo = [p](std::ptrdiff_t k) { return static_cast<long long>(KisVeguSzo(p + k)); };
    auto vegen = [](Szakasz t) { return static_cast<std::ptrdiff_t>(t.eleje + t.hossz) - 8; };
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      const Szakasz *const s = sz + i;
      __m256i k = _mm256_srli_epi64(Betolt(s), 32);
      __m256i eleje =
          _mm256_setr_epi64x(szo(s[0].eleje), szo(s[1].eleje), szo(s[2].eleje), szo(s[3].eleje));
      // A '-' becomes '0', a leading zero: it is 3 below.
      const __m256i negativ = _mm256_cmpeq_epi64(_mm256_and_si256(eleje, _mm256_set1_epi64x(0xFF)),
                                                 _mm256_set1_epi64x('-'));
      eleje = _mm256_sub_epi8(
          _mm256_add_epi64(eleje, _mm256_and_si256(negativ, _mm256_set1_epi64x(3))), nullak);
      // The last byte to the top; with no bytes the shift is 64, which gives 0, the value of none.
      // A '\r' there, 0xDD once less '0', is shifted out.
      __m256i also8 = _mm256_sllv_epi64(eleje, _mm256_slli_epi64(_mm256_sub_epi64(nyolc, k), 3));
      also8 = _mm256_blendv_epi8(
          also8, _mm256_slli_epi64(also8, 8),
          _mm256_cmpeq_epi64(_mm256_srli_epi64(also8, 56), _mm256_set1_epi64x(0xDD)));
      __m256i v;
      __m256i rossz;
      if (const __m256i hosszu = _mm256_cmpgt_epi64(k, nyolc);
          _mm256_testz_si256(hosszu, hosszu) != 0) {
        // Up to eight bytes each, as most files have them: below 10^8, nothing to saturate.
        rossz = NemJegy(also8);
        v = Nyolc(also8);
      } else {
        // Nine to sixteen bytes: the last eight, and the rest from the start, whose shift is 64 or
        // more, giving 0, in the lanes of eight bytes or fewer. Longer lanes are read one at a
        // time. With a '\r' at the end, the eight before it, and one byte less.
        __m256i vege = _mm256_setr_epi64x(szo(vegen(s[0])), szo(vegen(s[1])), szo(vegen(s[2])),
                                          szo(vegen(s[3])));
        if (const __m256i cr = _mm256_and_si256(
                hosszu, _mm256_cmpeq_epi64(_mm256_srli_epi64(vege, 56), _mm256_set1_epi64x('\r')));
            _mm256_testz_si256(cr, cr) == 0) {
          vege = _mm256_blendv_epi8(vege,
                                    _mm256_setr_epi64x(szo(vegen(s[0]) - 1), szo(vegen(s[1]) - 1),
                                                       szo(vegen(s[2]) - 1), szo(vegen(s[3]) - 1)),
                                    cr);
          k = _mm256_add_epi64(k, cr);
        }
        also8 = _mm256_blendv_epi8(also8, _mm256_sub_epi8(vege, nullak), hosszu);
        const __m256i felso8 = _mm256_sllv_epi64(
            eleje, _mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(16), k), 3));
        rossz = _mm256_or_si256(_mm256_or_si256(NemJegy(also8), NemJegy(felso8)),
                                _mm256_cmpgt_epi64(k, _mm256_set1_epi64x(16)));
        v = _mm256_add_epi64(_mm256_mul_epu32(Nyolc(felso8), _mm256_set1_epi64x(100000000)),
                             Nyolc(also8));
        const __m256i korlat = _mm256_sub_epi64(_mm256_set1_epi64x(0x7FFFFFFF), negativ);
        v = _mm256_blendv_epi8(v, korlat, _mm256_cmpgt_epi64(v, korlat));
      }
      v = _mm256_sub_epi64(_mm256_xor_si256(v, negativ), negativ);
      _mm_storeu_si128(reinterpret_cast<__m128i *>(egyl + i),
                       _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                           v, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6))));
      const __m256i felsoBitek = _mm256_set1_epi64x(static_cast<long long>(0x8080808080808080u));
      if (_mm256_testz_si256(rossz, felsoBitek) == 0) {
        // Bit l is set where lane l holds no byte with its top bit set.
        const int jo = _mm256_movemask_pd(_mm256_castsi256_pd(
            _mm256_cmpeq_epi64(_mm256_and_si256(rossz, felsoBitek), _mm256_setzero_si256())));
        for (std::size_t l = 0; l < 4; ++l)
          if ((jo >> l & 1) == 0)
            egyl[i + l] = kotegolvaso::EgyenlegSzovegbol(p, s[l]);
      }
    }
    kotegolvaso::Egyenlegek(p, sz + i, egyl + i, n - i);
  }
};
