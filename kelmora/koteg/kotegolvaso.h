// Compiled once for each target, into its namespace KELMORA_CEL: only celok/cel_eleje.h includes
// it, after the pairing and the balance parse. The batch reader, written once against a kernel K
// (Kotegkernel, savok.h).

namespace KELMORA_CEL {

// The places alap + k of the set bits k of m, in order, at ki[0], ki[1] and on; returns their
// count. A word of a customer file holds about seven separators, half of each kind, so the first
// feltetlen are written without a test, which would mispredict: once m is 0, the places written lie
// past the count, to be overwritten or ignored. The top bit keeps the compiler from testing for 0
// itself; it is the last place either way. The places are counted as they are written: without a
// bit-count instruction in the target, std::popcount is a library call.
template <unsigned feltetlen>
inline std::uint32_t Kiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
  constexpr std::uint64_t felso = std::uint64_t{1} << 63;
  std::uint32_t db = 0;
  for (std::size_t k = 0; k < feltetlen; ++k) {
    ki[k] = alap + static_cast<std::uint32_t>(std::countr_zero(m | felso));
    db += m != 0 ? 1 : 0;
    m &= m - 1;
  }
  for (; m != 0; ++db) {
    ki[db] = alap + static_cast<std::uint32_t>(std::countr_zero(m));
    m &= m - 1;
  }
  return db;
}

// The kernel's own Kiterit, where it has one, else the one above.
template <Kotegkernel K, unsigned feltetlen>
std::uint32_t KernelKiterit(std::uint64_t m, std::uint32_t alap, std::uint32_t *ki) {
  if constexpr (requires { K::template Kiterit<feltetlen>(m, alap, ki); })
    return K::template Kiterit<feltetlen>(m, alap, ki);
  else
    return Kiterit<feltetlen>(m, alap, ki);
}

// Above every place, as a signed number too.
inline constexpr std::uint32_t hatar = 0x7FFFFFFF;

// Where record r starts while the records before it are in the common form: after the line feed
// svHelyek[r - 1], which for the first is the one listed before the segment.
inline std::uint32_t Kezdet(const std::uint32_t *svHelyek, std::size_t r) {
  return (svHelyek + r)[-1] + 1;
}

// Whether record r of the place lists pvHelyek (of the ';') and svHelyek (of the line feeds) is in
// the common form: its ';' pvHelyek[r] comes after its start, after one byte at least, its line
// feed svHelyek[r] after that, and the next ';' pvHelyek[r + 1] after the line feed. As both lists
// are in order, the record then holds one ';' and one line feed.
inline bool Kozos(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek, std::size_t r) {
  return Kezdet(svHelyek, r) < pvHelyek[r] && pvHelyek[r] < svHelyek[r] &&
         svHelyek[r] < pvHelyek[r + 1];
}

// Writes record r of the place lists, which is in the common form, as identifier and text.
inline void Rekord(const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek, std::size_t r,
                   Szakasz *az, Szakasz *sz) {
  const std::uint32_t kezdet = Kezdet(svHelyek, r);
  az[r] = {kezdet, pvHelyek[r] - kezdet};
  sz[r] = {pvHelyek[r] + 1, svHelyek[r] - pvHelyek[r] - 1};
}

// The records from kezdet on of the hossz bytes at p, by the places of their separators in order,
// which the separator masks pv and sv give: the rules whole, for what the place lists do not
// pair. Adds them to koteg after its koteg.db records; returns where the next record starts.
template <Kotegkernel K>
std::uint32_t Rendre(const char *p, std::uint32_t hossz, const std::uint64_t *pv,
                     const std::uint64_t *sv, std::uint32_t kezdet, Koteg &koteg) {
  std::uint32_t h[szegmens + 16];
  std::uint32_t n = 0;
  const std::uint32_t szavak = (hossz + 63) / 64;
  for (std::uint32_t i = kezdet / 64; i < szavak; ++i) {
    std::uint64_t m = pv[i] | sv[i];
    if (i == kezdet / 64)
      m &= ~std::uint64_t{0} << (kezdet % 64);
    n += KernelKiterit<K, 8>(m, 64 * i, h + n);
  }
  std::size_t db = koteg.db;
  std::uint32_t j = 0; // the next place in h
  while (j + 1 < n) {
    std::uint32_t pvh = h[j];
    while (p[pvh] != azonositoVege && ++j < n)
      pvh = h[j];
    if (j == n)
      break;
    if (pvh == kezdet) {
      koteg.adatvege = true;
      break;
    }
    if (++j == n)
      break;
    std::uint32_t svh = h[j];
    while (p[svh] != rekordVege && ++j < n)
      svh = h[j];
    if (j == n)
      break;
    ++j;
    koteg.azonositok[db] = {kezdet, pvh - kezdet};
    // An empty text starts at its line feed.
    koteg.szovegek[db] = {pvh + 1, svh - pvh - 1};
    ++db;
    kezdet = svh + 1;
  }
  // A last place alone, where j + 1 == n, is an empty identifier's ';' or needs the next segment.
  if (j + 1 == n && p[h[j]] == azonositoVege && h[j] == kezdet)
    koteg.adatvege = true;
  koteg.db = db;
  return kezdet;
}

