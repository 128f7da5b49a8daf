// lnko and the fraction types, checked by exact arithmetic of the tests' own.
#include "lnko.h"
#include "tortproba.h"

#include "esetnev.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
// Lies one further from zero than intMax: 2147483648, its magnitude, fits no int. Negating it or
// dividing it by -1 therefore overflows, and many of the cases below turn on that.
constexpr int intMin = std::numeric_limits<int>::min();

// Operands drawn mostly from values next to the 32-bit edges, where faults hide.
int Huzas(std::mt19937 &g) {
  // Built once, on the first call, and then shared by all draws. 46340 and 46341 stand on either
  // side of the largest square an int holds: 46340 squared is 2147395600, 46341 squared is
  // 2147488281.
  static const std::vector<int> szelek = {
      0,       1,          -1,         2,          -2,         3,        intMax,
      intMin,  intMax - 1, intMin + 1, 46340,      46341,      -46341,   65536,
      1 << 30, -(1 << 30), 1836311903, 1134903170, 2147483629, 715827882};
  // Four equally likely ranges. The narrow one makes zeros, equal operands and common divisors
  // frequent. The one up to 70000 gives products on both sides of the int limit, since 70000
  // squared is 4900000000. Draws over the whole int range alone would hardly ever meet such cases.
  switch (std::uniform_int_distribution<int>(0, 3)(g)) {
  case 0:
    return szelek[std::uniform_int_distribution<std::size_t>(0, szelek.size() - 1)(g)];
  case 1:
    return std::uniform_int_distribution<int>(-20, 20)(g);
  case 2:
    return std::uniform_int_distribution<int>(-70000, 70000)(g);
  default:
    return std::uniform_int_distribution<int>(intMin, intMax)(g);
  }
}

// For denominators: Racionalis cannot be built with 0, and the operators of Rac refuse it. A zero
// is thrown away and drawn again, so the number of values taken from g varies from call to call.
int HuzasNemNulla(std::mt19937 &g) {
  for (;;)
    if (const int v = Huzas(g); v != 0)
      return v;
}

// --- lnko -------------------------------------------------------------------------------------

// The subtraction loop, for positive arguments.
int Kivonassal(int a, int b) {
  // Only the larger number is reduced, by the smaller, so neither reaches 0 and the common
  // divisors stay the same. For 12 and 18, b becomes 6, then a becomes 6, and the loop ends. With
  // a 0 among the arguments it would subtract nothing forever, hence the demand for positive ones.
  while (a != b) {
    if (a > b)
      a -= b;
    // Compares with the a just reduced, so one round can shorten both: 5 and 3 become 2 and 1.
    // When the first step has made them equal, this one does nothing.
    if (b > a)
      b -= a;
  }
  return a;
}

// Both loops start at 1 because Kivonassal does not end on 0. Signs, zeros and the edges of int
// are left to the tests that follow.
TEST(Lnko, KisPozitivParokonAKivonasosAlgoritmusEredmenye) {
  for (int a = 1; a <= 200; ++a)
    for (int b = 1; b <= 200; ++b)
      ASSERT_EQ(lnko(a, b), Kivonassal(a, b)) << a << " " << b;
}

struct LnkoEset {
  const char *nev;
  int a, b, vart;
};

void PrintTo(const LnkoEset &e, std::ostream *os) { *os << e.nev; }

// The cases run as suite "Esetek/Lnko", apart from the plain TEST suite "Lnko" above. The prefix
// is needed: gtest does not let tests with different fixture classes share one suite name.
class Lnko : public testing::TestWithParam<LnkoEset> {};

TEST_P(Lnko, Ertek) { EXPECT_EQ(lnko(GetParam().a, GetParam().b), GetParam().vart); }

