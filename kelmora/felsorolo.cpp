#include "felsorolo.h"

#include "konzol.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if KELMORA_SSE2
#include <emmintrin.h>
#endif

namespace {

[[noreturn]] void HibasFajl() { konzol::Kilep("Hibas fajl"); }

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// The largest magnitude an int of this sign holds.
std::uint64_t Korlat(bool negativ) {
  return negativ ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
}

// The int of this sign and magnitude; the magnitude is at most Korlat(negativ).
int Elojellel(bool negativ, std::uint64_t nagysag) {
  const auto v = static_cast<std::int64_t>(nagysag);
  return static_cast<int>(negativ ? -v : v);
}

// The atoi rule fed piece by piece, so a balance may span block ends: white space, one
// optional sign, then digits up to the first other byte. Out-of-range values saturate.
class Egyenlegszamolo {
public:
  // Consumes what belongs to the number; returns where it stopped: e, or the first byte that
  // ends it. *e must be a line feed: it ends the number without a bounds check per byte.
  const char *Tovabb(const char *p, const char *e) {
    if (allapot == elotte) {
      while (Ures(*p))
        ++p;
      if (p == e)
        return p;
      allapot = szamjegyek;
      if (*p == '+' || *p == '-')
        negativ = *p++ == '-';
    }
    if (allapot == szamjegyek) {
      if (jegyek == 0)
        while (*p == '0')
          ++p;
      // Unsigned arithmetic may wrap on long numbers; jegyek tells those apart.
      const char *kezdet = p;
      std::uint64_t n = nagysag;
      for (; Szamjegy(*p); ++p)
        n = n * 10 + static_cast<unsigned char>(*p - '0');
      nagysag = n;
      const auto uj = static_cast<std::size_t>(p - kezdet);
      jegyek = std::min(jegyek + uj, sokJegy);
      if (p != e)
        allapot = kesz;
    }
    return p;
  }

  int Vegeredmeny() const {
    // At most ten significant digits: nagysag is exact and below 2^34.
    const std::uint64_t korlat = Korlat(negativ);
    return Elojellel(negativ, jegyek > 10 || nagysag > korlat ? korlat : nagysag);
  }

private:
  // White space of the C locale, but for the line feed that ends the record.
  static bool Ures(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

  // More significant digits than any int needs; the count stops here.
  static constexpr std::size_t sokJegy = 11;

  enum { elotte, szamjegyek, kesz } allapot = elotte;
  bool negativ = false;
  std::uint64_t nagysag = 0;
  std::size_t jegyek = 0; // significant digits so far, up to sokJegy
};

// The first ';' in [p, e), or e. Eight bytes are tested at once for a zero byte in
// w ^ ";;;;;;;;", which finds the word that holds the ';'.
const char *Pontosvesszo(const char *p, const char *e) {
  constexpr std::uint64_t egyesek = 0x0101010101010101u;
  for (; e - p >= 8; p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t v = w ^ (egyesek * ';');
    if (((v - egyesek) & ~v & (egyesek << 7)) != 0)
      break;
  }
  while (p != e && *p != ';')
    ++p;
  return p;
}

// The value of the k digits at p, k <= 19; false when one is no digit.
bool Szamjegyekbol(const char *p, std::size_t k, std::uint64_t &n) {
  n = 0;
  for (std::size_t i = 0; i < k; ++i) {
    if (!Szamjegy(p[i]))
      return false;
    n = n * 10 + static_cast<unsigned char>(p[i] - '0');
  }
  return true;
}

#if KELMORA_SSE2

// Bit k is set when p[k] is ';' or '\n', for k < 64.
std::uint64_t Jelek(const char *p) {
  std::uint64_t m = 0;
  for (int k = 0; k < 64; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
    const __m128i jel =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(';')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
    m |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(jel))) << k;
  }
  return m;
}

#else

std::uint64_t Jelek(const char *p) {
  std::uint64_t m = 0;
  for (int k = 0; k < 64; ++k)
    m |= static_cast<std::uint64_t>(p[k] == ';' || p[k] == '\n') << k;
  return m;
}

#endif

// The answer of Jelhely when the block has no separator left.
constexpr std::size_t nincsJel = ~std::size_t{0};

// The balance text [p, p + k) in its common form: an optional sign, then one to ten digits whose
// value fits in int.
bool KozosEgyenleg(const char *p, std::size_t k, int &ertek) {
  const bool negativ = *p == '-';
  const std::size_t elojel = negativ || *p == '+' ? 1 : 0;
  const std::size_t jegyek = k - elojel;
  std::uint64_t n = 0;
  // With no digits, jegyek - 1 wraps around.
  if (jegyek - 1 >= 10 || !Szamjegyekbol(p + elojel, jegyek, n) || n > Korlat(negativ))
    return false;
  ertek = Elojellel(negativ, n);
  return true;
}

// The first line feed at or after p; the sentinel at the end of the block stops the scan.
// Line ends mostly follow the balance at once, so a plain loop beats a library call.
const char *Sorvege(const char *p) {
  while (*p != '\n')
    ++p;
  return p;
}

} // namespace

#if !KELMORA_SSE2

