#pragma once
// The NEON kernel (arm64, Advanced SIMD, which every arm64 processor has): 64 bytes at a time for
// the masks, records paired eight at a time, balance texts parsed four at a time: at the first two
// levels where they are short, else by the runs of their digits (Futasok), which a table lookup
// moves into place, one text a vector. The whole rule in lanes (Altalanos) would cost more.
// NEON has no byte movemask: masks come from narrowing shifts. Little-endian only, as jelek.cpp
// chooses it.

#include <arm_acle.h>
#include <arm_neon.h>

#define KELMORA_CEL neon
#include "celok/cel_eleje.h"

namespace neon {

// The 16 bytes from 16 * k move a run of k bytes from the start of a vector to its end, as the
// indexes of a table lookup: byte j takes byte j + k - 16, and those before the run an index past
// the vector, which gives 0.
struct Igazitas {
  std::uint8_t sorok[17 * 16];
};
constexpr Igazitas IgazitasTabla() {
  Igazitas t{};
  for (unsigned k = 0; k <= 16; ++k)
    for (unsigned j = 0; j < 16; ++j)
      t.sorok[16 * k + j] = static_cast<std::uint8_t>(j + k - 16);
  return t;
}
inline constexpr Igazitas igazitas = IgazitasTabla();

inline uint8x16_t Betolt(const void *q) { return vld1q_u8(static_cast<const std::uint8_t *>(q)); }

// Lanes in two vectors, as many as both hold, so that what a group costs besides its lanes (the
// loads of its places, the tests, the loop) is paid once for twice the lanes.
template <class T> struct Par {
  T a, b; // the lower lanes, the upper
};

// The pairing's lanes: eight places.
struct Helyek {
  using V = Par<int32x4_t>;
  using M = Valasztas<Helyek>;
  static constexpr std::size_t egyszerre = 8;
  static V Betolt(const std::uint32_t *q) {
    const int32x4x2_t v = vld1q_s32_x2(reinterpret_cast<const std::int32_t *>(q));
    return {v.val[0], v.val[1]};
  }
  static V Egy(std::uint32_t x) {
    const int32x4_t v = vdupq_n_s32(static_cast<std::int32_t>(x));
    return {v, v};
  }
  static V Osszeg(V x, V y) { return {vaddq_s32(x.a, y.a), vaddq_s32(x.b, y.b)}; }
  static V Kulonbseg(V x, V y) { return {vsubq_s32(x.a, y.a), vsubq_s32(x.b, y.b)}; }
  static M Nagyobb(V x, V y) {
    return {
        {vreinterpretq_s32_u32(vcgtq_s32(x.a, y.a)), vreinterpretq_s32_u32(vcgtq_s32(x.b, y.b))}};
  }
  static M Es(M x, M y) { return {{vandq_s32(x.v.a, y.v.a), vandq_s32(x.v.b, y.v.b)}}; }
  // Every lane all ones: then the smallest of either vector is not 0.
  static bool Mind(M m) {
    return vminvq_u32(vminq_u32(vreinterpretq_u32_s32(m.v.a), vreinterpretq_u32_s32(m.v.b))) != 0;
  }
  // Writes the eight stretches with starts e and lengths h to ki: a store of two vectors
  // interleaves them.
  static void Szakaszok(Szakasz *ki, V e, V h) {
    auto *const k = reinterpret_cast<std::uint32_t *>(ki);
    const uint32x4x2_t also{{vreinterpretq_u32_s32(e.a), vreinterpretq_u32_s32(h.a)}},
        felso{{vreinterpretq_u32_s32(e.b), vreinterpretq_u32_s32(h.b)}};
    vst2q_u32(k, also);
    vst2q_u32(k + 8, felso);
  }
};
static_assert(HelySavok<Helyek>);

// The balance parse's lanes: four texts. A shift by a vector takes a signed count from the low byte
// of each lane, and a negative one shifts the other way; from 64 on, either way, it gives 0.
struct Szovegek {
  using V = Par<int64x2_t>;
  using M = Valasztas<Szovegek>;
  static constexpr std::size_t egyszerre = 4;
  static uint64x2_t U(int64x2_t a) { return vreinterpretq_u64_s64(a); }
  static uint32x4_t U32(int64x2_t a) { return vreinterpretq_u32_s64(a); }
  static uint8x16_t B(int64x2_t a) { return vreinterpretq_u8_s64(a); }
  static int64x2_t Vissza(uint64x2_t a) { return vreinterpretq_s64_u64(a); }
  static int64x2_t Vissza(uint8x16_t a) { return vreinterpretq_s64_u8(a); }

