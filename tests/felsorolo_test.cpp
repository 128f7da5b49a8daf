#include "memoriafelsorolo.h"
#include "sajatmappa.h"
#include "szovegmod.h"

#include "esetnev.h"
#include "rendszer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>
#include <streambuf>
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Small sizes put every rule at a block end; 8 and 9 meet the word-at-a-time search. From 4096 on,
// a file is read a block ahead in a thread.
constexpr std::size_t teljesBlokk = std::size_t{1} << 18;
const std::vector<std::size_t> blokkmeretek = {1, 2, 3, 7, 8, 9, 16, 64, 4096, teljesBlokk};

struct RekordEset {
  const char *nev;
  std::string fajl;
  Rekordok vart;
};

// Records whose ';' and line end lie on both sides of 64 bytes from the record's start, the
// length of one word of separator bits, each followed by a short one.
RekordEset SzohatarKorul() {
  RekordEset e{"SzohatarKorul", "", {}};
  for (int hossz = 50; hossz <= 70; ++hossz) {
    const std::string az(static_cast<std::size_t>(hossz), 'x');
    e.fajl += az + ";-" + std::to_string(hossz) + "\nk;" + std::to_string(hossz) + "\n";
    e.vart.emplace_back(az, -hossz);
    e.vart.emplace_back("k", hossz);
  }
  return e;
}

// Identifiers of 8 to 17 bytes and balances of 1 to 10 digits whose lengths change from one
// record to the next, so that records start at every place of a 64-byte word.
RekordEset ValtozoHosszak() {
  RekordEset e{"ValtozoHosszak", "", {}};
  long long egyl = 7;
  for (std::size_t i = 0; i < 300; ++i) {
    std::string az(8 + i * i % 10, 'a');
    az.back() = static_cast<char>('a' + i % 26);
    egyl = egyl * 31 % 2147483647;
    const long long v = i % 3 == 0 ? -(egyl % 100000) : egyl >> (i % 31);
    e.fajl += az + ";" + std::to_string(v) + (i % 4 == 0 ? "\r\n" : "\n");
    e.vart.emplace_back(az, static_cast<int>(v));
  }
  return e;
}

// Balance texts in every form a person writes, each at every place of four and eight lanes, among
// plain ones and after them: white space and signs before the digits, text and a '\r' after them,
// identifiers of changing length. The literal model gives the balances.
RekordEset FormakMindenSavban() {
  const std::vector<std::string> formak = {
      " 120",
      "\t-7",
      "+42",
      "  +0009",
      " -2147483648",
      "5 EUR",
      "-12\r",
      "77  # x",
      "+ 5",
      "- 5",
      " \t\v\f\r9",
      "1234567890 x",
      " 12345678901",
      "-000000000000000000001",
      "",
      "  ",
      "+",
      "-0",
      " 123456789012345",
      "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r000016521",
      "        -5 x",
      "       -5 x",
      "12345678 x",
      "-1234567x",
      "123456789012345x",
      "1234567890123456x",
      "x5",
      // Digits and what comes before them filling the first word, the line feed next; a
      // negative number of 15 bytes.
      " 1234567",
      "      -5",
      "-12345678901234",
      // A byte that is a sign but for its top bit (0xAD, 0xAB), alone or after a blank; a blank
      // then a '+'.
      "\2555",
      " \2555",
      "\2535",
      " +5",
      // The last byte of a text at the last byte of a lane's first word, or of its second.
      "87654321",
      "-7654321",
      "1234567\r",
      "1234567890123456",
      "-123456789012345",
      " 12345678901234\r",
      // Two signs, after white space or not; a blank, a sign and 14 digits, one byte more than
      // a run the lanes take; a run of 7 bytes, the longest below 10^8, then text.
      "-+5",
      " -+5",
      " -12345678901234",
      "1234567 EUR",
  };
  RekordEset e{"FormakMindenSavban", "", {}};
  for (std::size_t i = 0; i < 8 * formak.size(); ++i) {
    e.fajl += std::string(1 + i % 13, 'a') + ";" + formak[i % formak.size()] + "\n";
    if (i % 3 == 0)
      e.fajl += "p;" + std::to_string(i) + "\n";
  }
  e.vart = Rekordmodell(e.fajl);
  return e;
}

