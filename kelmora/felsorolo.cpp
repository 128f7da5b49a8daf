#include "felsorolo.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

namespace {

[[noreturn]] void HibasFajl() {
  std::cerr << "Hibas fajl\n";
  std::exit(1);
}

// The atoi rule fed piece by piece, so a balance may span block ends: white space, one
// optional sign, then digits up to the first other byte. Out-of-range values saturate.
class Egyenlegszamolo {
public:
  void Tovabb(const char *p, const char *e) {
    for (; p != e && allapot != kesz; ++p) {
      const char c = *p;
      const bool szamjegy = c >= '0' && c <= '9';
      if (allapot == elotte && Ures(c))
        continue;
      if (allapot == elotte && (c == '+' || c == '-')) {
        negativ = c == '-';
        allapot = szamjegyek;
        continue;
      }
      if (!szamjegy) {
        allapot = kesz;
        break;
      }
      allapot = szamjegyek;
      const std::int64_t uj = nagysag * 10 + (c - '0');
      nagysag = uj < korlat ? uj : korlat;
    }
  }

  int Ertek() const {
    const std::int64_t legfeljebb = std::numeric_limits<int>::max();
    if (negativ)
      return nagysag >= korlat ? std::numeric_limits<int>::min() : static_cast<int>(-nagysag);
    return static_cast<int>(nagysag < legfeljebb ? nagysag : legfeljebb);
  }

private:
  static bool Ures(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  // One past the largest magnitude: enough to tell saturation on either side.
  static constexpr std::int64_t korlat = std::int64_t{std::numeric_limits<int>::max()} + 1;

  enum { elotte, szamjegyek, kesz } allapot = elotte;
  bool negativ = false;
  std::int64_t nagysag = 0;
};

} // namespace

void felsorolo::Nyit(std::string fname) {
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
  dx.az.swap(sor);
  Egyenleg();
}

// Refills the buffer; false once the data has ended. A read error is not an end of data.
bool felsorolo::Tolt() {
  if (elfogyott)
    return false;
  if (puffer.size() != blokkmeret)
    puffer.resize(blokkmeret);
  x.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
  if (x.bad())
    HibasFajl();
  const auto n = static_cast<std::size_t>(x.gcount());
  eleje = puffer.data();
  vege = eleje + n;
  if (n < puffer.size())
    elfogyott = true;
  return n > 0;
}

// Collects the next identifier into sor; false when there is none (empty, or no ';' before the
// end of the data).
bool felsorolo::Azonosito() {
  sor.clear();
  for (;;) {
    if (eleje == vege && !Tolt())
      return false;
    const auto n = static_cast<std::size_t>(vege - eleje);
    const void *talalt = std::memchr(eleje, ';', n);
    if (talalt != nullptr) {
      const char *pontosvesszo = static_cast<const char *>(talalt);
      sor.append(eleje, pontosvesszo);
      eleje = pontosvesszo + 1;
      return !sor.empty();
    }
    sor.append(eleje, vege);
    eleje = vege;
  }
}

// Reads the balance text up to '\n' or the end of the data into dx.egyl.
void felsorolo::Egyenleg() {
  Egyenlegszamolo szamolo;
  for (;;) {
    if (eleje == vege && !Tolt())
      break;
    const auto n = static_cast<std::size_t>(vege - eleje);
    const void *talalt = std::memchr(eleje, '\n', n);
    const char *sorvege = talalt != nullptr ? static_cast<const char *>(talalt) : vege;
    szamolo.Tovabb(eleje, sorvege);
    if (talalt != nullptr) {
      eleje = sorvege + 1;
      break;
    }
    eleje = vege;
  }
  dx.egyl = szamolo.Ertek();
}