  static V Egy(std::uint64_t x) {
    const int64x2_t v = vdupq_n_s64(static_cast<std::int64_t>(x));
    return {v, v};
  }
  static V Es(V x, V y) { return {vandq_s64(x.a, y.a), vandq_s64(x.b, y.b)}; }
  static V Vagy(V x, V y) { return {vorrq_s64(x.a, y.a), vorrq_s64(x.b, y.b)}; }
  static V Kizaro(V x, V y) { return {veorq_s64(x.a, y.a), veorq_s64(x.b, y.b)}; }
  static V EsNem(V x, V y) { return {vbicq_s64(x.a, y.a), vbicq_s64(x.b, y.b)}; }
  static V Osszeg(V x, V y) { return {vaddq_s64(x.a, y.a), vaddq_s64(x.b, y.b)}; }
  static V Kulonbseg(V x, V y) { return {vsubq_s64(x.a, y.a), vsubq_s64(x.b, y.b)}; }

  // A Szakasz is its start, then its length: the length is the high half of its 64 bits.
  static int64x2_t Hossz2(const Szakasz *sz) {
    return Vissza(vshrq_n_u64(vreinterpretq_u64_u8(Betolt(sz)), 32));
  }
  static V Hosszak(const Szakasz *sz) { return {Hossz2(sz), Hossz2(sz + 2)}; }
  static void Szavak2(const char *p, const Szakasz *sz, int64x2_t &elso, int64x2_t &masodik) {
    const uint64x2_t a = vreinterpretq_u64_u8(Betolt(p + sz[0].eleje)),
                     b = vreinterpretq_u64_u8(Betolt(p + sz[1].eleje));
    elso = Vissza(vzip1q_u64(a, b));
    masodik = Vissza(vzip2q_u64(a, b));
  }
  static void Szavak(const char *p, const Szakasz *sz, V &elso, V &masodik) {
    Szavak2(p, sz, elso.a, masodik.a);
    Szavak2(p, sz + 2, elso.b, masodik.b);
  }

  // A count from its low 32 bits, at most 64, as a shift takes it: counts are lengths in bits,
  // far within 2^31 either side of 0, so that these bits, unsigned, are 64 or more just where the
  // count is, negative counts too.
  static int64x2_t Legfeljebb64(int64x2_t n) {
    return vreinterpretq_s64_u32(vminq_u32(U32(n), vdupq_n_u32(64)));
  }
  static int64x2_t Balra2(int64x2_t a, int64x2_t n) {
    return Vissza(vshlq_u64(U(a), Legfeljebb64(n)));
  }
  static int64x2_t Jobbra2(int64x2_t a, int64x2_t n) {
    return Vissza(vshlq_u64(U(a), vnegq_s64(Legfeljebb64(n))));
  }
  static V Balra(V x, V n) { return {Balra2(x.a, n.a), Balra2(x.b, n.b)}; }
  static V Jobbra(V x, V n) { return {Jobbra2(x.a, n.a), Jobbra2(x.b, n.b)}; }
  static V Balra(V x, int n) { return {Vissza(U(x.a) << n), Vissza(U(x.b) << n)}; }
  static V Jobbra(V x, int n) { return {Vissza(U(x.a) >> n), Vissza(U(x.b) >> n)}; }

  static M Egyenlo(V x, V y) {
    return {{Vissza(vceqq_s64(x.a, y.a)), Vissza(vceqq_s64(x.b, y.b))}};
  }
  static M Nagyobb(V x, V y) {
    return {{Vissza(vcgtq_s64(x.a, y.a)), Vissza(vcgtq_s64(x.b, y.b))}};
  }
  static M Barmely(V x, V y) {
    return {{Vissza(vtstq_s64(x.a, y.a)), Vissza(vtstq_s64(x.b, y.b))}};
  }
  // Some lane all ones: the largest of the halves of either vector is not 0. The two vectors are
  // joined by their largest, not by an or, which compilers make a select of the compares before.
  static bool Egyik(M m) { return vmaxvq_u32(vmaxq_u32(U32(m.v.a), U32(m.v.b))) != 0; }
  static V Valaszt(M m, V x, V y) {
    return {vbslq_s64(U(m.v.a), x.a, y.a), vbslq_s64(U(m.v.b), x.b, y.b)};
  }