// The sign follows the second argument, or the first when the second is 0: 4 and -6 give -2, -4
// and 6 give 2, -5 and 0 give -5. This also keeps the result within int: a magnitude of 2147483648
// arises only when each argument is intMin or 0, and the result is then intMin itself, not its
// negation.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Lnko,
    testing::Values(LnkoEset{"Egyszeru", 12, 18, 6}, LnkoEset{"Egyenlok", 7, 7, 7},
                    LnkoEset{"NullaElol", 0, 5, 5}, LnkoEset{"NullaHatul", 5, 0, 5},
                    LnkoEset{"KetNulla", 0, 0, 0}, LnkoEset{"NullaElolNegativ", 0, -5, -5},
                    LnkoEset{"NullaElolMinuszEgy", 0, -1, -1},
                    LnkoEset{"NullaElolLegkisebb", 0, intMin, intMin},
                    LnkoEset{"NullaHatulNegativ", -5, 0, -5}, LnkoEset{"SzazEsEgy", 100, 1, 1},
                    LnkoEset{"LegnagyobbEsEgy", intMax, 1, 1},
                    LnkoEset{"NegativSzamlalo", -4, 6, 2}, LnkoEset{"NegativNevezo", 4, -6, -2},
                    LnkoEset{"MindkettoNegativ", -4, -6, -2},
                    LnkoEset{"LegkisebbEsLegkisebb", intMin, intMin, intMin},
                    LnkoEset{"LegkisebbEsNulla", intMin, 0, intMin},
                    LnkoEset{"LegkisebbEsEgy", intMin, 1, 1},
                    LnkoEset{"EgyEsLegkisebb", 1, intMin, -1},
                    LnkoEset{"LegkisebbEsHatvany", intMin, 1 << 30, 1 << 30},
                    LnkoEset{"Fibonacci", 1836311903, 1134903170, 1}),
    EsetNev());

// Whatever the signs, zeros included: a divisor of both whose magnitude is std::gcd's, and dividing
// by it leaves the second argument positive.
TEST(LnkoVeletlen, OsztoEsElojel) {
  // The fixed seed repeats the same operands on each run with the same standard library, so a
  // failing pair can be met again.
  std::mt19937 g(6);
  for (int i = 0; i < 100000; ++i) {
    const int a = Huzas(g), b = Huzas(g);
    // Widened to 64 bits for the checks below: with int, -d would overflow for d equal to intMin,
    // and so would b / d for intMin and -1. std::gcd gets 64-bit arguments for the same reason, as
    // it needs magnitudes its type can hold.
    const std::int64_t d = lnko(a, b);
    ASSERT_EQ(d < 0 ? -d : d, std::gcd(std::int64_t{a}, std::int64_t{b})) << a << " " << b;
    // After the assertion above, d is 0 only when a and b both are, and then there is nothing to
    // divide by.
    if (d != 0) {
      ASSERT_EQ(a % d, 0) << a << " " << b;
      ASSERT_EQ(b % d, 0) << a << " " << b;
      // A b of 0 stays 0 whatever it is divided by, so the sign rule is asked only of the others.
      // For 4 and -6, d is -2 and b / d is 3.
      ASSERT_TRUE(b == 0 || b / d > 0) << a << " " << b;
    }
  }
}

struct AbszolutEset {
  const char *nev;
  int a;
  // Unsigned and 64 bits wide, so that the 2147483648 expected for intMin can be written down.
  std::uint64_t vart;
};

void PrintTo(const AbszolutEset &e, std::ostream *os) { *os << e.nev; }

class Abszolut : public testing::TestWithParam<AbszolutEset> {};

TEST_P(Abszolut, Ertek) { EXPECT_EQ(abszolut(GetParam().a), GetParam().vart); }

INSTANTIATE_TEST_SUITE_P(Esetek, Abszolut,
                         testing::Values(AbszolutEset{"Nulla", 0, 0},
                                         AbszolutEset{"MinuszEgy", -1, 1},
                                         AbszolutEset{"Legnagyobb", intMax, 2147483647},
                                         AbszolutEset{"LegkisebbMinuszEgy", intMin + 1, 2147483647},
                                         AbszolutEset{"Legkisebb", intMin, 2147483648}),
                         EsetNev());

// --- Fraction types ---------------------------------------------------------------------------

struct MuveletEset {
  const char *nev;
  char m;
  // The operands as built, p/q on the left and ap/aq on the right, neither reduced nor with the
  // sign moved to the numerator.
  int p, q, ap, aq;
  // The printed result in lowest terms with a positive denominator, or the name of the error
  // thrown.
  const char *vart;
};

