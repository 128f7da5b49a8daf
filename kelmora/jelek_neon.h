#pragma once
// The NEON kernel (arm64, Advanced SIMD, which every arm64 processor has): 64 bytes at a time for
// the masks, records paired four at a time, balance texts parsed two at a time at the first two
// levels: at the whole rule, two lanes lose to one text at a time.
// NEON has no byte movemask: masks come from narrowing shifts. Little-endian only, as jelek.cpp
// chooses it.

#include <arm_acle.h>
#include <arm_neon.h>

#define KELMORA_CEL neon
#define KELMORA_CEL_VEKTOR int64x2_t
#define KELMORA_CEL_VEKTOR32 int32x4_t
#include "cel_eleje.h"

namespace neon {

inline uint8x16_t Betolt(const void *q) { return vld1q_u8(static_cast<const std::uint8_t *>(q)); }

// The pairing's lanes: four places.
struct Helyek : HelyMuveletek<Helyek> {
  static constexpr std::size_t egyszerre = 4;
  // Every lane all ones: then the smallest is not 0.
  static bool Mind(M a) { return vminvq_u32(vreinterpretq_u32_s32(a.v)) != 0; }
  // Writes the four stretches with starts e and lengths h to ki: a store of two vectors
  // interleaves them.
  static void Szakaszok(Szakasz *ki, V e, V h) {
    vst2q_u32(reinterpret_cast<std::uint32_t *>(ki),
              uint32x4x2_t{{vreinterpretq_u32_s32(e), vreinterpretq_u32_s32(h)}});
  }
};
static_assert(HelySavok<Helyek>);

// The balance parse's lanes: two texts. A shift by a vector takes a signed count from the low byte
// of each lane, and a negative one shifts the other way; from 64 on, either way, it gives 0.
struct Szovegek : Muveletek {
  using M = Valasztas<Szovegek>;
  static constexpr std::size_t egyszerre = 2;

  static uint64x2_t U(V a) { return vreinterpretq_u64_s64(a); }
  static uint8x16_t B(V a) { return vreinterpretq_u8_s64(a); }
  static V Vissza(uint64x2_t a) { return vreinterpretq_s64_u64(a); }
  static V Vissza(uint8x16_t a) { return vreinterpretq_s64_u8(a); }

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  static V Hosszak(const Szakasz *sz) {
    return Vissza(vshrq_n_u64(vreinterpretq_u64_u8(Betolt(sz)), 32));
  }
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    const uint64x2_t a = vreinterpretq_u64_u8(Betolt(p + sz[0].eleje)),
                     b = vreinterpretq_u64_u8(Betolt(p + sz[1].eleje));
    elso = Vissza(vzip1q_u64(a, b));
    masodik = Vissza(vzip2q_u64(a, b));
  }
  // A count from its low 32 bits, at most 64, as a shift takes it: counts are lengths in bits,
  // far within 2^31 either side of 0, so that these bits, unsigned, are 64 or more just where the
  // count is, negative counts too.
  static int64x2_t Legfeljebb64(V n) {
    return vreinterpretq_s64_u32(vminq_u32(vreinterpretq_u32_s64(n), vdupq_n_u32(64)));
  }
  static V Balra(V a, V n) { return Vissza(vshlq_u64(U(a), Legfeljebb64(n))); }
  static V Jobbra(V a, V n) { return Vissza(vshlq_u64(U(a), vnegq_s64(Legfeljebb64(n)))); }
  static V Balra(V a, int n) { return Vissza(U(a) << n); }
  static V Jobbra(V a, int n) { return Vissza(U(a) >> n); }
  static M Egyenlo(V a, V b) { return {a == b}; }
  static M Nagyobb(V a, V b) { return {a > b}; }
  // Some lane all ones: the largest of its halves is not 0.
  static bool Egyik(M a) { return vmaxvq_u32(vreinterpretq_u32_s64(a.v)) != 0; }
  static M Barmely(V a, V b) { return {vreinterpretq_s64_u64(vtstq_s64(a, b))}; }
  static V Egyenlo8(V a, char c) {
    return Vissza(vceqq_u8(B(a), vdupq_n_u8(static_cast<std::uint8_t>(c))));
  }
  static V Valaszt(M m, V a, V b) { return vbslq_s64(U(m.v), a, b); }
  static V Nagyobb8(V a, char k) {
    return Vissza(vcgtq_u8(B(a), vdupq_n_u8(static_cast<std::uint8_t>(k))));
  }
  // Bits 4 * j to 4 * j + 3 are the top bit of byte j: each 16 bits, shifted right by 4 and
  // narrowed to 8, keep the high half of the low byte and the low half of the high one.
  static constexpr unsigned savbitek = 32;
  static std::uint64_t Felsobitek(V a) {
    const uint8x16_t felso = vcltzq_s8(vreinterpretq_s8_s64(a));
    return vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(felso), 4)), 0);
  }
  // Each byte, or 16 bits, times its part of s, then each pair added by a widening pairwise add.
  static V Osszevon8(V a, V s) { return vreinterpretq_s64_u16(vpaddlq_u8(vmulq_u8(B(a), B(s)))); }
  static V Osszevon16(V a, V s) {
    return vreinterpretq_s64_u32(
        vpaddlq_u16(vmulq_u16(vreinterpretq_u16_s64(a), vreinterpretq_u16_s64(s))));
  }
  static V Szoroz(V a, std::uint32_t k) { return Vissza(vmull_n_u32(vmovn_u64(U(a)), k)); }
  static void Kiir(int *ki, V a) { vst1_s32(ki, vmovn_s64(a)); }
};
static_assert(SzovegSavok<Szovegek> && !TeljesSzovegSavok<Szovegek>);