  static V Egyenlo8(V x, char c) {
    const uint8x16_t k = vdupq_n_u8(static_cast<std::uint8_t>(c));
    return {Vissza(vceqq_u8(B(x.a), k)), Vissza(vceqq_u8(B(x.b), k))};
  }
  static V Kozott8(V x, char lo, char hi) {
    const uint8x16_t l = vdupq_n_u8(static_cast<std::uint8_t>(lo)),
                     h = vdupq_n_u8(static_cast<std::uint8_t>(hi - lo));
    return {Vissza(vcleq_u8(vsubq_u8(B(x.a), l), h)), Vissza(vcleq_u8(vsubq_u8(B(x.b), l), h))};
  }
  static V Nagyobb8(V x, char c) {
    const uint8x16_t k = vdupq_n_u8(static_cast<std::uint8_t>(c));
    return {Vissza(vcgtq_u8(B(x.a), k)), Vissza(vcgtq_u8(B(x.b), k))};
  }
  // Bits 16 * l to 16 * l + 15 are lane l's: the bytes with their top bit set become all ones,
  // and each lane is narrowed twice, saturated, to 16 bits, which are then 0 only where the lane
  // was.
  static constexpr unsigned savbitek = 16;
  // The largest byte of either vector, unsigned, is 128 or more.
  static bool VanFelsobit(V x) { return vmaxvq_u8(vorrq_u8(B(x.a), B(x.b))) >= 0x80; }
  static std::uint64_t Felsobitek(V x) {
    const uint64x2_t a = vreinterpretq_u64_u8(vcltzq_s8(vreinterpretq_s8_s64(x.a))),
                     b = vreinterpretq_u64_u8(vcltzq_s8(vreinterpretq_s8_s64(x.b)));
    const uint32x4_t negy = vqmovn_high_u64(vqmovn_u64(a), b);
    return vget_lane_u64(vreinterpret_u64_u16(vqmovn_u32(negy)), 0);
  }

  // Each byte, or 16 bits, times its part of s, then each pair added by a widening pairwise add.
  static int64x2_t Osszevon8(int64x2_t a, int64x2_t s) {
    return vreinterpretq_s64_u16(vpaddlq_u8(vmulq_u8(B(a), B(s))));
  }
  static int64x2_t Osszevon16(int64x2_t a, int64x2_t s) {
    return vreinterpretq_s64_u32(
        vpaddlq_u16(vmulq_u16(vreinterpretq_u16_s64(a), vreinterpretq_u16_s64(s))));
  }
  static V Osszevon8(V x, V s) { return {Osszevon8(x.a, s.a), Osszevon8(x.b, s.b)}; }
  static V Osszevon16(V x, V s) { return {Osszevon16(x.a, s.a), Osszevon16(x.b, s.b)}; }
  static V Szoroz(V x, std::uint32_t k) {
    return {Vissza(vmull_n_u32(vmovn_u64(U(x.a)), k)), Vissza(vmull_n_u32(vmovn_u64(U(x.b)), k))};
  }
  // Each lane's 16 bytes as one vector, whose run one table lookup moves. Where the run ends, the
  // bytes that are no digit value start: a narrowing shift keeps four bits of each byte, so that
  // the count of trailing zero bits is four times the run's length, 64 for a full run.
  static unsigned Futas(V elso, V masodik, V &felso8, V &also8) {
    const uint64x2_t t[4] = {
        vzip1q_u64(U(elso.a), U(masodik.a)), vzip2q_u64(U(elso.a), U(masodik.a)),
        vzip1q_u64(U(elso.b), U(masodik.b)), vzip2q_u64(U(elso.b), U(masodik.b))};
    uint64x2_t u[4];
    unsigned bitek = 0;
    for (std::size_t l = 0; l < 4; ++l) {
      const uint8x16_t b = vreinterpretq_u8_u64(t[l]);
      const uint16x8_t nem = vreinterpretq_u16_u8(vcgtq_u8(b, vdupq_n_u8(9)));
      const auto c = static_cast<unsigned>(
          std::countr_zero(vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(nem, 4)), 0)));
      bitek |= c;
      u[l] = vreinterpretq_u64_u8(vqtbl1q_u8(b, vld1q_u8(igazitas.sorok + std::size_t{4} * c)));
    }
    felso8 = {Vissza(vzip1q_u64(u[0], u[1])), Vissza(vzip1q_u64(u[2], u[3]))};
    also8 = {Vissza(vzip2q_u64(u[0], u[1])), Vissza(vzip2q_u64(u[2], u[3]))};
    return bitek / 4;
  }

  // Narrowed to 32 bits first, so that the negation takes one vector, not two.
  static void Kiir(int *ki, V x, M negativ) {
    const int32x4_t v = vcombine_s32(vmovn_s64(x.a), vmovn_s64(x.b)),
                    m = vcombine_s32(vmovn_s64(negativ.v.a), vmovn_s64(negativ.v.b));
    vst1q_s32(ki, vsubq_s32(veorq_s32(v, m), m));
  }
};
static_assert(FutasSavok<Szovegek> && !TeljesSzovegSavok<Szovegek>);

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

  // As the batch reader's Kiterit. The mask reversed, the lowest set bit is the highest: its count
  // of leading zeros is its place, and of 0 it is 64, past every place, with no test. The count is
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

#include "celok/cel_vege.h"