// Overflow is judged on the reduced result, not on the way to it: intMax/2 times 2/intMax is 1/1.
// With intMin in all four places, each cross-product is 2^62 and their sum 2^63, one more than a
// signed 64-bit integer holds, yet 2/1 is expected.
const std::vector<MuveletEset> muveletek = {
    {"FelPlusHarmad", '+', 1, 2, 1, 3, "(5/6)"},
    {"FelPlusFel", '+', 1, 2, 1, 2, "(1/1)"},
    {"KetNegyedSzorEgy", '*', 2, 4, 1, 1, "(1/2)"},
    {"HaromNegyedPerHaromNegyed", '/', 3, 4, 3, 4, "(1/1)"},
    {"NullaPlusNulla", '+', 0, 1, 0, 1, "(0/1)"},
    {"NullaOtodPlusNullaHetedEgyszerusit", '+', 0, 5, 0, 7, "(0/1)"},
    {"KulonbsegNegativ", '-', 1, 3, 1, 2, "(-1/6)"},
    {"NegativNevezoPozitivLesz", '+', 1, -2, 0, 1, "(-1/2)"},
    {"KetNegativNevezo", '*', -1, -2, 3, -4, "(-3/8)"},
    {"NullaTortteOsztas", '/', 1, 2, 0, 5, "zerooszto"},
    {"NullaPerNulla", '/', 0, 1, 0, 1, "zerooszto"},
    {"LegkisebbPerMinuszEgy", '/', intMin, 1, -1, 1, "tulcsordulas"},
    {"LegkisebbSzorMinuszEgy", '*', intMin, 1, -1, 1, "tulcsordulas"},
    {"LegkisebbPerLegkisebb", '/', intMin, 1, intMin, 1, "(1/1)"},
    {"LegkisebbNevezoMegfordul", '*', 1, intMin, 1, 1, "tulcsordulas"},
    // -1/INT_MIN is 1/2^31: the denominator does not fit.
    {"MinuszEgyPerLegkisebbNevezo", '*', -1, intMin, 1, 1, "tulcsordulas"},
    {"LegkisebbNevezoEgyszerusodik", '*', 2, intMin, 1, 1, "(-1/1073741824)"},
    {"NagySzorzatEgyszerusodik", '*', intMax, 2, 2, intMax, "(1/1)"},
    {"KeresztszorzatokOsszegeKetAHatvanyharomhoz", '+', intMin, intMin, intMin, intMin, "(2/1)"},
    {"KeresztszorzatokKulonbsegeNulla", '-', intMin, intMin, intMin, intMin, "(0/1)"},
    {"OsszegTulcsordul", '+', intMax, 1, 1, intMax, "tulcsordulas"},
    {"OsszegPontosanAHatarig", '+', intMax - 1, 1, 1, 1, "(2147483647/1)"},
    {"LegkisebbigLe", '-', intMin + 1, 1, 1, 1, "(-2147483648/1)"},
    // Worked by hand, so that a mistake shared by the code and the check cannot pass.
    {"LegnagyobbMinuszLegnagyobb", '-', intMax, 1, intMax, 1, "(0/1)"},
    {"LegkisebbPlusLegnagyobb", '+', intMin, 1, intMax, 1, "(-1/1)"},
    // (-2^32 + 2) / 4
    {"LegkisebbFelePlusFel", '+', intMin, 2, 1, 2, "(-2147483647/2)"},
    // 2^32 / 4
    {"LegnagyobbFelePlusFel", '+', intMax, 2, 1, 2, "(1073741824/1)"},
    // 2 * intMax / intMax^2, and intMax is prime
    {"KetLegnagyobbadResz", '+', 1, intMax, 1, intMax, "(2/2147483647)"},
    {"LegkisebbNevezokKulonbsegeNulla", '-', 1, intMin, 1, intMin, "(0/1)"},
    // -2^31 / -2
    {"LegkisebbPerMinuszEgyPerKetto", '/', intMin, -1, 2, 1, "(1073741824/1)"},
    // -intMax / 2^31: the denominator does not fit
    {"LegnagyobbPerLegkisebbNevezo", '*', intMax, intMin, 1, 1, "tulcsordulas"},
    // -2^32 / intMax
    {"LegkisebbPerLegnagyobbKetszer", '+', intMin, intMax, intMin, intMax, "tulcsordulas"},
    {"NegyzetAHatarAlatt", '*', 46340, 1, 46340, 1, "(2147395600/1)"},
    {"NegyzetAHatarFelett", '*', 46341, 1, 46341, 1, "tulcsordulas"},
    // (-1 - intMax^2) / intMax
    {"KicsiMinuszLegnagyobb", '-', -1, intMax, intMax, 1, "tulcsordulas"},
};

// Holds nothing; it only lets gtest run each test body once per type in Tipusok, with the type as
// TypeParam.
template <class T> class Tortek : public testing::Test {};
using Tipusok = testing::Types<Racionalis, Rac>;
// Gives the suites readable type names in place of the default index. Whatever is not Rac is
// called Racionalis, so a third type in Tipusok needs a branch of its own here.
struct TipusNev {
  template <class T> static std::string GetName(int) {
    return std::is_same<T, Rac>::value ? "Rac" : "Racionalis";
  }
};
TYPED_TEST_SUITE(Tortek, Tipusok, TipusNev);

