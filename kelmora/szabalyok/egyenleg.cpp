#include "szabalyok/egyenleg.h"

const char *Egyenlegszamolo::Etet(const char *p, const char *e) {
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
    jegyek = std::min(jegyek + static_cast<std::size_t>(p - kezdet), sokJegy);
    if (p != e)
      allapot = kesz;
  }
  return p;
}

int Egyenlegszamolo::Vegeredmeny() const {
  // At most ten significant digits: nagysag is exact and below 2^34; more saturate.
  return Telitve(negativ, jegyek > 10 ? Korlat(negativ) : nagysag);
}