// The places of each mask the place lists take without a test: four, as a word holds about
// seven separators, or the kernel's own feltetlen.
template <Kotegkernel K> constexpr unsigned Feltetlen() {
  if constexpr (requires { K::feltetlen; })
    return K::feltetlen;
  else
    return 4;
}

// Pairs the records from the place lists, whose places are counted from p as all below are: npv
// ';' from pvHelyek, followed by the next or by hatar, and nsv line feeds from svHelyek, preceded
// by the one before the first record. Most records have one separator of each kind, in that order,
// so that record r has its own at place r of each list as long as every record before it is in that
// form; those are paired without looking at a byte. The first record that is not, and the rest up
// to vege, go to Rendre, by the masks pv and sv of the words from p. The balances follow, all at
// once.
template <Kotegkernel K>
void Parokbol(const char *p, std::uint32_t vege, const std::uint64_t *pv, const std::uint64_t *sv,
              const std::uint32_t *pvHelyek, const std::uint32_t *svHelyek, std::size_t npv,
              std::size_t nsv, Koteg &koteg) {
  const std::size_t parok = std::min(npv, nsv);
  std::size_t db = 0;
  if constexpr (HelySavok<typename K::Parositas>)
    db = Parosit<typename K::Parositas>(pvHelyek, svHelyek, parok, koteg.azonositok.data(),
                                        koteg.szovegek.data());
  while (db < parok && Kozos(pvHelyek, svHelyek, db)) {
    Rekord(pvHelyek, svHelyek, db, koteg.azonositok.data(), koteg.szovegek.data());
    ++db;
  }
  koteg.db = db;
  std::uint32_t kezdet = Kezdet(svHelyek, db);
  if (kezdet < vege)
    kezdet = Rendre<K>(p, vege, pv, sv, kezdet, koteg);
  Egyenlegek<typename K::Elemzes>(p, koteg.szovegek.data(), koteg.egyenlegek.data(), koteg.db);
  koteg.olvasva = kezdet;
}

// The places of the separators of the szavak words whose masks are pv and sv, listed at pvh and
// svh, which move past them. elotte(i, pvh, svh) is called before word i: where it is false, the
// listing stops there and this returns false.
template <Kotegkernel K, class Elotte>
bool Listaz(const std::uint64_t *pv, const std::uint64_t *sv, std::uint32_t szavak,
            std::uint32_t *&pvh, std::uint32_t *&svh, Elotte elotte) {
  std::uint32_t alap = 0;
  for (const std::uint64_t *m = pv, *n = sv; m != pv + szavak; ++m, ++n, alap += 64) {
    if (!elotte(alap / 64, pvh, svh))
      return false;
    pvh += KernelKiterit<K, Feltetlen<K>()>(*m, alap, pvh);
    svh += KernelKiterit<K, Feltetlen<K>()>(*n, alap, svh);
  }
  return true;
}

// The masks of the szavak words from p, those of the bytes from hossz on cleared.
template <Kotegkernel K>
void Maszkok(const char *p, std::uint32_t hossz, std::uint64_t *pv, std::uint64_t *sv) {
  const std::uint32_t szavak = (hossz + 63) / 64;
  K::Maszkok(p, szavak, pv, sv);
  if (hossz % 64 != 0) {
    const std::uint64_t bent = (std::uint64_t{1} << (hossz % 64)) - 1;
    pv[szavak - 1] &= bent;
    sv[szavak - 1] &= bent;
  }
}

