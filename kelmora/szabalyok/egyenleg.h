#pragma once
// The balance of a record: the leading whole number of its text by the atoi rule (white space, one
// optional sign, then digits up to the first other byte; no digits give 0), saturated to the int
// range. Egyenlegszamolo is the rule itself; KozosEgyenleg reads the common form faster; the
// vector parse (koteg/egyenlegsavok.h) takes its white space, bounds and saturation from here.

#include "szabalyok/rekord.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

inline bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// White space of the C locale: a blank, and the bytes from uresEleje to uresVege, but for the line
// feed among them, which ends the record and so the white space too.
inline constexpr char szokoz = ' ';
inline constexpr char uresEleje = '\t';
inline constexpr char uresVege = '\r';
static_assert(uresEleje < rekordVege && rekordVege < uresVege && uresVege < szokoz);
// A scan may take a byte above szokoz for the end of the white space: signs and digits lie above.
static_assert('+' > szokoz && '-' > szokoz && '0' > szokoz);

inline bool Ures(char c) {
  return c == szokoz || (c != rekordVege && c >= uresEleje && c <= uresVege);
}

// The largest magnitude an int of this sign holds.
constexpr std::uint64_t Korlat(bool negativ) {
  return (std::uint64_t{1} << 31) - (negativ ? 0 : 1);
}

// The int of this sign and magnitude, which is at most Korlat(negativ). Negated as (n ^ -s) + s:
// compilers turn a choice on the sign, which comes at random, into a branch.
inline int Elojellel(bool negativ, std::uint64_t nagysag) {
  const auto n = static_cast<std::int64_t>(nagysag);
  const auto s = static_cast<std::int64_t>(negativ);
  return static_cast<int>((n ^ -s) + s);
}

// The int of this sign nearest to the magnitude: saturated to the int range.
inline int Telitve(bool negativ, std::uint64_t nagysag) {
  return Elojellel(negativ, std::min(nagysag, Korlat(negativ)));
}

// The value of the k digits in the low bytes of w, 1 <= k <= 8, the first lowest; false when one
// of them is no digit.
//
// Less "00000000", digits become their values, and shifted to the top they get zero bytes in front
// as leading zeros. A byte that was no digit then has its high bit set, alone or once 0x76 is
// added; a carry or borrow that it causes only moves upward. Bytes after the number may borrow
// too, but they are shifted out.
inline bool Jegyek8(std::uint64_t w, std::size_t k, std::uint64_t &n) {
  w = (w - 0x3030303030303030u) << (64 - 8 * k);
  if ((((w + 0x7676767676767676u) | w) & 0x8080808080808080u) != 0)
    return false;
  // Each byte is a digit's value now: pairs, then fours, then all eight.
  w = (w * 2561) >> 8;
  w = ((w & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
  n = ((w & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
  return true;
}

// The number of digits that w starts with, its first byte lowest, up to 8. A byte that is no digit
// has its high bit set once "00000000" is taken away, alone or once 0x76 is added; the bytes below
// the first one, all digits, neither borrow nor carry, so that the lowest byte flagged is exact.
inline std::size_t Jegyei(std::uint64_t w) {
  const std::uint64_t d = w - 0x3030303030303030u;
  return static_cast<std::size_t>(
             std::countr_zero((d | (d + 0x7676767676767676u)) & 0x8080808080808080u)) /
         8;
}

// The value of the sign and digits [p, p + k), 1 <= k <= 16, whose first word is w with the sign
// as '0'; false when a byte after the sign is no digit.
inline bool Jegyekbol(const char *p, std::size_t k, bool negativ, std::uint64_t w, int &ertek) {
  std::uint64_t n = 0;
  if (k <= 8) {
    // Below 10^8: nothing to saturate.
    if (!Jegyek8(w, k, n))
      return false;
    ertek = Elojellel(negativ, n);
    return true;
  }
  std::uint64_t elol = 0;
  if (!Jegyek8(w, k - 8, elol) || !Jegyek8(KisVeguSzo(p + k - 8), 8, n))
    return false;
  ertek = Telitve(negativ, n + elol * 100000000);
  return true;
}

// The balance text [p, p + k) in its common form: an optional sign, then digits, the two at most
// 16 bytes, whose value a word holds exactly before it saturates, then anything that is no digit;
// a sign alone is 0, as by the atoi rule. False for any other text. Sixteen bytes from p are
// readable, and the byte after the text is no digit.
inline bool KozosEgyenleg(const char *p, std::size_t k, int &ertek) {
  if (k == 0)
    return false;
  const auto elso = static_cast<unsigned char>(*p);
  const bool negativ = elso == '-';
  // The sign becomes '0', a leading zero.
  const std::uint64_t elojel = negativ || elso == '+' ? elso ^ std::uint64_t{'0'} : 0;
  const std::uint64_t w = KisVeguSzo(p) ^ elojel;
  // Most texts are digits to their end.
  if (k <= 16 && Jegyekbol(p, k, negativ, w, ertek))
    return true;
  // Where the digits end before the text does, the text ends there: what follows them has no say.
  std::size_t vege = Jegyei(w);
  if (vege == 8) {
    vege += Jegyei(KisVeguSzo(p + 8));
    if (vege == 16)
      return false;
  }
  if (vege >= k)
    return false;
  if (vege == 0) {
    ertek = 0;
    return true;
  }
  return Jegyekbol(p, vege, negativ, w, ertek);
}

// The atoi rule fed piece by piece, so that a balance text may span block ends.
class Egyenlegszamolo {
public:
  // Consumes what belongs to the number from [p, e); returns where it stopped: e, or the first
  // byte that ends it. *e must be a line feed: it ends the number without a bounds check per byte.
  const char *Etet(const char *p, const char *e);

  int Vegeredmeny() const;

private:
  // More significant digits than any int needs; the count stops here.
  static constexpr std::size_t sokJegy = 11;

  enum { elotte, szamjegyek, kesz } allapot = elotte;
  bool negativ = false;
  std::uint64_t nagysag = 0;
  std::size_t jegyek = 0; // significant digits so far, up to sokJegy
};

// The balance of the whole text [p, e), where *e is a line feed.
inline int Egyenleg(const char *p, const char *e) {
  Egyenlegszamolo szamolo;
  szamolo.Etet(p, e);
  return szamolo.Vegeredmeny();
}

// The balance of the hossz bytes of text at t, which a line feed follows; 16 bytes after them are
// readable. White space before the number is skipped as the rule skips it, and a '\r' at its end
// never changes the value.
inline int EgyenlegSzovegbol(const char *t, std::uint32_t hossz) {
  const char *const e = t + hossz;
  // The line feed after the text is no white space: it ends the skip, as it ends the rule's.
  if (static_cast<unsigned char>(*t) <= szokoz) {
    const char *const kezdet = t;
    while (Ures(*t))
      ++t;
    hossz -= static_cast<std::uint32_t>(t - kezdet);
  }
  hossz -= hossz != 0 && t[hossz - 1] == '\r' ? 1 : 0;
  int egyl = 0;
  if (KozosEgyenleg(t, hossz, egyl))
    return egyl;
  return Egyenleg(t, e);
}