// Runs of texts that only the whole rule reads, long enough for the lanes to give up on the first
// two levels and take the whole rule for a run, between plain ones that bring the first level back;
// every digit at every place of every lane.
RekordEset EgeszSzabalySorozatban() {
  const std::vector<std::string> elotte = {"\t", " ", "\v+", " \t-", ""},
                                 utana = {" EUR", "x", "  # lezarva\r"};
  RekordEset e{"EgeszSzabalySorozatban", "", {}};
  std::uint64_t x = 1;
  for (std::size_t i = 0; i < 400; ++i) {
    x = x * 6364136223846793005u + 1442695040888963407u;
    const std::string szam = std::to_string(x >> (34 + i % 29));
    const bool sima = i % 200 >= 150;
    const std::string szoveg = sima ? szam : elotte[i % 5] + szam + utana[i % 3];
    e.fajl += "s" + std::to_string(i) + ";" + szoveg + "\n";
  }
  e.vart = Rekordmodell(e.fajl);
  return e;
}

// Records in groups of eight, the one at place k of a group with an empty identifier, which ends
// the data: the groups that are paired several at a time must stop there as well.
RekordEset UresAzonositoCsoportban(const char *nev, std::size_t k) {
  RekordEset e{nev, "", {}};
  for (std::size_t i = 0; i < 16; ++i) {
    const std::string az = i == k ? "" : "r" + std::to_string(i);
    e.fajl += az + ";" + std::to_string(i) + "\n";
  }
  e.vart = Rekordmodell(e.fajl);
  return e;
}

// A block filled to its last byte with records, then a short last block with no separator, or
// with only a last record without its line end.
RekordEset TeleBlokkUtan(const char *nev, const std::string &vege, Rekordok vegen) {
  RekordEset e{nev, "", {}};
  for (std::size_t i = 0; i < teljesBlokk / 4; ++i)
    e.fajl += "a;1\n";
  e.vart.assign(teljesBlokk / 4, {"a", 1});
  e.fajl += vege;
  e.vart.insert(e.vart.end(), vegen.begin(), vegen.end());
  return e;
}