// A batch of the hossz bytes from p, both passes at once.
template <Kotegkernel K> void Olvas(const char *p, std::size_t hossz, Koteg &koteg) {
  assert(hossz <= szegmens);
  const auto h32 = static_cast<std::uint32_t>(hossz);
  const std::uint32_t szavak = (h32 + 63) / 64;
  std::uint64_t pv[szegmens / 64];
  std::uint64_t sv[szegmens / 64];
  Maszkok<K>(p, h32, pv, sv);
  // The line feeds' list has one before the segment, so that every record starts after one.
  koteg.svHelyek[0] = ~std::uint32_t{0};
  std::uint32_t *const svHelyek = koteg.svHelyek.data() + 1;
  std::uint32_t *const pvHelyek = koteg.pvHelyek.data();
  std::uint32_t *pvh = pvHelyek;
  std::uint32_t *svh = svHelyek;
  Listaz<K>(pv, sv, szavak, pvh, svh, [](auto...) { return true; });
  const auto npv = static_cast<std::size_t>(pvh - pvHelyek);
  const auto nsv = static_cast<std::size_t>(svh - svHelyek);
  // The last record's check reads the next ';', if there is one.
  if (npv <= nsv)
    pvHelyek[npv] = hatar;
  Parokbol<K>(p, h32, pv, sv, pvHelyek, svHelyek, npv, nsv, koteg);
}

// The first pass over the hossz bytes of a block at p (Elomenet); false where a list would
// overflow.
template <Kotegkernel K> bool ElomenetKeszit(const char *p, std::size_t hossz, const Elomenet &e) {
  const auto h32 = static_cast<std::uint32_t>(hossz);
  const std::uint32_t szavak = (h32 + 63) / 64;
  Maszkok<K>(p, h32, e.pv, e.sv);
  std::uint32_t *pvh = e.pvHelyek;
  std::uint32_t *svh = e.svHelyek;
  // The places before word i, kept; returns the larger count.
  const auto elotte = [&e](std::uint32_t i, const std::uint32_t *ph, const std::uint32_t *sh) {
    const auto npv = static_cast<std::uint32_t>(ph - e.pvHelyek);
    const auto nsv = static_cast<std::uint32_t>(sh - e.svHelyek);
    e.pvElotte[i] = npv;
    e.svElotte[i] = nsv;
    return std::max(npv, nsv);
  };
  // A word adds 64 places at most.
  const auto fer = [&](std::uint32_t i, const std::uint32_t *ph, const std::uint32_t *sh) {
    return elotte(i, ph, sh) + 64 <= e.kapacitas;
  };
  if (!Listaz<K>(e.pv, e.sv, szavak, pvh, svh, fer))
    return false;
  elotte(szavak, pvh, svh);
  *pvh = hatar;
  return true;
}

// A batch of the block at p from eleje to vege, from its first pass: the places from eleje on.
template <Kotegkernel K>
void Elomenetbol(const char *p, std::uint32_t eleje, std::uint32_t vege, const Elomenet &e,
                 Koteg &koteg) {
  assert(vege - eleje <= szegmens && eleje < vege);
  const std::uint32_t w = eleje / 64, vw = (vege + 63) / 64;
  const std::uint64_t elotte = (std::uint64_t{1} << (eleje % 64)) - 1;
  const std::uint32_t ipv =
      e.pvElotte[w] + static_cast<std::uint32_t>(std::popcount(e.pv[w] & elotte));
  const std::uint32_t isv =
      e.svElotte[w] + static_cast<std::uint32_t>(std::popcount(e.sv[w] & elotte));
  // The batch's first record starts at eleje, after the line feed before it; the list's place
  // before is the main thread's own, as the records before have been handed out.
  (e.svHelyek + isv)[-1] = eleje - 1;
  Parokbol<K>(p, vege, e.pv, e.sv, e.pvHelyek + ipv, e.svHelyek + isv, e.pvElotte[vw] - ipv,
              e.svElotte[vw] - isv, koteg);
}
} // namespace KELMORA_CEL
