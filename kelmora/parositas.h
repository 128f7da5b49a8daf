// The pairing of the place lists, written once against the 32-bit lanes of a kernel K, K::egyszerre
// of them at a time. Each kernel header that pairs in vectors includes it as it includes
// egyenlegsavok.h: with KELMORA_SAVOK_CEL and KELMORA_SAVOK_NEVTER defined, and undefined by the
// kernel header after the last such include. K gives
//   V                          the lanes, egyszerre of them;
//   Betolt(q)                  lane l: q[l];
//   Egy(x)                     x in every lane;
//   Osszeg, Kulonbseg          sum and difference;
//   Nagyobb(a, b)              all ones in the lanes where a > b as signed numbers, else 0;
//   Es(a, b)                   and;
//   Mind(m)                    whether every lane of m is all ones;
//   Szakaszok(ki, e, h)        ki[l] = {e[l], h[l]}.
// Only the kernel headers include it.

#include "koteg.h"

#include <cstddef>
#include <cstdint>

namespace KELMORA_SAVOK_NEVTER {

// The records of the place lists, K::egyszerre at a time, as kotegolvaso::Kozos and Rekord do one,
// while all are in the common form; returns how many it wrote. Lane l of each vector is record l's
// ';', its line feed, the line feed before it and the next ';'. The places are below 2^31: signed
// comparisons serve.
template <class K>
KELMORA_SAVOK_CEL std::size_t Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek,
                                      std::size_t n, Szakasz *az, Szakasz *sz) {
  using V = typename K::V;
  const V egy = K::Egy(1);
  std::size_t db = 0;
  for (; db + K::egyszerre <= n; db += K::egyszerre) {
    const V pvh = K::Betolt(pvHelyek + db), svh = K::Betolt(svHelyek + db);
    const V kezdetek = K::Osszeg(K::Betolt(svHelyek + db - 1), egy);
    const V jo = K::Es(K::Es(K::Nagyobb(pvh, kezdetek), K::Nagyobb(svh, pvh)),
                       K::Nagyobb(K::Betolt(pvHelyek + db + 1), svh));
    if (!K::Mind(jo))
      break;
    K::Szakaszok(az + db, kezdetek, K::Kulonbseg(pvh, kezdetek));
    // Balance texts: from after the ';' up to the line feed.
    const V szovegek = K::Osszeg(pvh, egy);
    K::Szakaszok(sz + db, szovegek, K::Kulonbseg(svh, szovegek));
  }
  return db;
}

} // namespace KELMORA_SAVOK_NEVTER
