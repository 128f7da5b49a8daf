#include "felsorolo.h"

#include "konzol.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// SSE2 where the target has it, unless the portable scan is asked for; both are built and tested.
#if defined(__SSE2__) && !defined(KELMORA_HORDOZHATO)
#define KELMORA_SSE2 1
#include <emmintrin.h>
#else
#define KELMORA_SSE2 0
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

// Index of the lowest set bit of m != 0, by de Bruijn multiplication. The top bit, set here,
// changes nothing for such m; it shows the compiler that m is not 0, and then it can use the
// machine's own instruction.
std::size_t AlsoBit(std::uint64_t m) {
  static constexpr unsigned char tabla[64] = {
      0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
      43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
      44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
  m |= std::uint64_t{1} << 63;
  return tabla[((m & (0u - m)) * 0x03F79D71B4CB0A89u) >> 58];
}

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

// The value of the k bytes at p, 1 <= k <= 8, as digits, where a sign in the first byte counts as
// a leading zero; false when another byte is no digit. Eight bytes from p are readable. x86 is
// little-endian, so the first byte is the lowest. Less "00000000", digits become their values,
// and shifted to the top they get zero bytes in front as leading zeros. A byte that was no digit
// then has its high bit set, alone or once 0x76 is added; a carry or borrow that it causes only
// moves upward. Bytes after the number may borrow too, but they are shifted out.
bool Legfeljebb8(const char *p, std::size_t k, std::uint64_t &n) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  const auto elso = static_cast<unsigned char>(w);
  // Without a branch: the sign of a balance is rare and comes at random.
  const std::uint64_t elojeles = elso == '-' || elso == '+' ? ~std::uint64_t{0} : 0;
  w ^= (elso ^ std::uint64_t{'0'}) & elojeles;
  w = (w - 0x3030303030303030u) << (64 - 8 * k);
  if ((((w + 0x7676767676767676u) | w) & 0x8080808080808080u) != 0)
    return false;
  // Each byte is a digit's value now: pairs, then fours, then all eight.
  w = (w * 2561) >> 8;
  w = ((w & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
  n = ((w & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
  return true;
}

// The separator bits of at least the 57 bytes from place k on; any bits above them are 0. x86
// stores the bit array little-endian, so an unaligned load at byte k / 8 holds bit k in its lowest
// byte.
std::uint64_t Ablak(const std::uint64_t *jel, std::size_t k) {
  std::uint64_t w;
  std::memcpy(&w, reinterpret_cast<const unsigned char *>(jel) + k / 8, 8);
  return w >> (k % 8);
}

#else

std::uint64_t Jelek(const char *p) {
  std::uint64_t m = 0;
  for (int k = 0; k < 64; ++k)
    m |= static_cast<std::uint64_t>(p[k] == ';' || p[k] == '\n') << k;
  return m;
}

bool Legfeljebb8(const char *p, std::size_t k, std::uint64_t &n) {
  const std::size_t elojel = *p == '-' || *p == '+' ? 1 : 0;
  return Szamjegyekbol(p + elojel, k - elojel, n);
}

// The separator bits of the 64 bytes from place k on, joined from two words.
std::uint64_t Ablak(const std::uint64_t *jel, std::size_t k) {
  const std::uint64_t *w = jel + k / 64;
  return w[0] >> (k % 64) | (w[1] << 1) << (63 - k % 64);
}

#endif

constexpr std::size_t nincsJel = ~std::size_t{0};

// The place of the first separator at or after place k of the block, or nincsJel.
std::size_t Jelhely(const std::vector<std::uint64_t> &jel, std::size_t k) {
  std::size_t i = k / 64;
  std::uint64_t m = jel[i] & (~std::uint64_t{0} << (k % 64));
  while (m == 0) {
    if (++i == jel.size())
      return nincsJel;
    m = jel[i];
  }
  return i * 64 + AlsoBit(m);
}

// A balance text of nine bytes or more, or of none, in its common form: an optional sign, then up
// to ten digits whose value fits in int.
bool HosszuEgyenleg(const char *p, std::size_t k, int &ertek) {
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

// The balance text [p, p + k) in its common form: an optional sign, then one to ten digits whose
// value fits in int. Eight bytes from p are readable, which the padding of the block ensures.
bool RovidEgyenleg(const char *p, std::size_t k, int &ertek) {
  if (k - 1 >= 8)
    return HosszuEgyenleg(p, k, ertek);
  // Eight digits always fit, and a sign alone is 0, as in the atoi rule.
  std::uint64_t n = 0;
  if (!Legfeljebb8(p, k, n))
    return false;
  // Negated as ~v + 1 when the sign is '-': compilers turn a choice, and even a product by -1,
  // into a branch, which a sign that comes at random mispredicts.
  const std::int64_t negativ = *p == '-';
  const auto v = static_cast<std::int64_t>(n);
  ertek = static_cast<int>((v ^ -negativ) + negativ);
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

// Everything but the delivery of a decoded record: the next block, records in any form, the end.
void felsorolo::Lassan() {
  if (Kotegel()) {
    sx_dx_xRead();
    return;
  }
  if (!Azonosito()) {
    sx = abnorm;
    return;
  }
  sx = norm;
  Egyenleg();
}

// Decodes the records from eleje on while they have the common form and lie whole inside the
// block: an identifier without a line feed, ';', a balance text in its common form, '\n'. It
// stops before the first other record, which the general path then reads. Records are found
// through the separator bits, so the search for the next one does not wait for this one's
// balance. False when there is none.
bool felsorolo::Kotegel() {
  if (eleje == vege)
    return false;
  const char *const alap = puffer.data();
  auto kezdet = static_cast<std::size_t>(eleje - alap);
  Rekordhely *ki = sorban.get();
  for (;;) {
    // The first two separators from kezdet on, from the window without a branch; a record too
    // long for it has them looked up word by word.
    const std::uint64_t ablak = Ablak(jelek.data(), kezdet);
    const std::uint64_t tobbi = ablak & (ablak - 1);
    std::size_t pv = kezdet + AlsoBit(ablak);
    std::size_t sv = kezdet + AlsoBit(tobbi);
    if (tobbi == 0) {
      pv = Jelhely(jelek, kezdet);
      sv = pv == nincsJel ? nincsJel : Jelhely(jelek, pv + 1);
      if (sv == nincsJel)
        break;
    }
    int egyl = 0;
    // One branch for the tests of the separators, which nearly always pass.
    if ((pv == kezdet) | (alap[pv] != ';') | (alap[sv] != '\n') ||
        !RovidEgyenleg(alap + pv + 1, sv - pv - 1, egyl))
      break;
    *ki++ = {alap + kezdet, static_cast<std::uint32_t>(pv - kezdet), egyl};
    kezdet = sv + 1;
  }
  eleje = alap + kezdet;
  kovetkezo = sorban.get();
  utolso = ki;
  return kovetkezo != utolso;
}

// Refills the buffer; false once the data has ended. A read error is not an end of data.
bool felsorolo::Tolt() {
  if (elfogyott)
    return false;
  if (puffer.size() != blokkmeret + tartalek) {
    puffer.resize(blokkmeret + tartalek);
    sorban = std::make_unique<Rekordhely[]>(blokkmeret / 4 + 1);
  }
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