struct Jelek {
  // Bit k of the result is set when byte k of the 64 is all ones, where the four masks hold bytes
  // 4 * j + r of the 64 at byte j of mask r, as a load that takes every fourth byte gives them.
  // Each shift-and-insert keeps the top bits of its first operand and puts the second, shifted
  // right, below them: the bytes of m3 to m0 become bits 7 to 4 and again 3 to 0 of each byte,
  // and narrowing each 16 bits by 4 keeps bits 4 to 7 of the even byte and 0 to 3 of the odd one.
  static std::uint64_t Bitek(uint8x16_t m0, uint8x16_t m1, uint8x16_t m2, uint8x16_t m3) {
    const uint8x16_t m01 = vsriq_n_u8(m1, m0, 1), m23 = vsriq_n_u8(m3, m2, 1);
    const uint8x16_t m0123 = vsriq_n_u8(m23, m01, 2);
    const uint8x16_t ketszer = vsriq_n_u8(m0123, m0123, 4);
    return vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(ketszer), 4)), 0);
  }

  // Three places of each mask without a test, not four: here a test costs fewer instructions than
  // the fourth place does in the words that lack one.
  static constexpr unsigned feltetlen = 3;

  // As kotegolvaso::Kiterit. The mask reversed, the lowest set bit is the highest: its count of
  // leading zeros is its place, and of 0 it is 64, past every place, with no test. The count is
  // one instruction of its own.
  template <unsigned feltetlen>
  static std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
    constexpr std::uint64_t felso = std::uint64_t{1} << 63;
    const auto db = static_cast<std::uint32_t>(std::popcount(m));
    std::uint64_t r = __rbitll(m);
    for (std::size_t k = 0; k < feltetlen; ++k) {
      const int c = std::countl_zero(r);
      ki[k] = alap + static_cast<std::uint32_t>(c);
      r &= ~(felso >> (c & 63));
    }
    for (std::size_t k = feltetlen; r != 0; ++k) {
      const int c = std::countl_zero(r);
      ki[k] = alap + static_cast<std::uint32_t>(c);
      r &= ~(felso >> c);
    }
    return db;
  }

  static void Maszkok(const char *p, std::size_t szavak, std::uint64_t *pv, std::uint64_t *sv) {
    const uint8x16_t pvb = vdupq_n_u8(azonositoVege), svb = vdupq_n_u8(rekordVege);
    for (const std::uint64_t *const vege = pv + szavak; pv != vege; p += 64) {
      const uint8x16x4_t b = vld4q_u8(reinterpret_cast<const std::uint8_t *>(p));
      *pv++ = Bitek(vceqq_u8(b.val[0], pvb), vceqq_u8(b.val[1], pvb), vceqq_u8(b.val[2], pvb),
                    vceqq_u8(b.val[3], pvb));
      *sv++ = Bitek(vceqq_u8(b.val[0], svb), vceqq_u8(b.val[1], svb), vceqq_u8(b.val[2], svb),
                    vceqq_u8(b.val[3], svb));
    }
  }

  using Parositas = Helyek;
  using Elemzes = Szovegek;
};
static_assert(Kotegkernel<Jelek>);

} // namespace neon

#include "cel_vege.h"