const std::vector<RekordEset> esetek = {
    {"Pelda",
     "A17;120\nB03;-5\nC44;40\nD90;40\n",
     {{"A17", 120}, {"B03", -5}, {"C44", 40}, {"D90", 40}}},
    {"UresFajl", "", {}},
    {"UtolsoSorvegNelkul", "A;5", {{"A", 5}}},
    {"UresSorAzonositoReszeLesz", "A;5\n\nB;3\n", {{"A", 5}, {"\nB", 3}}},
    {"PontosvesszoSorelejenVeget", "A;5\n;7\nB;3\n", {{"A", 5}}},
    {"PontosvesszovelKezdodo", ";1\nA;2\n", {}},
    {"EgyenlegSzovegekAtoiSzerint",
     "a; 12xyz\r\nb;\nc;-0\nd;+7\ne;\t-3 4\nf;x9\ng;--1\nh;- 1\ni;0009\nj;-\nk;+\nl;\v\f-5\n"
     // The line feed ends the white space too: the next identifier is no part of the number.
     "m;\n7;1\nn; \n 8;2\n",
     {{"a", 12},
      {"b", 0},
      {"c", 0},
      {"d", 7},
      {"e", -3},
      {"f", 0},
      {"g", 0},
      {"h", 0},
      {"i", 9},
      {"j", 0},
      {"k", 0},
      {"l", -5},
      {"m", 0},
      {"7", 1},
      {"n", 0},
      {" 8", 2}}},
    {"TartomanyonKivulTelitodik",
     "a;2147483647\nb;2147483648\nc;-2147483648\nd;-2147483649\ne;99999999999999999999999\n"
     "f;-99999999999999999999999\ng;18446744073709551617\nh;-000000000000000000000000012\n",
     {{"a", 2147483647},
      {"b", 2147483647},
      {"c", -2147483647 - 1},
      {"d", -2147483647 - 1},
      {"e", 2147483647},
      {"f", -2147483647 - 1},
      {"g", 2147483647},
      {"h", -12}}},
    // The bytes next to the digits, '/' and ':', and bytes above 0x7f, at every place of a
    // number; eight-byte balances, the longest read in one word, and ten-digit ones, which take
    // two.
    {"SzamjegyekSzomszedai",
     "a;1/3\nb;1:3\nc;/5\nd;:5\ne;12345678/\nf;1234567:9\ng;\xb0"
     "1\nh;9\xff\ni;123456789:\nj;1000000000\nk;0000000001\nl;-0000000000\nm;999999999\n"
     "n;-2147483648\no;+2147483647\n",
     {{"a", 1},
      {"b", 1},
      {"c", 0},
      {"d", 0},
      {"e", 12345678},
      {"f", 1234567},
      {"g", 0},
      {"h", 9},
      {"i", 123456789},
      {"j", 1000000000},
      {"k", 1},
      {"l", 0},
      {"m", 999999999},
      {"n", -2147483647 - 1},
      {"o", 2147483647}}},
    {"ZaroSzovegPontosvesszoNelkul", "A;5\nmaradek 3", {{"A", 5}}},
    {"ZaroUresSorok", "A;5\n\n\n", {{"A", 5}}},
    {"CrLfSorvegek", "A;5\r\nB;6\r\n", {{"A", 5}, {"B", 6}}},
    // A '\r' before the line feed, alone, doubled or in front; balances of ten and more digits,
    // which saturate, next to ones that stop at a byte that is no digit.
    {"CrLfEsTizJegy",
     "a;-\r\nb;\r\nc;1234567890\r\nd;-2147483649\r\ne;+0\r\nf;12\r\r\ng;\r5\r\nh;9999999999\r\n"
     "i;-9999999999\nj;12345678901\nk;4294967295\nl;12345678a0\nm;123456789\xb0\n\r;1\r\n",
     {{"a", 0},
      {"b", 0},
      {"c", 1234567890},
      {"d", -2147483647 - 1},
      {"e", 0},
      {"f", 12},
      {"g", 5},
      {"h", 2147483647},
      {"i", -2147483647 - 1},
      {"j", 2147483647},
      {"k", 2147483647},
      {"l", 12345678},
      {"m", 123456789},
      {"\r", 1}}},
    // A text of 17 bytes in the first lane of eight: longer than a lane reads.
    {"TizenhetBajtosSav",
     "a;10000000000000000\nb;\nb;\nb;\nb;\nb;\nb;\nb;\n",
     {{"a", 2147483647}, {"b", 0}, {"b", 0}, {"b", 0}, {"b", 0}, {"b", 0}, {"b", 0}, {"b", 0}}},
    // Empty and blank texts whose next identifier begins with a digit, a sign or a blank, in
    // groups that the first level does not take: the line feed ends the white space.
    {"UresSzovegUtanSzamjegyesAzonosito",
     "a; 12345678901\nb;\n5;1\nc;\n-6;2\nd; \n 7;3\ne;\t\n+8;4\nf;+123456789\n",
     {{"a", 2147483647},
      {"b", 0},
      {"5", 1},
      {"c", 0},
      {"-6", 2},
      {"d", 0},
      {" 7", 3},
      {"e", 0},
      {"+8", 4},
      {"f", 123456789}}},
    {"EgyenlegbenPontosvesszo", "A;5;6\nB;x;7\n", {{"A", 5}, {"B", 0}}},
    // Two identifiers of 17 bytes, one more than two words copy, that differ in the middle byte.
    {"TizenhetBajtosAzonositok",
     "aaaaaaaaXaaaaaaaa;1\naaaaaaaaYaaaaaaaa;2\n",
     {{"aaaaaaaaXaaaaaaaa", 1}, {"aaaaaaaaYaaaaaaaa", 2}}},
    // More separators in one 64-byte word than three quarters of it.
    {"SokElvalasztoEgySzoban",
     std::string(60, '\n') + "X;1\nY;2\n",
     {{std::string(60, '\n') + "X", 1}, {"Y", 2}}},
    UresAzonositoCsoportban("UresAzonositoElsoCsoportHarmadikan", 2),
    UresAzonositoCsoportban("UresAzonositoElsoCsoportVegen", 7),
    UresAzonositoCsoportban("UresAzonositoMasodikCsoportMasodikan", 9),
    UresAzonositoCsoportban("UresAzonositoMasodikCsoportOtodiken", 12),
    {"HosszuAzonosito", std::string(1000, 'k') + ";1\n", {{std::string(1000, 'k'), 1}}},
    SzohatarKorul(),
    ValtozoHosszak(),
    FormakMindenSavban(),
    EgeszSzabalySorozatban(),
    TeleBlokkUtan("TeleBlokkUtanSzoveg", "maradek", {}),
    TeleBlokkUtan("TeleBlokkUtanSorvegNelkul", "b;7", {{"b", 7}}),
};