// The separator bits of the 64 bytes from place k on, joined from two words.
std::uint64_t felsorolo::Ablak(const std::uint64_t *jel, std::size_t k) {
  const std::uint64_t *w = jel + k / 64;
  return w[0] >> (k % 64) | (w[1] << 1) << (63 - k % 64);
}

// A sign alone is left to the general path here.
bool felsorolo::Legfeljebb8(const char *p, std::size_t k, int &ertek) {
  return KozosEgyenleg(p, k, ertek);
}

#endif

// Before the first block: an empty one, whose window shows no separators.
felsorolo::felsorolo() : puffer(tartalek), jelek(2) { eleje = vege = puffer.data(); }

// The name is taken by value, as the enumerator's interface has always done.
// A name with a NUL byte names no file; the C string of it would name another.
void felsorolo::Nyit(std::string fname) { // NOLINT(performance-unnecessary-value-param)
  if (fname.find('\0') != std::string::npos)
    HibasFajl();
  x.open(fname);
  if (x.fail())
    HibasFajl();
}

void felsorolo::Zar() { x.close(); }

// Everything that the read step in the header does not take: the next block, records too long for
// the window or with a longer balance, and records in any other form.
void felsorolo::Lassan() {
  if (eleje == vege && !Tolt()) {
    sx = abnorm;
    return;
  }
  if (KozosForma())
    return;
  if (!Azonosito()) {
    sx = abnorm;
    return;
  }
  sx = norm;
  Egyenleg();
}

// The place of the first separator at or after place k of the block, or nincsJel.
std::size_t felsorolo::Jelhely(std::size_t k) const {
  std::size_t i = k / 64;
  std::uint64_t m = jelek[i] & (~std::uint64_t{0} << (k % 64));
  while (m == 0) {
    if (++i == jelek.size())
      return nincsJel;
    m = jelek[i];
  }
  return i * 64 + AlsoBit(m);
}

// Reads the record at eleje if it has the common form and lies whole in the block, whatever its
// length: an identifier without a line feed, ';', a balance text in its common form, '\n'.
bool felsorolo::KozosForma() {
  const char *const alap = puffer.data();
  const auto kezdet = static_cast<std::size_t>(eleje - alap);
  const std::size_t pv = Jelhely(kezdet);
  if (pv == nincsJel || pv == kezdet || alap[pv] != ';')
    return false;
  const std::size_t sv = Jelhely(pv + 1);
  if (sv == nincsJel || alap[sv] != '\n')
    return false;
  int egyl = 0;
  if (!KozosEgyenleg(alap + pv + 1, sv - pv - 1, egyl))
    return false;
  Kiad(pv - kezdet, egyl, alap + sv + 1);
  return true;
}

// Refills the buffer; false once the data has ended. A read error is not an end of data.
bool felsorolo::Tolt() {
  if (elfogyott)
    return false;
  if (puffer.size() != blokkmeret + tartalek)
    puffer.resize(blokkmeret + tartalek);
  x.read(puffer.data(), static_cast<std::streamsize>(blokkmeret));
  if (x.bad())
    HibasFajl();
  const auto n = static_cast<std::size_t>(x.gcount());
  puffer[n] = '\n';
  eleje = puffer.data();
  vege = eleje + n;
  // The separator bits of the block; those past its end are cleared, and two zero words follow
  // for the window.
  const std::size_t szavak = (n + 63) / 64;
  jelek.resize(szavak + 2);
  for (std::size_t k = 0; k < szavak; ++k)
    jelek[k] = Jelek(eleje + 64 * k);
  if (n % 64 != 0)
    jelek[szavak - 1] &= (std::uint64_t{1} << (n % 64)) - 1;
  jelek[szavak] = jelek[szavak + 1] = 0;
  if (n < blokkmeret)
    elfogyott = true;
  return n > 0;
}

// Reads the next identifier into dx.az; false when there is none (empty, or no ';' before the
// end of the data), and then dx is left alone.
bool felsorolo::Azonosito() {
  if (eleje == vege && !Tolt())
    return false;
  const char *pv = Pontosvesszo(eleje, vege);
  if (pv != vege) {
    if (pv == eleje)
      return false;
    Beir(dx.az, eleje, static_cast<std::size_t>(pv - eleje));
    eleje = pv + 1;
    return true;
  }
  // It crosses a block end: collect it in sor, which is then not empty.
  sor.assign(eleje, vege);
  for (;;) {
    if (!Tolt())
      return false;
    pv = Pontosvesszo(eleje, vege);
    sor.append(eleje, pv);
    if (pv != vege) {
      eleje = pv + 1;
      dx.az.swap(sor);
      return true;
    }
    eleje = vege;
  }
}

// Reads the balance text up to '\n' or the end of the data into dx.egyl.
void felsorolo::Egyenleg() {
  Egyenlegszamolo szamolo;
  for (;;) {
    if (eleje == vege && !Tolt())
      break;
    eleje = szamolo.Tovabb(eleje, vege);
    const char *sorvege = Sorvege(eleje);
    if (sorvege != vege) {
      eleje = sorvege + 1;
      break;
    }
    eleje = vege;
  }
  dx.egyl = szamolo.Vegeredmeny();
}
