#pragma once
// The AVX-512 kernel: the AVX2 kernel's pairing, but one compare per 64 bytes for the masks, the
// places of a word's separators from one compress of the byte numbers 0 to 63 (VBMI2) instead of
// a count of trailing zeros each, and the balance texts eight at a time.

#include "celok/jelek_avx2.h"

#include <immintrin.h>

#define KELMORA_CEL avx512
#define KELMORA_CEL_UTASITASOK "avx2,bmi,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi2"
#define KELMORA_CEL_VEKTOR __m512i
#define KELMORA_CEL_VEKTOR32 std::int32_t __attribute__((vector_size(64)))
#include "celok/cel_eleje.h"

namespace avx512 {

// The balance parse's lanes: eight texts. Where an instruction gives a mask, it is spread to the
// lanes or bytes. The zero-masked forms, with every lane, as in Jelek::Negyed.
struct Szovegek : Muveletek {
  using M = __mmask8; // bit l for lane l
  using Muveletek::Es;
  static constexpr std::size_t egyszerre = 8;
  static constexpr M mind = 0xFF;

  static V Hosszak(const Szakasz *sz) {
    return _mm512_maskz_srli_epi64(mind, _mm512_loadu_si512(sz), 32);
  }
  // Texts 0, 2, 4 and 6 share one vector, the others the second, so that unpacking their halves
  // gives the words in lane order. (A gather of the eight words, rather than loads, was slower on
  // AMD Zen 4.)
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const V paros = Negy(p, sz), paratlan = Negy(p, sz + 1);
    elso = _mm512_maskz_unpacklo_epi64(mind, paros, paratlan);
    masodik = _mm512_maskz_unpackhi_epi64(mind, paros, paratlan);
  }
  // The 16 bytes from each of p + sz[0].eleje, p + sz[2].eleje, p + sz[4].eleje, p + sz[6].eleje.
  static V Negy(const char *p, const Szakasz *sz) {
    const V v = _mm512_zextsi128_si512(avx2::Tizenhat(p + sz[0].eleje));
    return _mm512_maskz_inserti32x4(
        0xFFFF,
        _mm512_maskz_inserti32x4(
            0xFFFF, _mm512_maskz_inserti32x4(0xFFFF, v, avx2::Tizenhat(p + sz[2].eleje), 1),
            avx2::Tizenhat(p + sz[4].eleje), 2),
        avx2::Tizenhat(p + sz[6].eleje), 3);
  }
  static V Bajtonkent(__mmask64 m) { return _mm512_movm_epi8(m); }
  static V Balra(V a, V n) { return _mm512_maskz_sllv_epi64(mind, a, n); }
  static V Jobbra(V a, V n) { return _mm512_maskz_srlv_epi64(mind, a, n); }
  static V Balra(V a, int n) { return _mm512_maskz_slli_epi64(mind, a, static_cast<unsigned>(n)); }
  static V Jobbra(V a, int n) { return _mm512_maskz_srli_epi64(mind, a, static_cast<unsigned>(n)); }
  static M Egyenlo(V a, V b) { return _mm512_cmpeq_epi64_mask(a, b); }
  static M Nagyobb(V a, V b) { return _mm512_cmpgt_epi64_mask(a, b); }
  static M Es(M m, M n) { return m & n; }
  static M Nem(M m) { return static_cast<M>(~m); }
  static bool Egyik(M m) { return m != 0; }
  static bool Mind(M m) { return m == mind; }
  static V Valaszt(M m, V a, V b) { return _mm512_mask_blend_epi64(m, b, a); }
  static V Ellentett(V a, M m) { return _mm512_mask_sub_epi64(a, m, _mm512_setzero_si512(), a); }
  static M Barmely(V a, V b) { return _mm512_test_epi64_mask(a, b); }
  static V Bajtosszeg(V a) { return _mm512_sad_epu8(a, _mm512_setzero_si512()); }
  static V Osszevon8(V a, V s) { return _mm512_maddubs_epi16(a, s); }
  static V Osszevon16(V a, V s) { return _mm512_madd_epi16(a, s); }
  static V Szoroz(V a, std::uint32_t k) {
    return _mm512_maskz_mul_epu32(mind, a, _mm512_set1_epi64(k));
  }
  static V Egyenlo8(V a, char c) {
    return Bajtonkent(_mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8(c)));
  }
  static V Kozott8(V a, char lo, char hi) {
    return Bajtonkent(_mm512_cmple_epu8_mask(_mm512_sub_epi8(a, _mm512_set1_epi8(lo)),
                                             _mm512_set1_epi8(static_cast<char>(hi - lo))));
  }
  static V Nagyobb8(V a, char k) {
    return Bajtonkent(_mm512_cmpgt_epu8_mask(a, _mm512_set1_epi8(k)));
  }
  // Bit 8 * l + j is the top bit of byte j of lane l.
  static constexpr unsigned savbitek = 8;
  static std::uint64_t Felsobitek(V a) { return _mm512_movepi8_mask(a); }
  static bool VanFelsobit(V a) { return _mm512_movepi8_mask(a) != 0; }
  static void Kiir(int *ki, V a, M negativ) {
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(ki),
                        _mm512_maskz_cvtepi64_epi32(mind, Ellentett(a, negativ)));
  }
};
static_assert(TeljesSzovegSavok<Szovegek>);

struct Jelek {
  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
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
  static __m128i Negyed(__m512i v, std::size_t j) {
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

  // As the batch reader's Kiterit. Byte k of the compress's source is k, and it moves those at the
  // set bits of m to the bottom, in order. They are widened and written 16 at a time, whatever
  // feltetlen: up to 16 places beyond the count, which the caller's room allows.
  template <unsigned feltetlen>
  static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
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

  // The pairing is AVX2's, eight places at a time.
  using Parositas = avx2::Helyek;
  using Elemzes = Szovegek;
};
static_assert(Kotegkernel<Jelek>);

} // namespace avx512

#include "celok/cel_vege.h"
