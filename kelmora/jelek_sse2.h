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
  static void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n);
};

// The lane primitives of the balance parse (egyenlegsavok.h): two lanes. SSE2 shifts both lanes
// of a vector by one count and compares 64-bit lanes not at all; those are built from what it has.
struct Sse2Savok {
  using V = __m128i;
  static constexpr std::size_t db = 2;

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  static V Hosszak(const Szakasz *sz) { return _mm_srli_epi64(Sse2::Betolt(sz), 32); }
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const V a = Sse2::Betolt(p + sz[0].eleje), b = Sse2::Betolt(p + sz[1].eleje);
    elso = _mm_unpacklo_epi64(a, b);
    masodik = _mm_unpackhi_epi64(a, b);
  }
  static V Egy(std::uint64_t x) { return _mm_set1_epi64x(static_cast<long long>(x)); }
  static V Es(V a, V b) { return _mm_and_si128(a, b); }
  static V Vagy(V a, V b) { return _mm_or_si128(a, b); }
  static V Kizaro(V a, V b) { return _mm_xor_si128(a, b); }
  static V EsNem(V a, V b) { return _mm_andnot_si128(b, a); }
  static V Osszeg(V a, V b) { return _mm_add_epi64(a, b); }
  static V Kulonbseg(V a, V b) { return _mm_sub_epi64(a, b); }
  // The low lane of a, the high lane of b.
  static V Also(V a, V b) {
    return _mm_castpd_si128(_mm_move_sd(_mm_castsi128_pd(b), _mm_castsi128_pd(a)));
  }
  // A shift takes its count, unsigned, from the low lane of n: the high lane's count is moved
  // there for a shift of its own.
  static V Balra(V a, V n) {
    return Also(_mm_sll_epi64(a, n), _mm_sll_epi64(a, _mm_unpackhi_epi64(n, n)));
  }
  static V Jobbra(V a, V n) {
    return Also(_mm_srl_epi64(a, n), _mm_srl_epi64(a, _mm_unpackhi_epi64(n, n)));
  }
  static V Balra(V a, int n) { return _mm_slli_epi64(a, n); }
  static V Jobbra(V a, int n) { return _mm_srli_epi64(a, n); }
  // A choice of lanes: all ones in the lanes chosen.
  using M = __m128i;
  // Both halves of a lane equal.
  static M Egyenlo(V a, V b) {
    const V e = _mm_cmpeq_epi32(a, b);
    return _mm_and_si128(e, _mm_shuffle_epi32(e, _MM_SHUFFLE(2, 3, 0, 1)));
  }
  // a > b where b - a is negative: the sign of the difference, turned where it overflowed (a and b
  // of unlike signs, and the difference's sign unlike b's), then spread over the lane.
  static M Nagyobb(V a, V b) {
    V d = _mm_sub_epi64(b, a);
    d = _mm_xor_si128(d, _mm_and_si128(_mm_xor_si128(b, a), _mm_xor_si128(b, d)));
    return _mm_shuffle_epi32(_mm_srai_epi32(d, 31), _MM_SHUFFLE(3, 3, 1, 1));
  }
  static M Nem(M m) { return _mm_xor_si128(m, _mm_set1_epi32(-1)); }
  static V Valaszt(M m, V a, V b) {
    return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
  }
  static V Ellentett(V a, M m) { return _mm_sub_epi64(_mm_xor_si128(a, m), m); }
  // Bit l is the top bit of lane l.
  static unsigned Bitek(M m) { return static_cast<unsigned>(_mm_movemask_pd(_mm_castsi128_pd(m))); }
  static V Egyenlo8(V a, char c) { return _mm_cmpeq_epi8(a, _mm_set1_epi8(c)); }
  static V Kozott8(V a, char lo, char hi) {
    const V x = _mm_sub_epi8(a, _mm_set1_epi8(lo));
    return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(static_cast<char>(hi - lo))), x);
  }
  // Above k: plus 127 - k, saturated, it reaches 128.
  static V Nagyobb8(V a, char k) {
    return _mm_adds_epu8(a, _mm_set1_epi8(static_cast<char>(127 - k)));
  }
  static std::uint64_t Felsobitek(V a) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(a))};
  }
  // The sum of the lane's bytes once each is 0 or 1.
  static V Darab8(V a) {
    return _mm_sad_epu8(_mm_and_si128(a, _mm_set1_epi8(1)), _mm_setzero_si128());
  }
  // Pairs of digits, then fours, then all eight, as in Jegyek8. Without a byte product, a pair is
  // its 16 bits times 10, the second digit's part of that left in the high byte, plus the second.
  static V Nyolc(V a) {
    a = _mm_and_si128(_mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(10)), _mm_srli_epi16(a, 8)),
                      _mm_set1_epi16(0xFF));
    a = _mm_madd_epi16(a, _mm_set1_epi32(0x00010064));
    return _mm_add_epi64(_mm_mul_epu32(a, _mm_set1_epi64x(10000)), _mm_srli_epi64(a, 32));
  }
  static V Szoroz(V a, std::uint32_t k) { return _mm_mul_epu32(a, _mm_set1_epi64x(k)); }
  static void Kiir(int *ki, V a) {
    _mm_storel_epi64(reinterpret_cast<__m128i *>(ki),
                     _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0)));
  }
};

// Compiled for the baseline, which has SSE2.
#define KELMORA_SAVOK_CEL
#define KELMORA_SAVOK_NEVTER sse2savok
#include "egyenlegsavok.h"
#include "parositas.h"
#undef KELMORA_SAVOK_NEVTER
#undef KELMORA_SAVOK_CEL

inline std::size_t Sse2::Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                                 std::size_t n, Szakasz *az, Szakasz *sz) {
  return sse2savok::Parosit<Sse2>(pvHelyek, svHelyek, n, az, sz);
}

inline void Sse2::Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  sse2savok::ElsoSzinten<Sse2Savok>(p, sz, egyl, n);
}
