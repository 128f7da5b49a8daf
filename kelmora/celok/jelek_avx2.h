#pragma once
// The AVX2 kernel: 32 bytes at a time, the places of a word's separators by the bit instructions,
// records paired eight at a time and balance texts parsed four at a time.

#include <immintrin.h>

#define KELMORA_CEL avx2
#define KELMORA_CEL_UTASITASOK "avx2,bmi,popcnt"
#define KELMORA_CEL_VEKTOR __m256i
#define KELMORA_CEL_VEKTOR32 std::int32_t __attribute__((vector_size(32)))
#include "celok/cel_eleje.h"

namespace avx2 {

inline __m256i Betolt(const void *q) { return _mm256_loadu_si256(static_cast<const __m256i *>(q)); }

// Bit j is the top bit of byte j.
inline std::uint64_t Bajtbitek(__m256i v) {
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v))};
}

// The pairing's lanes: eight places.
struct Helyek : HelyMuveletek<Helyek> {
  static constexpr std::size_t egyszerre = 8;
  static bool Mind(M a) {
    return _mm256_testc_si256(reinterpret_cast<__m256i>(a.v), _mm256_set1_epi32(-1)) != 0;
  }
  // Writes the eight stretches with starts e and lengths h, lane by lane, to ki.
  static void Szakaszok(Szakasz *ki, V e, V h) {
    // Records 0, 1, 4 and 5 in the first, 2, 3, 6 and 7 in the second.
    const __m256i also = _mm256_unpacklo_epi32(reinterpret_cast<__m256i>(e),
                                               reinterpret_cast<__m256i>(h)),
                  felso = _mm256_unpackhi_epi32(reinterpret_cast<__m256i>(e),
                                                reinterpret_cast<__m256i>(h));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(ki),
                        _mm256_permute2x128_si256(also, felso, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(ki + 4),
                        _mm256_permute2x128_si256(also, felso, 0x31));
  }
};
static_assert(HelySavok<Helyek>);

// The 16 bytes from q.
inline __m128i Tizenhat(const char *q) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
}

// The balance parse's lanes: four texts.
struct Szovegek : Muveletek {
  using M = Valasztas<Szovegek>;
  static constexpr std::size_t egyszerre = 4;

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  static V Hosszak(const Szakasz *sz) { return _mm256_srli_epi64(Betolt(sz), 32); }
  // Texts 0 and 2 share one vector, 1 and 3 the other, so that unpacking their halves gives the
  // words in lane order.
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const V paros = Ket(p, sz[0], sz[2]), paratlan = Ket(p, sz[1], sz[3]);
    elso = _mm256_unpacklo_epi64(paros, paratlan);
    masodik = _mm256_unpackhi_epi64(paros, paratlan);
  }
  // The 16 bytes from p + a.eleje, then those from p + b.eleje.
  static V Ket(const char *p, Szakasz a, Szakasz b) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Tizenhat(p + a.eleje)),
                                   Tizenhat(p + b.eleje), 1);
  }
  static V Balra(V a, V n) { return _mm256_sllv_epi64(a, n); }
  static V Jobbra(V a, V n) { return _mm256_srlv_epi64(a, n); }
  static V Balra(V a, int n) { return _mm256_slli_epi64(a, n); }
  static V Jobbra(V a, int n) { return _mm256_srli_epi64(a, n); }
  static M Egyenlo(V a, V b) { return {_mm256_cmpeq_epi64(a, b)}; }
  static M Nagyobb(V a, V b) { return {_mm256_cmpgt_epi64(a, b)}; }
  // Bit l of the movemask is the top bit of lane l.
  static bool Egyik(M a) { return _mm256_movemask_pd(_mm256_castsi256_pd(a.v)) != 0; }
  static bool Mind(M a) { return _mm256_movemask_pd(_mm256_castsi256_pd(a.v)) == 0xF; }
  static V Valaszt(M m, V a, V b) { return _mm256_blendv_epi8(b, a, m.v); }
  static M Barmely(V a, V b) {
    return {_mm256_xor_si256(_mm256_cmpeq_epi64(_mm256_and_si256(a, b), _mm256_setzero_si256()),
                             _mm256_set1_epi64x(-1))};
  }
  static V Egyenlo8(V a, char c) { return _mm256_cmpeq_epi8(a, _mm256_set1_epi8(c)); }
  static V Kozott8(V a, char lo, char hi) {
    const V x = _mm256_sub_epi8(a, _mm256_set1_epi8(lo));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(x, _mm256_set1_epi8(static_cast<char>(hi - lo))), x);
  }
  // Above k: plus 127 - k, saturated, it reaches 128.
  static V Nagyobb8(V a, char k) {
    return _mm256_adds_epu8(a, _mm256_set1_epi8(static_cast<char>(127 - k)));
  }
  // Bit 8 * l + j is the top bit of byte j of lane l.
  static constexpr unsigned savbitek = 8;
  static std::uint64_t Felsobitek(V a) { return Bajtbitek(a); }
  static bool VanFelsobit(V a) { return _mm256_movemask_epi8(a) != 0; }
  static V Bajtosszeg(V a) { return _mm256_sad_epu8(a, _mm256_setzero_si256()); }
  static V Osszevon8(V a, V s) { return _mm256_maddubs_epi16(a, s); }
  static V Osszevon16(V a, V s) { return _mm256_madd_epi16(a, s); }
  static V Szoroz(V a, std::uint32_t k) { return _mm256_mul_epu32(a, _mm256_set1_epi64x(k)); }
  static void Kiir(int *ki, V a, M negativ) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki),
                     _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                         Ellentett(a, negativ), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6))));
  }
};
static_assert(TeljesSzovegSavok<Szovegek>);

struct Jelek {
  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
    const __m256i pvb = _mm256_set1_epi8(azonositoVege), svb = _mm256_set1_epi8(rekordVege);
    for (std::size_t i = 0; i < szavak; ++i, p += 64) {
      const __m256i a = Betolt(p), f = Betolt(p + 32);
      pv[i] = Bajtbitek(_mm256_cmpeq_epi8(a, pvb)) | Bajtbitek(_mm256_cmpeq_epi8(f, pvb)) << 32;
      sv[i] = Bajtbitek(_mm256_cmpeq_epi8(a, svb)) | Bajtbitek(_mm256_cmpeq_epi8(f, svb)) << 32;
    }
  }

  // As the batch reader's Kiterit, with the machine's instructions, whose count of trailing zeros
  // of 0 is 64 and needs no top bit.
  template <unsigned feltetlen>
  static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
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

  using Parositas = Helyek;
  using Elemzes = Szovegek;
};
static_assert(Kotegkernel<Jelek>);

} // namespace avx2

#include "celok/cel_vege.h"
