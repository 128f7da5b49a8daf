// Compiled once for each target, into its namespace KELMORA_CEL: only celok/cel_eleje.h includes
// it. The pairing of the place lists, written once against the lanes L of a kernel (HelySavok),
// which hold L::egyszerre places.

namespace KELMORA_CEL {

#ifdef KELMORA_CEL_VEKTOR
// The pairing's lane operations that the compilers' vector types give by their operators: a
// target's lanes L derive from them.
template <class L> struct HelyMuveletek {
  using V = Vektor32;
  using M = Valasztas<L>;
  static V Betolt(const std::uint32_t *q) {
    V v;
    std::memcpy(&v, q, sizeof v);
    return v;
  }
  static V Egy(std::uint32_t x) { return V{} + static_cast<std::int32_t>(x); }
  static V Osszeg(V a, V b) { return a + b; }
  static V Kulonbseg(V a, V b) { return a - b; }
  static M Nagyobb(V a, V b) { return {a > b}; }
  static M Es(M a, M b) { return {a.v & b.v}; }
};
#endif

// The records of the place lists, L::egyszerre at a time, as Kozos and Rekord (kotegolvaso.h) do
// one, while all are in the common form; returns how many it wrote. Lane l of each vector is record
// l's
// ';', its line feed, the line feed before it and the next ';'. The places are below 2^31: signed
// comparisons serve.
template <HelySavok L>
std::size_t Parosit(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek, std::size_t n,
                    Szakasz *az, Szakasz *sz) {
  using V = typename L::V;
  const V egy = L::Egy(1);
  std::size_t db = 0;
  for (; db + L::egyszerre <= n; db += L::egyszerre) {
    const V pvh = L::Betolt(pvHelyek + db), svh = L::Betolt(svHelyek + db);
    const V kezdetek = L::Osszeg(L::Betolt(svHelyek + db - 1), egy);
    if (!L::Mind(L::Es(L::Es(L::Nagyobb(pvh, kezdetek), L::Nagyobb(svh, pvh)),
                       L::Nagyobb(L::Betolt(pvHelyek + db + 1), svh))))
      break;
    L::Szakaszok(az + db, kezdetek, L::Kulonbseg(pvh, kezdetek));
    // Balance texts: from after the ';' up to the line feed.
    const V szovegek = L::Osszeg(pvh, egy);
    L::Szakaszok(sz + db, szovegek, L::Kulonbseg(svh, szovegek));
  }
  return db;
}

} // namespace KELMORA_CEL
