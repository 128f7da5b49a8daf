// End to end: each case is a dialogue with a built program, compared byte for byte.
#include "rekordmodell.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Peak memory means little under the sanitizers' shadow memory.
constexpr bool memoriaMeres = KELMORA_MEMORIAMERES;

struct Eset {
  const char *nev;
  const char *program;
  std::string bemenet;
  std::string kimenet;
  std::string hiba;
  int statusz;
  // Written to ugyfelek.txt in the working directory when set.
  std::optional<std::string> ugyfelfajl = std::nullopt;
  // A large file built when the case runs. The answer then comes from the model of the record
  // rules, and peak memory may be at most four times the longest stretch without ';' (a bound on
  // any identifier) plus 16 MiB.
  std::string (*nagyFajl)() = nullptr;
};

void Ir(const fs::path &ut, const std::string &s) {
  std::ofstream ki(ut, std::ios::binary);
  ki << s;
}

std::string Olvas(const fs::path &ut) {
  std::ifstream be(ut, std::ios::binary);
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// kelmora's answer for a file, from the model of the record rules.
std::string Valasz(const std::string &fajl) {
  const Rekordok r = Modell(fajl);
  const auto legjobb = std::min_element(r.begin(), r.end(), [](const auto &a, const auto &b) {
    return a.second >= 0 && (b.second < 0 || a.second < b.second);
  });
  if (legjobb == r.end() || legjobb->second < 0)
    return "Nem volt ilyen!\n";
  return "Volt ilyen: " + legjobb->first + "\n";
}

std::size_t LeghosszabbPontosvesszoNelkul(const std::string &s) {
  std::size_t leg = 0, akt = 0;
  for (const char c : s) {
    akt = c == ';' ? 0 : akt + 1;
    leg = std::max(leg, akt);
  }
  return leg;
}

// Equality that shows at most the start of long outputs.
testing::AssertionResult Egyezik(const std::string &kapott, const std::string &vart) {
  if (kapott == vart)
    return testing::AssertionSuccess();
  const auto eleje = [](const std::string &x) {
    return testing::PrintToString(x.substr(0, 200)) + (x.size() > 200 ? "..." : "") + " (" +
           std::to_string(x.size()) + " bytes)";
  };
  return testing::AssertionFailure() << "got " << eleje(kapott) << "\nwanted " << eleje(vart);
}

// Keeps gtest from dumping the case's bytes into the test name.
void PrintTo(const Eset &e, std::ostream *os) { *os << e.nev; }

class Parbeszed : public testing::TestWithParam<Eset> {};

TEST_P(Parbeszed, KonzolBajtokEsStatusz) {
  Eset e = GetParam();
  long memoriaKiB = 0;
  if (e.nagyFajl != nullptr) {
    e.ugyfelfajl = e.nagyFajl();
    e.kimenet += Valasz(*e.ugyfelfajl);
    memoriaKiB = static_cast<long>(4 * LeghosszabbPontosvesszoNelkul(*e.ugyfelfajl) / 1024) + 16384;
  }
  const fs::path mappa = fs::path(testing::TempDir()) / (std::string("parbeszed_") + e.nev);
  fs::remove_all(mappa);
  fs::create_directories(mappa);
  if (e.ugyfelfajl)
    Ir(mappa / "ugyfelek.txt", *e.ugyfelfajl);
  Ir(mappa / "be", e.bemenet);
  const std::string parancs = "cd '" + mappa.string() + "' && '" + e.program + "' <be >ki 2>hiba";
  const int w = std::system(parancs.c_str());
  ASSERT_NE(w, -1);
  const int statusz = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
  EXPECT_TRUE(Egyezik(Olvas(mappa / "ki"), e.kimenet));
  EXPECT_TRUE(Egyezik(Olvas(mappa / "hiba"), e.hiba));
  EXPECT_EQ(statusz, e.statusz);
  // Each test runs in a process of its own, so the largest child is this program.
  rusage ru{};
  getrusage(RUSAGE_CHILDREN, &ru);
  if (memoriaMeres && memoriaKiB > 0) {
    EXPECT_LE(ru.ru_maxrss, memoriaKiB);
  }
  fs::remove_all(mappa);
}

// Literals may hold NUL bytes, so their lengths come from the arrays.
template <std::size_t N, std::size_t M>
Eset Kelmora(const char *nev, const char (&fajl)[N], const char (&kimenet)[M]) {
  return {nev,
          KELMORA_BIN,
          "ugyfelek.txt\n",
          "Kerem a fajl nevet\n" + std::string(kimenet, M - 1),
          "",
          0,
          std::string(fajl, N - 1)};
}

// A run that ends with a message on standard error and exit status 1.
Eset Hibaval(const char *nev, const char *program, std::string bemenet, std::string kimenet,
             std::string hiba) {
  return {nev, program, std::move(bemenet), std::move(kimenet), std::move(hiba), 1};
}

Eset KelmoraHiba(const char *nev, std::string bemenet) {
  return Hibaval(nev, KELMORA_BIN, std::move(bemenet), "Kerem a fajl nevet\n", "Hibas fajl\n");
}

const std::vector<Eset> kelmora = {
    Kelmora("Pelda", "A17;120\nB03;-5\nC44;40\nD90;40\n", "Volt ilyen: C44\n"),
    Kelmora("CsakNegativ", "A;-1\nB;-2\n", "Nem volt ilyen!\n"),
    Kelmora("UresFajl", "", "Nem volt ilyen!\n"),
    Kelmora("NullaIsSzamit", "A;0\n", "Volt ilyen: A\n"),
    Kelmora("HoltversenyAzElsot", "A;7\nB;3\nC;3\n", "Volt ilyen: B\n"),
    Kelmora("Soremelessel", "A;5\n\nB;3\n", "Volt ilyen: \nB\n"),
    Kelmora("ZaroUresSorNemRekord", "A;5\n\n", "Volt ilyen: A\n"),
    Kelmora("ZaroSzovegNemRekord", "A;5\n0", "Volt ilyen: A\n"),
    Kelmora("PontosvesszoVeget", "A;5\n;0\nB;1\n", "Volt ilyen: A\n"),
    Kelmora("TelitettEgyenleg", "A;4294967296\nB;-4294967295\nC;5\n", "Volt ilyen: C\n"),
    Kelmora("NulBajtok", "A\0x;\0\nB;1\0 9\n", "Volt ilyen: A\0x\n"),
    KelmoraHiba("NincsIlyenFajl", "nincs.txt\n"),
    KelmoraHiba("Mappa", ".\n"),
    KelmoraHiba("NincsNev", ""),
    KelmoraHiba("CsakUres", "  \n\t\n"),
};

// Volkast: the first fraction plus one and the sum stand on the line of the first count.
const std::string volkastKerdes = "Szamlalo: \nNevezo: \nSzamlalo: \nNevezo: \n";
const std::string szamlalas = "(0/1)\n(1/1)\n(2/1)\n(3/1)\n(4/1)\n(5/1)\n(6/1)\n(7/1)\n(8/1)\n"
                              "(9/1)\n(10/1)\n(11/1)\n";

Eset Volkast(const char *nev, std::string bemenet, const std::string &eredmeny) {
  return {nev, VOLKAST_BIN, std::move(bemenet), volkastKerdes + eredmeny + szamlalas, "", 0};
}

const std::string nullaNevezo = "Hiba: nulla nevezo\n";
const std::string tulcsordulas = "Hiba: tulcsordulas\n";

const std::vector<Eset> volkast = {
    Volkast("Pelda", "1 2 1 3\n", "(3/2)(11/6)"),
    Volkast("NovelesNemEgyszerusit", "2 4 0 1\n", "(6/4)(3/2)"),
    Volkast("NemSzamElsoreNullaLesz", "x\n", "(1/1)(1/1)"),
    Volkast("UresBemenet", "", "(1/1)(1/1)"),
    Volkast("NegativSzamok", "1 -2 -1 3\n", "(-1/-2)(1/6)"),
    Volkast("LegnagyobbAzonnal", "2147483646 1 0 1\n", "(2147483647/1)(2147483647/1)"),
    Hibaval("NullaNevezo", VOLKAST_BIN, "1 0\n", "Szamlalo: \nNevezo: \n", nullaNevezo),
    Hibaval("NullaNevezoMasodikban", VOLKAST_BIN, "1 2 3 0\n", volkastKerdes, nullaNevezo),
    Hibaval("PerjellelEgySzo", VOLKAST_BIN, "1/2\n", "Szamlalo: \nNevezo: \n", nullaNevezo),
    Hibaval("NemSzamANevezonel", VOLKAST_BIN, "1 x\n", "Szamlalo: \nNevezo: \n", nullaNevezo),
    Hibaval("OsszegTulcsordul", VOLKAST_BIN, "2147483646 1 1 2147483647\n",
            volkastKerdes + "(2147483647/1)", tulcsordulas),
    Hibaval("NovelesTulcsordul", VOLKAST_BIN, "2147483647 1 0 1\n", volkastKerdes, tulcsordulas),
    Hibaval("TulNagySzamTelitodik", VOLKAST_BIN, "99999999999 1 0 1\n", volkastKerdes,
            tulcsordulas),
};

const std::string tissavoKerdes = "Szamlalo:\nNevezo:\nSzamlalo:\nNevezo:\n";

Eset Tissavo(const char *nev, std::string bemenet, const std::string &osszeg) {
  return {nev, TISSAVO_BIN, std::move(bemenet), tissavoKerdes + osszeg + "\n(3/4)\n", "", 0};
}

const std::vector<Eset> tissavo = {
    Tissavo("Pelda", "1 2 1 3\n", "(5/6)"),
    Tissavo("EgeszLesz", "1 2 1 2\n", "(1/1)"),
    Tissavo("NullaEgyszerusodik", "0 5 0 7\n", "(0/1)"),
    Tissavo("NegativSzamok", "-1 2 1 -3\n", "(-5/6)"),
    Tissavo("NemSzamElsore", "x\n", "(0/1)"),
    Tissavo("NemSzamMasodikSzamlalonal", "1 2 x\n", "(1/2)"),
    Tissavo("UresBemenet", "", "(0/1)"),
    Hibaval("NullaNevezo", TISSAVO_BIN, "3 0\n", "Szamlalo:\nNevezo:\n", nullaNevezo),
    Hibaval("PerjellelEgySzo", TISSAVO_BIN, "3/4\n", "Szamlalo:\nNevezo:\n", nullaNevezo),
    Hibaval("OsszegTulcsordul", TISSAVO_BIN, "2147483647 1 1 2147483647\n", tissavoKerdes,
            tulcsordulas),
};

// Hostile files, built when their case runs.
Eset Ellenseges(const char *nev, std::string (*fajl)()) {
  return {nev, KELMORA_BIN, "ugyfelek.txt\n", "Kerem a fajl nevet\n", "", 0, std::nullopt, fajl};
}

constexpr std::size_t mib64 = std::size_t{64} << 20;

const std::vector<Eset> ellenseges = {
    Ellenseges("HosszuSorPontosvesszoNelkul", [] { return std::string(mib64, 'x'); }),
    Ellenseges("HosszuSorUtanRekord", [] { return std::string(mib64, 'x') + "\nB;1\n"; }),
    Ellenseges("MillioUresSor", [] { return std::string(1000000, '\n') + "A;5\n"; }),
    Ellenseges("MillioUresSorAVegen", [] { return "A;5\n" + std::string(1000000, '\n'); }),
    Ellenseges("VeletlenBinaris",
               [] {
                 std::string s(std::size_t{4} << 20, '\0');
                 std::mt19937 g(64);
                 for (char &c : s)
                   c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g));
                 return s;
               }),
};

std::string Nev(const testing::TestParamInfo<Eset> &i) { return i.param.nev; }

INSTANTIATE_TEST_SUITE_P(Kelmora, Parbeszed, testing::ValuesIn(kelmora), Nev);
INSTANTIATE_TEST_SUITE_P(KelmoraEllenseges, Parbeszed, testing::ValuesIn(ellenseges), Nev);
INSTANTIATE_TEST_SUITE_P(Volkast, Parbeszed, testing::ValuesIn(volkast), Nev);
INSTANTIATE_TEST_SUITE_P(Tissavo, Parbeszed, testing::ValuesIn(tissavo), Nev);

} // namespace
