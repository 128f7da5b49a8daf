#pragma once
// The SSE2 kernel: 16 bytes at a time; every x86-64 machine has it. It pairs records four at a
// time, and parses the balance texts two at a time at the first level only: at the others, two
// lanes built from what SSE2 has lose to one text at a time.

#include <emmintrin.h>

#define KELMORA_CEL sse2
#define KELMORA_CEL_VEKTOR __m128i
#define KELMORA_CEL_VEKTOR32 std::int32_t __attribute__((vector_size(16)))
#include "celok/cel_eleje.h"

namespace sse2 {

inline __m128i Betolt(const void *q) { return _mm_loadu_si128(static_cast<const __m128i *>(q)); }

// The pairing's lanes: four places.
struct Helyek : HelyMuveletek<Helyek> {
  static constexpr std::size_t egyszerre = 4;
  // Bit j of the movemask is the top bit of byte j.
  static bool Mind(M a) { return _mm_movemask_epi8(reinterpret_cast<__m128i>(a.v)) == 0xFFFF; }
  // Writes the four stretches with starts e and lengths h to ki.
  static void Szakaszok(Szakasz *ki, V e, V h) {
    const __m128i ev = reinterpret_cast<__m128i>(e), hv = reinterpret_cast<__m128i>(h);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki), _mm_unpacklo_epi32(ev, hv));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki + 2), _mm_unpackhi_epi32(ev, hv));
  }
};
static_assert(HelySavok<Helyek>);

// The balance parse's lanes: two texts. SSE2 shifts both lanes of a vector by one count and
// compares 64-bit lanes not at all; those are built from what it has.
struct Szovegek : Muveletek {
  using M = Valasztas<Szovegek>;
  static constexpr std::size_t egyszerre = 2;

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  static V Hosszak(const Szakasz *sz) { return _mm_srli_epi64(Betolt(sz), 32); }
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const V a = Betolt(p + sz[0].eleje), b = Betolt(p + sz[1].eleje);
    elso = _mm_unpacklo_epi64(a, b);
    masodik = _mm_unpackhi_epi64(a, b);
  }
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
  // Both halves of a lane equal.
  static M Egyenlo(V a, V b) {
    const V e = _mm_cmpeq_epi32(a, b);
    return {_mm_and_si128(e, _mm_shuffle_epi32(e, _MM_SHUFFLE(2, 3, 0, 1)))};
  }
  // a > b where b - a is negative: the sign of the difference, turned where it overflowed (a and b
  // of unlike signs, and the difference's sign unlike b's), then spread over the lane.
  static M Nagyobb(V a, V b) {
    V d = _mm_sub_epi64(b, a);
    d = _mm_xor_si128(d, _mm_and_si128(_mm_xor_si128(b, a), _mm_xor_si128(b, d)));
    return {_mm_shuffle_epi32(_mm_srai_epi32(d, 31), _MM_SHUFFLE(3, 3, 1, 1))};
  }
  // Bit l of the movemask is the top bit of lane l.
  static bool Egyik(M m) { return _mm_movemask_pd(_mm_castsi128_pd(m.v)) != 0; }
  static V Valaszt(M m, V a, V b) {
    return _mm_or_si128(_mm_and_si128(m.v, a), _mm_andnot_si128(m.v, b));
  }
  // Above k: plus 127 - k, saturated, it reaches 128.
  static V Nagyobb8(V a, char k) {
    return _mm_adds_epu8(a, _mm_set1_epi8(static_cast<char>(127 - k)));
  }
  // Bit 8 * l + j is the top bit of byte j of lane l.
  static constexpr unsigned savbitek = 8;
  static bool VanFelsobit(V a) { return _mm_movemask_epi8(a) != 0; }
  static std::uint64_t Felsobitek(V a) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(a))};
  }
  // Without a byte product: the 16 bits times s, whose low byte is the low byte's product, plus
  // the high byte, which leaves the high byte's products above.
  static V Osszevon8(V a, V s) {
    return _mm_and_si128(_mm_add_epi16(_mm_mullo_epi16(a, s), _mm_srli_epi16(a, 8)),
                         _mm_set1_epi16(0xFF));
  }
  static V Osszevon16(V a, V s) { return _mm_madd_epi16(a, s); }
  static V Szoroz(V a, std::uint32_t k) { return _mm_mul_epu32(a, _mm_set1_epi64x(k)); }
  static void Kiir(int *ki, V a, M negativ) {
    _mm_storel_epi64(reinterpret_cast<__m128i *>(ki),
                     _mm_shuffle_epi32(Ellentett(a, negativ), _MM_SHUFFLE(3, 1, 2, 0)));
  }
};
static_assert(ElsoSzintSavok<Szovegek> && !SzovegSavok<Szovegek>);

struct Jelek {
  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
    const __m128i pvb = _mm_set1_epi8(azonositoVege), svb = _mm_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      std::uint64_t mp = 0;
      std::uint64_t ms = 0;
      for (unsigned k = 0; k < 64; k += 16) {
        const __m128i v = Betolt(p + k);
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
  using Parositas = Helyek;
  using Elemzes = Szovegek;
};
static_assert(Kotegkernel<Jelek>);

} // namespace sse2

#include "celok/cel_vege.h"