// Keeps gtest from dumping the case's bytes into the test name.
void PrintTo(const RekordEset &e, std::ostream *os) { *os << e.nev; }

class Felsorolo : public testing::TestWithParam<RekordEset> {};

TEST_P(Felsorolo, RekordokMindenBlokkmeretnelEsKernellel) {
  const SajatMappa mappa;
  const std::string ut = mappa.Fajl("ugyfelek.txt", GetParam().fajl);
  for (const Olvaso &o : Olvasok())
    for (std::size_t meret : blokkmeretek) {
      felsorolo t(Mod(meret, o));
      t.Nyit(ut);
      EXPECT_EQ(Mind(t), GetParam().vart) << o << ", block size " << meret;
      t.Zar();
    }
}

INSTANTIATE_TEST_SUITE_P(Rekordszabalyok, Felsorolo, testing::ValuesIn(esetek), EsetNev());

// Every kernel built in, by name: one this machine cannot run shows as a skipped test, so that a
// run without AVX-512, say, tells that its kernel was never tried; one it runs reads every record
// case, both ways, at block sizes from one byte to the program's.
std::vector<std::string> BeepitettNevek() {
  std::vector<std::string> v;
  for (const Kernel &k : BeepitettKernelek())
    v.emplace_back(k.nev);
  return v;
}

class BeepitettKernel : public testing::TestWithParam<std::string> {};