TYPED_TEST(Tortek, PeldakEsSzelsoErtekek) {
  for (const MuveletEset &e : muveletek) {
    EXPECT_EQ(Muvelet<TypeParam>(e.m, e.p, e.q, e.ap, e.aq), e.vart) << e.nev;
    // Elteres is given the answer written by hand and must find no difference. The random test
    // below relies on it alone, so it is tried here first, on the same cases.
    EXPECT_EQ(Elteres(e.m, e.p, e.q, e.ap, e.aq, e.vart), "") << "the check, " << e.nev;
  }
}

// Each type starts from the same seed and so meets the same operands. Denominators are never 0,
// which leaves a right operand of value 0 under '/' as the one way to divide by zero.
TYPED_TEST(Tortek, VeletlenOperandusokPontosEredmenye) {
  std::mt19937 g(20261215);
  for (int i = 0; i < 40000; ++i) {
    const int p = Huzas(g), q = HuzasNemNulla(g), ap = Huzas(g), aq = HuzasNemNulla(g);
    for (const char m : {'+', '-', '*', '/'})
      ASSERT_EQ(Elteres(m, p, q, ap, aq, Muvelet<TypeParam>(m, p, q, ap, aq)), "")
          << p << "/" << q << " " << m << " " << ap << "/" << aq;
  }
}

// --- Racionalis only: ordering and increment ---------------------------------------------------

struct RendEset {
  const char *nev;
  int p, q, ap, aq;
  // Both false means equal values, as for 2/4 and 1/2, which must compare equal without being
  // reduced first.
  bool kisebb, nagyobb; // p/q < ap/aq, p/q > ap/aq
};

void PrintTo(const RendEset &e, std::ostream *os) { *os << e.nev; }

class RacionalisRend : public testing::TestWithParam<RendEset> {};

TEST_P(RacionalisRend, Peldak) {
  const RendEset &e = GetParam();
  const auto r = Tort<Racionalis>;
  EXPECT_EQ(r(e.p, e.q) < r(e.ap, e.aq), e.kisebb);
  EXPECT_EQ(r(e.p, e.q) > r(e.ap, e.aq), e.nagyobb);
  // Kisebb is held to the hand-made answers too, because the random ordering test has no other
  // measure.
  EXPECT_EQ(Kisebb(e.p, e.q, e.ap, e.aq), e.kisebb) << "the check";
}

// A negative denominator flips the order of the cross-products once, two flip it back.
INSTANTIATE_TEST_SUITE_P(
    Esetek, RacionalisRend,
    testing::Values(RendEset{"NullaAHatarAlatt", 0, 1, 34, 3, true, false},
                    RendEset{"TizenketAHatarFelett", 12, 1, 34, 3, false, true},
                    RendEset{"EgyenloEgyszerusitesNelkul", 2, 4, 1, 2, false, false},
                    RendEset{"NegativNevezoNullaAlatt", 1, -2, 0, 1, true, false},
                    RendEset{"NegativNevezoJobbra", 0, 1, 1, -2, false, true},
                    RendEset{"KetNegativNevezo", 1, -3, 1, -2, false, true},
                    RendEset{"MindenholNegativ", -1, -3, -1, -2, true, false},
                    RendEset{"EgyenloMasElojellel", 1, -2, -1, 2, false, false},
                    RendEset{"HatarokNegativNevezovel", intMin, -1, intMax, 1, false, true},
                    RendEset{"LegkisebbALegnagyobbAlatt", intMin, 1, intMax, 1, true, false}),
    EsetNev());

TEST(RacionalisRendVeletlen, AzEllenorzesSzerint) {
  const auto r = Tort<Racionalis>;
  std::mt19937 g(34);
  for (int i = 0; i < 100000; ++i) {
    const int p = Huzas(g), q = HuzasNemNulla(g), ap = Huzas(g), aq = HuzasNemNulla(g);
    ASSERT_EQ(r(p, q) < r(ap, aq), Kisebb(p, q, ap, aq)) << p << "/" << q << " " << ap << "/" << aq;
    // Greater is checked as less with the operands exchanged, so equal fractions must give false
    // on both lines.
    ASSERT_EQ(r(p, q) > r(ap, aq), Kisebb(ap, aq, p, q)) << p << "/" << q << " " << ap << "/" << aq;
  }
}

