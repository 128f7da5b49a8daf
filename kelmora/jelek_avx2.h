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
  template <unsigned feltetlen>
  KELMORA_AVX2_CEL static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap,
                                                std::uint32_t *ki) {
    const auto db = static_cast<std::uint32_t>(_mm_popcnt_u64(m));
    for (std::size_t k = 0; k < feltetlen; ++k) {
      ki[k] = alap + static_cast<std::uint32_t>(_tzcnt_u64(m));
      m = _blsr_u64(m);
    }
    for (std::size_t k = feltetlen; m != 0; ++k) {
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

  // The lanes of the pairing (parositas.h): eight places.
  using V = __m256i;
  static constexpr std::size_t egyszerre = 8;
  KELMORA_AVX2_CEL static V Egy(std::uint32_t x) { return _mm256_set1_epi32(static_cast<int>(x)); }
  KELMORA_AVX2_CEL static V Osszeg(V a, V b) { return _mm256_add_epi32(a, b); }
  KELMORA_AVX2_CEL static V Kulonbseg(V a, V b) { return _mm256_sub_epi32(a, b); }
  KELMORA_AVX2_CEL static V Nagyobb(V a, V b) { return _mm256_cmpgt_epi32(a, b); }
  KELMORA_AVX2_CEL static V Es(V a, V b) { return _mm256_and_si256(a, b); }
  KELMORA_AVX2_CEL static bool Mind(V m) {
    return _mm256_testc_si256(m, _mm256_set1_epi32(-1)) != 0;
  }

  static std::size_t Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                             std::size_t n, Szakasz *az, Szakasz *sz);
  static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n);
};