TEST_P(BeepitettKernel, MindenRekordeset) {
  const auto &futok = Kernelek();
  const auto k =
      std::find_if(futok.begin(), futok.end(), [](const Kernel &f) { return f.nev == GetParam(); });
  if (k == futok.end())
    GTEST_SKIP() << GetParam() << ": this processor cannot run it";
  const SajatMappa mappa;
  for (const RekordEset &e : esetek) {
    const std::string ut = mappa.Fajl("ugyfelek.txt", e.fajl);
    for (const bool elomenet : {false, true})
      for (const std::size_t meret :
           {std::size_t{1}, std::size_t{9}, std::size_t{64}, teljesBlokk}) {
        felsorolo t(Mod(meret, {*k, elomenet}));
        t.Nyit(ut);
        EXPECT_EQ(Mind(t), e.vart) << e.nev << ", block size " << meret;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernelek, BeepitettKernel, testing::ValuesIn(BeepitettNevek()),
                         [](const testing::TestParamInfo<std::string> &i) { return i.param; });

// An enumerator opened again, after Zar or without it, reads the second file from its start, after
// a first file read to its end or stopped early, at every block size and with every kernel.
struct UjranyitasEset {
  const char *nev;
  std::string elso;
  std::size_t olvasott; // records of the first file read before the second is opened
  bool zar;             // whether Zar comes between
};

void PrintTo(const UjranyitasEset &e, std::ostream *os) { *os << e.nev; }

std::string Sok(const char *elotag, int db) {
  std::string fajl;
  for (int i = 0; i < db; ++i)
    fajl += elotag + std::to_string(i) + ";" + std::to_string(i % 97) + "\n";
  return fajl;
}

const std::vector<UjranyitasEset> ujranyitasok = {
    {"VegigOlvasvaZarUtan", Sok("A", 3000), ~std::size_t{0}, true},
    {"KorabbanMegallvaZarUtan", Sok("A", 3000), 5, true},
    {"VegigOlvasvaZarNelkul", Sok("A", 3000), ~std::size_t{0}, false},
    {"KorabbanMegallvaZarNelkul", Sok("A", 3000), 5, false},
    {"AdatvegeUtan", "A;1\n;2\nB;3\n", ~std::size_t{0}, true},
    {"UresFajlUtan", "", ~std::size_t{0}, true},
};

class Ujranyitas : public testing::TestWithParam<UjranyitasEset> {};

TEST_P(Ujranyitas, AMasodikFajlAzElejetol) {
  const SajatMappa mappa;
  const std::string elso = mappa.Fajl("elso.txt", GetParam().elso);
  const std::string masodikFajl = Sok("B", 2000);
  const std::string masodik = mappa.Fajl("masodik.txt", masodikFajl);
  const Rekordok vart = Rekordmodell(masodikFajl);
  for (const Olvaso &o : Olvasok())
    for (const std::size_t meret : blokkmeretek) {
      felsorolo t(Mod(meret, o));
      t.Nyit(elso);
      Mind(t, GetParam().olvasott);
      if (GetParam().zar)
        t.Zar();
      t.Nyit(masodik);
      EXPECT_EQ(Mind(t), vart) << o << ", block size " << meret;
      t.Zar();
    }
}

INSTANTIATE_TEST_SUITE_P(Felsorolo, Ujranyitas, testing::ValuesIn(ujranyitasok), EsetNev());

TEST(FelsoroloVeg, AzUtolsoRekordMegmaradAVegen) {
  const SajatMappa mappa;
  const std::string ut = mappa.Fajl("ugyfelek.txt", "A;5\n;x\n");
  felsorolo t;
  t.Nyit(ut);
  t.sx_dx_xRead();
  ASSERT_EQ(t.sx, norm);
  t.sx_dx_xRead();
  EXPECT_EQ(t.sx, abnorm);
  EXPECT_EQ(t.dx.az, "A");
  EXPECT_EQ(t.dx.egyl, 5);
}

// Hands out its bytes, then fails the way a device read error does.
class hibasforras : public std::streambuf {
public:
  explicit hibasforras(std::string s) : adat(std::move(s)) {
    setg(adat.data(), adat.data(), adat.data() + adat.size());
  }

protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
  std::string adat;
};

// In a thread the error comes after the first block, which is read in place.
TEST(FelsoroloHiba, OlvasasiHibaHibasFajlKent) {
  for (const bool szalban : {false, true})
    EXPECT_EXIT(
        {
          std::string adat;
          for (int i = 0; i < 2000; ++i)
            adat += "A;5\n";
          hibasforras forras(adat + "B;");
          felsorolo t(Mod(szalban ? 4096 : 2, {LeggyorsabbKernel()}, &forras, szalban));
          Mind(t);
        },
        testing::ExitedWithCode(1), "^Hibas fajl\n$")
        << (szalban ? "read ahead in a thread" : "read in place");
}

// The C string of the name would be "ugyfelek.txt", a file that exists.
TEST(FelsoroloHiba, NulBajtosNevNemNevezFajlt) {
  const SajatMappa mappa;
  const std::string ut = mappa.Fajl("ugyfelek.txt", "A;5\n");
  EXPECT_EXIT(
      {
        felsorolo t;
        t.Nyit(ut + std::string(1, '\0') + "x");
      },
      testing::ExitedWithCode(1), "^Hibas fajl\n$");
}

// The directory is made outside the child, which exits without removing what it made.
TEST(FelsoroloHiba, NemNyithatoFajl) {
  const SajatMappa mappa;
  EXPECT_EXIT(
      {
        felsorolo t;
        t.Nyit((mappa.Ut() / "nincs.txt").string());
      },
      testing::ExitedWithCode(1), "^Hibas fajl\n$");
}

// The file opened is asked, not its name: a file of several blocks starts the thread, given two
// processors; the same bytes through a FIFO, whose reads wait for its writer, are read in place.
TEST(FelsoroloSzal, CsakKereshetoFajltOlvasElore) {
  constexpr std::size_t blokk = 4096;
  const std::string fajl = Sok("A", 3 * blokk / 6);
  const SajatMappa mappa;
  bool szalban = false;
  Olvasasmod mod = Mod(blokk);
  mod.szalban = &szalban;
  felsorolo t(mod);
  t.Nyit(mappa.Fajl("ugyfelek.txt", fajl));
  EXPECT_EQ(Mind(t), Rekordmodell(fajl));
  t.Zar();
  EXPECT_EQ(szalban, rendszer::TobbProcesszor());
#if !defined(_WIN32)
  const std::string fifo = (mappa.Ut() / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Open for writing as well, so that opening it to read does not wait; closed once it is, so
  // that the reader meets the end of the data.
  const int iro = open(fifo.c_str(), O_RDWR);
  ASSERT_GE(iro, 0);
  ASSERT_EQ(write(iro, fajl.data(), fajl.size()), static_cast<ssize_t>(fajl.size()));
  szalban = true;
  felsorolo f(mod);
  f.Nyit(fifo);
  close(iro);
  EXPECT_EQ(Mind(f), Rekordmodell(fajl));
  f.Zar();
  EXPECT_FALSE(szalban);
#endif
}

// Stopped at a record in each of the first blocks, or at none, while the thread reads ahead and
// makes the blocks' first passes: the records up to there are right, and closing, or only
// destroying, the enumerator stops the thread.
TEST(FelsoroloSzal, MegallasBarmelyikBlokkban) {
  constexpr std::size_t blokk = 4096;
  std::string fajl;
  for (int i = 0; fajl.size() < 8 * blokk; ++i)
    fajl += "Ugyfel-" + std::to_string(1000000 + i) + ";" + std::to_string(i % 997) + "\n";
  const Rekordok vart = Rekordmodell(fajl);
  const SajatMappa mappa;
  const std::string ut = mappa.Fajl("ugyfelek.txt", fajl);
  for (std::size_t b = 0; b <= 8; ++b)
    for (const bool zar : {true, false}) {
      // The records that end before the middle of block b, or all.
      const std::size_t n =
          b == 8 ? vart.size()
                 : Rekordmodell(fajl.substr(0, fajl.rfind('\n', b * blokk + blokk / 2) + 1)).size();
      felsorolo t(Mod(blokk));
      t.Nyit(ut);
      EXPECT_EQ(Mind(t, n), Rekordok(vart.begin(), vart.begin() + static_cast<std::ptrdiff_t>(n)))
          << "stopped in block " << b;
      if (zar)
        t.Zar();
    }
}

// A stream buffer that notes where each read of a block puts its first byte, and in which
// thread: istream::read hands the block's start to xsgetn.
class celjegyzo : public std::stringbuf {
public:
  using std::stringbuf::stringbuf;

  struct Olvasas {
    std::uintptr_t cel;
    std::thread::id szal;
  };
  // Read after the enumerator has stopped its thread.
  std::vector<Olvasas> olvasasok;

protected:
  std::streamsize xsgetn(char *s, std::streamsize n) override {
    const std::lock_guard lakat(zar);
    olvasasok.push_back({reinterpret_cast<std::uintptr_t>(s), std::this_thread::get_id()});
    return std::stringbuf::xsgetn(s, n);
  }

private:
  std::mutex zar;
};

// The system copies a read into a cache line's start several times faster: every block, read in
// place (with its first pass or not) or by the thread, starts on one, at every block size.
TEST(FelsoroloIgazitas, BlokkokCacheSorElejen) {
  for (const Olvaso &o : Olvasok())
    for (const std::size_t meret : blokkmeretek)
      for (const bool szalban : {false, true}) {
        const std::string fajl =
            Sok("A", static_cast<int>(std::max<std::size_t>(3 * meret, 400) / 8));
        celjegyzo forras(fajl);
        felsorolo t(Mod(meret, o, &forras, szalban));
        EXPECT_EQ(Mind(t), Rekordmodell(fajl)) << o << ", block size " << meret;
        t.Zar();
        std::size_t kivul = 0; // reads to a destination off a cache line's start
        bool szalOlvasott = false;
        for (const celjegyzo::Olvasas &r : forras.olvasasok) {
          kivul += r.cel % 64 != 0 ? 1 : 0;
          szalOlvasott = szalOlvasott || r.szal != std::this_thread::get_id();
        }
        EXPECT_EQ(kivul, 0u) << "of " << forras.olvasasok.size() << " reads; " << o
                             << ", block size " << meret << (szalban ? ", thread" : "");
        // The thread reads a file of several blocks of a segment or more, given two processors.
        const bool szalVart = szalban && meret >= 4096 && rendszer::TobbProcesszor();
        EXPECT_EQ(szalOlvasott, szalVart) << o << ", block size " << meret;
      }
}

// A block end that the read-ahead thread meets at a place of a record, which it cannot tell from
// where it starts: the third block starts at byte hely of kozep, after whole records, and more
// blocks follow. Read with the thread, each kernel, each side of the first pass.
struct BlokkvegEset {
  const char *nev;
  std::string kozep;
  std::size_t hely;
};

void PrintTo(const BlokkvegEset &e, std::ostream *os) { *os << e.nev; }

// Records of exactly n >= 20 bytes in all, of 16 bytes and more, so that blocks of them have a
// first pass.
std::string Kitoltes(std::size_t n) {
  std::string s;
  for (int i = 0; n - s.size() >= 40; ++i)
    s += "Fxxx" + std::to_string(10000000 + i) + ";" + std::to_string(100 + i % 97) + "\n";
  return s + "G" + std::string(n - s.size() - 4, 'x') + ";1\n";
}

const std::vector<BlokkvegEset> blokkvegek = {
    {"AzonositobanSorvegekKozott", "ab\ncd\n\nef;5\n", 4},
    {"AzonositobanSorvegUtan", "ab\n\ncd;5\n", 3},
    {"SorvegUtan", "ab;1\ncd;2\n", 5},
    {"PontosvesszoElottPontosvesszoNelkuliSorUtan", "xyz\nab;3\n", 6},
    {"PontosvesszoUtan", "ab;-12\n", 3},
    {"EgyenlegSzovegben", "ab; -12345\r\n", 7},
    {"SorvegElott", "ab;7\n", 4},
};

class Blokkveg : public testing::TestWithParam<BlokkvegEset> {};

TEST_P(Blokkveg, SzalbanMindketOldalon) {
  constexpr std::size_t blokk = 4096;
  const std::string fajl =
      Kitoltes(2 * blokk - GetParam().hely) + GetParam().kozep + Kitoltes(3 * blokk);
  const Rekordok vart = Rekordmodell(fajl);
  const SajatMappa mappa;
  const std::string ut = mappa.Fajl("ugyfelek.txt", fajl);
  for (const Olvaso &o : Olvasok()) {
    felsorolo t(Mod(blokk, o));
    t.Nyit(ut);
    EXPECT_EQ(Mind(t), vart) << o;
    t.Zar();
  }
}

INSTANTIATE_TEST_SUITE_P(Felsorolo, Blokkveg, testing::ValuesIn(blokkvegek), EsetNev());

// Random files built from the bytes that matter to the rules, compared with the model.
// Each also at the end of a real file read ahead in a thread, where the thread can start.
TEST(FelsoroloModell, VeletlenFajlokMindenBlokkmeretnelEsKernellel) {
  // Bytes one bit from a separator, or from one with the top bit set, must not count as one.
  std::string abc = "aB7;;\n\n\r\t\v\f -+0095:\x1a\xbb\x8a\x7b\xad";
  abc += '\0';
  std::mt19937 g(1215);
  std::mt19937 hely(1216); // where the bytes start in the real file
  constexpr std::size_t szalBlokk = 4096;
  const SajatMappa mappa;
  for (int i = 0; i < 3000; ++i) {
    std::string fajl;
    const auto hossz = std::uniform_int_distribution<int>(0, 120)(g);
    for (int k = 0; k < hossz; ++k) {
      const auto j = std::uniform_int_distribution<std::size_t>(0, abc.size() + 2)(g);
      if (j < abc.size())
        fajl += abc[j];
      else if (j == abc.size())
        fajl += std::string(std::uniform_int_distribution<std::size_t>(1, 30)(g), '9');
      else if (j == abc.size() + 1)
        fajl += "-2147483648";
      else
        fajl += std::string(std::uniform_int_distribution<std::size_t>(1, 40)(g), 'k');
    }
    const Rekordok vart = Rekordmodell(fajl);
    for (const Olvaso &o : Olvasok())
      for (const std::size_t meret : blokkmeretek)
        ASSERT_EQ(Felsorolva(fajl, meret, o), vart) << o << ", block size " << meret << ", file:\n"
                                                    << fajl;
    // The same bytes at the end of a real file's second block and in its third, which the
    // read-ahead thread reads, after records that fill the rest.
    const std::size_t eleje = 2 * szalBlokk - std::uniform_int_distribution<std::size_t>(
                                                  0, std::min<std::size_t>(fajl.size(), 200))(hely);
    const std::string elore = Kitoltes(eleje) + fajl;
    const Rekordok elvart = Rekordmodell(Szovegmodban(elore));
    const std::string ut = mappa.Fajl("ugyfelek" + std::to_string(i) + ".txt", elore);
    for (const Kernel &k : Kernelek()) {
      bool szalban = false;
      Olvasasmod mod = Mod(szalBlokk, {k});
      mod.szalban = &szalban;
      felsorolo t(mod);
      t.Nyit(ut);
      ASSERT_EQ(Mind(t), elvart) << k.nev << ", read ahead, file:\n" << fajl;
      ASSERT_EQ(szalban, rendszer::TobbProcesszor()) << k.nev;
    }
    std::filesystem::remove(ut);
  }
}

} // namespace