// An increment adds the denominator, sign included, to the numerator: -1/-2 becomes -3/-2. With a
// negative denominator the numerator therefore falls, so intMax/-1 can be incremented while
// intMin/-1 overflows.
struct NovelesEset {
  const char *nev;
  bool utotag; // a++, else ++a
  int p, q;
  const char *vart;  // what the expression gives, or the error thrown
  const char *utana; // the value afterwards
};

void PrintTo(const NovelesEset &e, std::ostream *os) { *os << e.nev; }

class RacionalisNoveles : public testing::TestWithParam<NovelesEset> {};

// Neither form reduces; the postfix form gives the old value; an overflow leaves the value alone.
TEST_P(RacionalisNoveles, ErtekEsUtana) {
  const NovelesEset &e = GetParam();
  Racionalis a = Tort<Racionalis>(e.p, e.q);
  // The lambda works on a by reference, so the object examined afterwards is the one incremented.
  // An overflow comes back from Kimenetel as text, and the test goes on to the second check.
  EXPECT_EQ(Kimenetel<Racionalis>([&] {
              if (e.utotag)
                return a++;
              ++a;
              return a;
            }),
            e.vart);
  EXPECT_EQ(Kiirva(a), e.utana);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, RacionalisNoveles,
    testing::Values(
        NovelesEset{"ElotagNemEgyszerusit", false, 2, 4, "(6/4)", "(6/4)"},
        NovelesEset{"ElotagNegativNevezo", false, -1, -2, "(-3/-2)", "(-3/-2)"},
        NovelesEset{"ElotagNegativNevezoHatar", false, intMax, -1, "(2147483646/-1)",
                    "(2147483646/-1)"},
        NovelesEset{"ElotagTulcsordul", false, intMax, 1, "tulcsordulas", "(2147483647/1)"},
        NovelesEset{"ElotagLegkisebbPerMinuszEgy", false, intMin, -1, "tulcsordulas",
                    "(-2147483648/-1)"},
        NovelesEset{"UtotagARegit", true, 1, 3, "(1/3)", "(4/3)"},
        NovelesEset{"UtotagNegativNevezo", true, -1, -2, "(-1/-2)", "(-3/-2)"},
        NovelesEset{"UtotagTulcsordul", true, intMax, 1, "tulcsordulas", "(2147483647/1)"},
        NovelesEset{"UtotagLegkisebbPerMinuszEgy", true, intMin, -1, "tulcsordulas",
                    "(-2147483648/-1)"}),
    EsetNev());

// Any numerator with a zero denominator is refused.
TEST(RacionalisLetrehozas, NullaNevezoDob) {
  // 0/0 is refused like the rest, and by construction alone, before any operator is applied. Rac
  // differs: it can hold a zero denominator.
  for (const int p : {1, 0, -1, intMax, intMin})
    EXPECT_EQ(Kimenetel<Racionalis>([p] { return Tort<Racionalis>(p, 0); }), "zerooszto") << p;
}

} // namespace

// --- Rac only ---------------------------------------------------------------------------------

