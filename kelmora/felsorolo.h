#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// SSE2 and word-at-a-time tricks that need little-endian words where the target is x86, unless the
// portable code is asked for; both are built and tested.
#if defined(__SSE2__) && !defined(KELMORA_HORDOZHATO)
#define KELMORA_SSE2 1
#else
#define KELMORA_SSE2 0
#endif

struct Ugyfel {
  std::string az;
  int egyl = 0;
};

enum Status { norm = 0, abnorm = 1 };

// Walks a customer file record by record, read-ahead style: after each read step
// either sx == norm and dx holds the record just read, or sx == abnorm and the data has ended.
//
// Record layout: identifier up to ';', balance text up to '\n' or end of file. An empty
// identifier, or one that meets the end of the file before any ';', ends the data. The balance
// is the leading decimal number of its text after white space (atoi rule), saturated to the
// int range. A read error ends the process like a failed open does.
class felsorolo {
public:
  felsorolo();
  void Nyit(std::string fname);
  void Zar();
  void sx_dx_xRead();

  Ugyfel dx;
  Status sx = abnorm;

protected:
  std::ifstream x;

  // Bytes are taken from x in blocks of this size; a subclass may shrink it before the first
  // read step so that every rule meets a block end.
  std::size_t blokkmeret = std::size_t{1} << 18;

private:
  void Lassan();
  bool KozosForma();
  bool Tolt();
  bool Azonosito();
  void Egyenleg();
  std::size_t Jelhely(std::size_t k) const;
  void Kiad(std::size_t hossz, int egyl, const char *utana);
  static void Beir(std::string &s, const char *p, std::size_t n);
  static std::size_t AlsoBit(std::uint64_t m);
  static std::uint64_t Ablak(const std::uint64_t *jel, std::size_t k);
  static bool Legfeljebb8(const char *p, std::size_t k, int &ertek);

  // After a block's valid bytes: a '\n' sentinel, and room for scans that read ahead.
  static constexpr std::size_t tartalek = 64;
  std::vector<char> puffer; // a block, then the sentinel and the read-ahead room
  const char *eleje;        // next byte in puffer not yet read
  const char *vege;         // end of valid bytes in puffer
  bool elfogyott = false;   // x has reported the end of its data
  std::string sor;          // an identifier that crosses a block end

  // Bit k of jelek[i] is set when byte 64 * i + k of the block is ';' or '\n'; two zero words
  // follow the block's.
  std::vector<std::uint64_t> jelek;
};

// Identifiers in a file tend to share one length, and then a plain copy is enough: for 8 to 16
// bytes two overlapping words, which need no call.
inline void felsorolo::Beir(std::string &s, const char *p, std::size_t n) {
  if (s.size() != n) {
    s.assign(p, n);
  } else if (n >= 8 && n <= 16) {
    char *d = &s[0];
    std::memcpy(d, p, 8);
    std::memcpy(d + n - 8, p + n - 8, 8);
  } else {
    std::memcpy(&s[0], p, n);
  }
}

// Hands out the common-form record at eleje, its identifier hossz bytes long and its balance egyl;
// the next record starts at utana.
inline void felsorolo::Kiad(std::size_t hossz, int egyl, const char *utana) {
  Beir(dx.az, eleje, hossz);
  dx.egyl = egyl;
  eleje = utana;
  sx = norm;
}

// Index of the lowest set bit of m != 0, by de Bruijn multiplication. The top bit, set here,
// changes nothing for such m; it shows the compiler that m is not 0, and then it can use the
// machine's own instruction.
inline std::size_t felsorolo::AlsoBit(std::uint64_t m) {
  static constexpr unsigned char tabla[64] = {
      0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
      43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
      44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
  m |= std::uint64_t{1} << 63;
  return tabla[((m & (0u - m)) * 0x03F79D71B4CB0A89u) >> 58];
}

#if KELMORA_SSE2

// The separator bits of at least the 57 bytes from place k on; any bits above them are 0. x86
// stores the bit array little-endian, so an unaligned load at byte k / 8 holds bit k in its lowest
// byte.
inline std::uint64_t felsorolo::Ablak(const std::uint64_t *jel, std::size_t k) {
  std::uint64_t w;
  std::memcpy(&w, reinterpret_cast<const unsigned char *>(jel) + k / 8, 8);
  return w >> (k % 8);
}

// The balance text [p, p + k), 1 <= k <= 8, in its common form: an optional sign, then digits,
// which always fit; a sign alone is 0, as in the atoi rule. Eight bytes from p are readable.
//
// The first byte is the lowest of the word. A sign becomes '0', a leading zero. Less "00000000",
// digits become their values, and shifted to the top they get zero bytes in front as leading
// zeros. A byte that was no digit then has its high bit set, alone or once 0x76 is added; a carry
// or borrow that it causes only moves upward. Bytes after the number may borrow too, but they are
// shifted out. Nothing here branches on the sign, which comes at random.
inline bool felsorolo::Legfeljebb8(const char *p, std::size_t k, int &ertek) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  const auto elso = static_cast<unsigned char>(w);
  const std::uint64_t elojeles = elso == '-' || elso == '+' ? ~std::uint64_t{0} : 0;
  w ^= (elso ^ std::uint64_t{'0'}) & elojeles;
  w = (w - 0x3030303030303030u) << (64 - 8 * k);
  if ((((w + 0x7676767676767676u) | w) & 0x8080808080808080u) != 0)
    return false;
  // Each byte is a digit's value now: pairs, then fours, then all eight.
  w = (w * 2561) >> 8;
  w = ((w & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
  const auto n = static_cast<std::int64_t>(((w & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32);
  // Negated as ~n + 1 for '-': compilers turn a choice, and even a product by -1, into a branch.
  const auto negativ = static_cast<std::int64_t>(elso == '-');
  ertek = static_cast<int>((n ^ -negativ) + negativ);
  return true;
}

#endif

// A record in its common form that lies whole in the block, which is nearly every record, is read
// here, in the caller's loop: an identifier without a line feed, ';', a balance text of up to eight
// bytes in its common form, '\n'. Lassan reads the rest and the next block.
inline void felsorolo::sx_dx_xRead() {
  const char *const alap = puffer.data();
  const auto kezdet = static_cast<std::size_t>(eleje - alap);
  // The first two separators from kezdet on, without a branch; past the block's end there are
  // none.
  const std::uint64_t ablak = Ablak(jelek.data(), kezdet);
  const std::uint64_t tobbi = ablak & (ablak - 1);
  const std::size_t pv = kezdet + AlsoBit(ablak);
  const std::size_t sv = kezdet + AlsoBit(tobbi);
  int egyl = 0;
  if (tobbi == 0 || pv == kezdet || alap[pv] != ';' || alap[sv] != '\n' || sv - pv - 2 >= 8 ||
      !Legfeljebb8(alap + pv + 1, sv - pv - 1, egyl)) {
    Lassan();
    return;
  }
  Kiad(pv - kezdet, egyl, alap + sv + 1);
}