// The lane primitives of the balance parse (egyenlegsavok.h): four lanes.
struct Avx2Savok {
  using V = __m256i;
  static constexpr std::size_t db = 4;

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  KELMORA_AVX2_CEL static V Hosszak(const Szakasz *sz) {
    return _mm256_srli_epi64(Avx2::Betolt(sz), 32);
  }
  // Texts 0 and 2 share one vector, 1 and 3 the other, so that unpacking their halves gives the
  // words in lane order.
  KELMORA_AVX2_CEL static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const V paros = Ket(p, sz[0], sz[2]), paratlan = Ket(p, sz[1], sz[3]);
    elso = _mm256_unpacklo_epi64(paros, paratlan);
    masodik = _mm256_unpackhi_epi64(paros, paratlan);
  }
  // The 16 bytes from p + a.eleje, then those from p + b.eleje.
  KELMORA_AVX2_CEL static V Ket(const char *p, Szakasz a, Szakasz b) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Tizenhat(p + a.eleje)),
                                   Tizenhat(p + b.eleje), 1);
  }
  KELMORA_AVX2_CEL static __m128i Tizenhat(const char *q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
  }
  KELMORA_AVX2_CEL static V Egy(std::uint64_t x) {
    return _mm256_set1_epi64x(static_cast<long long>(x));
  }
  KELMORA_AVX2_CEL static V Es(V a, V b) { return _mm256_and_si256(a, b); }
  KELMORA_AVX2_CEL static V Vagy(V a, V b) { return _mm256_or_si256(a, b); }
  KELMORA_AVX2_CEL static V Kizaro(V a, V b) { return _mm256_xor_si256(a, b); }
  KELMORA_AVX2_CEL static V EsNem(V a, V b) { return _mm256_andnot_si256(b, a); }
  KELMORA_AVX2_CEL static V Osszeg(V a, V b) { return _mm256_add_epi64(a, b); }
  KELMORA_AVX2_CEL static V Kulonbseg(V a, V b) { return _mm256_sub_epi64(a, b); }
  KELMORA_AVX2_CEL static V Balra(V a, V n) { return _mm256_sllv_epi64(a, n); }
  KELMORA_AVX2_CEL static V Jobbra(V a, V n) { return _mm256_srlv_epi64(a, n); }
  KELMORA_AVX2_CEL static V Balra(V a, int n) { return _mm256_slli_epi64(a, n); }
  KELMORA_AVX2_CEL static V Jobbra(V a, int n) { return _mm256_srli_epi64(a, n); }
  // A choice of lanes: all ones in the lanes chosen.
  using M = __m256i;
  KELMORA_AVX2_CEL static M Egyenlo(V a, V b) { return _mm256_cmpeq_epi64(a, b); }
  KELMORA_AVX2_CEL static M Nagyobb(V a, V b) { return _mm256_cmpgt_epi64(a, b); }
  KELMORA_AVX2_CEL static M Nem(M m) { return _mm256_xor_si256(m, _mm256_set1_epi64x(-1)); }
  KELMORA_AVX2_CEL static V Valaszt(M m, V a, V b) { return _mm256_blendv_epi8(b, a, m); }
  KELMORA_AVX2_CEL static V Ellentett(V a, M m) {
    return _mm256_sub_epi64(_mm256_xor_si256(a, m), m);
  }
  // Bit l is the top bit of lane l.
  KELMORA_AVX2_CEL static unsigned Bitek(M m) {
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(m)));
  }
  KELMORA_AVX2_CEL static V Egyenlo8(V a, char c) {
    return _mm256_cmpeq_epi8(a, _mm256_set1_epi8(c));
  }
  KELMORA_AVX2_CEL static V Kozott8(V a, char lo, char hi) {
    const V x = _mm256_sub_epi8(a, _mm256_set1_epi8(lo));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(x, _mm256_set1_epi8(static_cast<char>(hi - lo))), x);
  }
  // Above k: plus 127 - k, saturated, it reaches 128.
  KELMORA_AVX2_CEL static V Nagyobb8(V a, char k) {
    return _mm256_adds_epu8(a, _mm256_set1_epi8(static_cast<char>(127 - k)));
  }
  KELMORA_AVX2_CEL static std::uint64_t Felsobitek(V a) { return Avx2::Bitek(a); }
  // The sum of the lane's bytes once each is 0 or 1.
  KELMORA_AVX2_CEL static V Darab8(V a) {
    return _mm256_sad_epu8(_mm256_and_si256(a, _mm256_set1_epi8(1)), _mm256_setzero_si256());
  }
  // Pairs of digits, then fours, then all eight, as in Jegyek8.
  KELMORA_AVX2_CEL static V Nyolc(V a) {
    a = _mm256_madd_epi16(_mm256_maddubs_epi16(a, _mm256_set1_epi16(0x010A)),
                          _mm256_set1_epi32(0x00010064));
    return _mm256_add_epi64(_mm256_mul_epu32(a, _mm256_set1_epi64x(10000)),
                            _mm256_srli_epi64(a, 32));
  }
  KELMORA_AVX2_CEL static V Szoroz(V a, std::uint32_t k) {
    return _mm256_mul_epu32(a, _mm256_set1_epi64x(k));
  }
  KELMORA_AVX2_CEL static void Kiir(int *ki, V a) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki),
                     _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                         a, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6))));
  }
};

#define KELMORA_SAVOK_CEL KELMORA_AVX2_CEL
#define KELMORA_SAVOK_NEVTER avx2savok
#include "egyenlegsavok.h"
#include "parositas.h"
#undef KELMORA_SAVOK_NEVTER
#undef KELMORA_SAVOK_CEL

KELMORA_AVX2_CEL inline std::size_t Avx2::Parosit(const std::uint32_t *pvHelyek,
                                                  const std::uint32_t *svHelyek, std::size_t n,
                                                  Szakasz *az, Szakasz *sz) {
  return avx2savok::Parosit<Avx2>(pvHelyek, svHelyek, n, az, sz);
}

KELMORA_AVX2_CEL inline void Avx2::Egyenlegek(const char *p, const Szakasz *sz, int *egyl,
                                              std::size_t n) {
  avx2savok::Egyenlegek<Avx2Savok>(p, sz, egyl, n);
}