namespace {

// osszead gives the bare cross-product sum over the product of the denominators: 1/2 and 1/2 make
// (2 + 2)/4, and a negative denominator stays negative. Overflow is judged on those unreduced
// numbers: two times 1/65536 needs the denominator 2^32 and is refused, though 1/32768 would fit.
TEST(RacOsszead, NemEgyszerusit) {
  const auto r = Tort<Rac>;
  EXPECT_EQ(Kiirva(osszead(r(1, 2), r(1, 2))), "(4/4)");
  EXPECT_EQ(Kiirva(r(1, 2) + r(1, 2)), "(1/1)");
  EXPECT_EQ(Kiirva(osszead(r(1, -2), r(1, 3))), "(1/-6)");
  EXPECT_EQ(Kiirva(osszead(r(intMin, 1), r(0, 1))), "(-2147483648/1)");
  EXPECT_EQ(Kimenetel<Rac>([&] { return osszead(r(intMax, 1), r(1, 1)); }), "tulcsordulas");
  EXPECT_EQ(Kimenetel<Rac>([&] { return osszead(r(1, 65536), r(1, 65536)); }), "tulcsordulas");
  std::mt19937 g(4);
  for (int i = 0; i < 100000; ++i) {
    // Denominators may be 0 here, unlike in the random tests above, since a Rac can be built with
    // one; ElteresOsszead must agree with osszead on those as well.
    const int p = Huzas(g), q = Huzas(g), ap = Huzas(g), aq = Huzas(g);
    ASSERT_EQ(
        ElteresOsszead(p, q, ap, aq, Kimenetel<Rac>([&] { return osszead(r(p, q), r(ap, aq)); })),
        "")
        << p << "/" << q << " " << ap << "/" << aq;
  }
}

TEST(RacNullaNevezo, EpithetoDeAMuveletDob) {
  const auto r = Tort<Rac>;
  EXPECT_EQ(Kiirva(r(1, 0)), "(1/0)");
  EXPECT_EQ(Kiirva(Rac()), "(0/1)");
  for (const char m : {'+', '-', '*', '/'}) {
    EXPECT_EQ(Muvelet<Rac>(m, 1, 0, 1, 2), "zerooszto") << m;
    EXPECT_EQ(Muvelet<Rac>(m, 1, 2, 0, 0), "zerooszto") << m;
    // Matters most for '/': multiplying by the reciprocal would turn 1/2 over 3/0 into 0/6, which
    // looks valid. The zero denominator must be noticed in the operand, not just in the result.
    EXPECT_EQ(Muvelet<Rac>(m, 1, 2, 3, 0), "zerooszto") << m;
  }
}

struct BeolvasEset {
  const char *nev;
  const char *bemenet;
  const char *vart;  // the result, or the error thrown
  const char *utana; // the value the object holds afterwards
};

void PrintTo(const BeolvasEset &e, std::ostream *os) { *os << e.nev; }

class RacBeolvas : public testing::TestWithParam<BeolvasEset> {};

// Starts from 2/3 so that a kept value shows.
TEST_P(RacBeolvas, ErtekEsHiba) {
  std::istringstream be(GetParam().bemenet);
  std::ostringstream ki;
  // Beolvas talks to std::cin and std::cout directly, so their buffers are exchanged for the
  // strings' own. The old ones are kept, because be and ki die with this test and the global
  // streams must not point to them afterwards.
  std::streambuf *regiBe = std::cin.rdbuf(be.rdbuf());
  std::streambuf *regiKi = std::cout.rdbuf(ki.rdbuf());
  Rac r = Tort<Rac>(2, 3);
  // Kimenetel turns the expected errors into text, so the buffers are put back after a refused
  // input too.
  const std::string eredmeny = Kimenetel<Rac>([&] {
    r.Beolvas();
    return r;
  });
  std::cin.rdbuf(regiBe);
  // The end-of-input and failure bits belong to std::cin, not to the buffer, and must not reach
  // the next case.
  std::cin.clear();
  std::cout.rdbuf(regiKi);
  // Both prompts are expected whatever the input, even when it is empty or ends in an error.
  EXPECT_EQ(ki.str(), "Szamlalo:\nNevezo:\n");
  EXPECT_EQ(eredmeny, GetParam().vart);
  EXPECT_EQ(Kiirva(r), GetParam().utana);
}

// Input that has ended keeps the old part: "5" gives 5/3. A word that is no number counts as 0,
// and nothing after it is read: "x 5" gives 0/3, not 0/5. In "3/4" the denominator starts at the
// slash, so it is 0 and refused. After an error both parts are the old ones, so the numerator
// already read is not stored by itself.
INSTANTIATE_TEST_SUITE_P(
    Esetek, RacBeolvas,
    testing::Values(BeolvasEset{"Szamok", "5 7", "(5/7)", "(5/7)"},
                    BeolvasEset{"Negativak", "-5 -7", "(-5/-7)", "(-5/-7)"},
                    BeolvasEset{"NullaNevezo", "5 0", "zerooszto", "(2/3)"},
                    BeolvasEset{"PerjelesSzo", "3/4", "zerooszto", "(2/3)"},
                    BeolvasEset{"NemSzamANevezo", "3 x", "zerooszto", "(2/3)"},
                    BeolvasEset{"NemSzamASzamlalo", "x 5", "(0/3)", "(0/3)"},
                    BeolvasEset{"CsakSzamlalo", "5", "(5/3)", "(5/3)"},
                    BeolvasEset{"UresBemenet", "", "(2/3)", "(2/3)"},
                    BeolvasEset{"TulNagyNevezo", "5 99999999999", "tulcsordulas", "(2/3)"},
                    BeolvasEset{"TulKicsiNevezo", "5 -2147483649", "tulcsordulas", "(2/3)"},
                    BeolvasEset{"Hatarok", "-2147483648 2147483647", "(-2147483648/2147483647)",
                                "(-2147483648/2147483647)"}),
    EsetNev());

} // namespace
