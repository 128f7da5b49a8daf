#include "felsorolo.h"

#include "konzol.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

[[noreturn]] void HibasFajl() { konzol::Kilep("Hibas fajl"); }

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
    const std::uint64_t korlat = negativ ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    const std::uint64_t v = jegyek > 10 || nagysag > korlat ? korlat : nagysag;
    return static_cast<int>(negativ ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v));
  }

private:
  static bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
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

// The first line feed at or after p; the sentinel at the end of the block stops the scan.
// Line ends mostly follow the balance at once, so a plain loop beats a library call.
const char *Sorvege(const char *p) {
  while (*p != '\n')
    ++p;
  return p;
}

// s = [p, e). Identifiers in a file tend to share one length, and then a plain copy is enough.
void Beir(std::string &s, const char *p, const char *e) {
  const auto n = static_cast<std::size_t>(e - p);
  if (s.size() == n)
    for (char &c : s)
      c = *p++;
  else
    s.assign(p, n);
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

void felsorolo::sx_dx_xRead() {
  if (!Azonosito()) {
    sx = abnorm;
    return;
  }
  sx = norm;
  Egyenleg();
}

// Refills the buffer; false once the data has ended. A read error is not an end of data.
bool felsorolo::Tolt() {
  if (elfogyott)
    return false;
  if (puffer.size() != blokkmeret + 1)
    puffer.resize(blokkmeret + 1);
  x.read(puffer.data(), static_cast<std::streamsize>(blokkmeret));
  if (x.bad())
    HibasFajl();
  const auto n = static_cast<std::size_t>(x.gcount());
  puffer[n] = '\n';
  eleje = puffer.data();
  vege = eleje + n;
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
    Beir(dx.az, eleje, pv);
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
