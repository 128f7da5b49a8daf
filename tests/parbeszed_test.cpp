// End to end: each case is a dialogue with a built program, compared byte for byte.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Eset {
  const char *nev;
  const char *program;
  std::string bemenet;
  std::string kimenet;
  std::string hiba;
  int statusz;
  // Written to ugyfelek.txt in the working directory when set.
  const char *ugyfelfajl = nullptr;
  std::size_t ugyfelhossz = 0;
};

void Ir(const fs::path &ut, const std::string &s) {
  std::ofstream ki(ut, std::ios::binary);
  ki << s;
}

std::string Olvas(const fs::path &ut) {
  std::ifstream be(ut, std::ios::binary);
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// Keeps gtest from dumping the case's bytes into the test name.
void PrintTo(const Eset &e, std::ostream *os) { *os << e.nev; }

class Parbeszed : public testing::TestWithParam<Eset> {};

TEST_P(Parbeszed, KonzolBajtokEsStatusz) {
  const Eset &e = GetParam();
  const fs::path mappa = fs::path(testing::TempDir()) / (std::string("parbeszed_") + e.nev);
  fs::remove_all(mappa);
  fs::create_directories(mappa);
  if (e.ugyfelfajl != nullptr)
    Ir(mappa / "ugyfelek.txt", std::string(e.ugyfelfajl, e.ugyfelhossz));
  Ir(mappa / "be", e.bemenet);
  const std::string parancs = "cd '" + mappa.string() + "' && '" + e.program + "' <be >ki 2>hiba";
  const int w = std::system(parancs.c_str());
  ASSERT_NE(w, -1);
  const int statusz = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
  EXPECT_EQ(Olvas(mappa / "ki"), e.kimenet);
  EXPECT_EQ(Olvas(mappa / "hiba"), e.hiba);
  EXPECT_EQ(statusz, e.statusz);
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
          fajl,
          N - 1};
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

std::string Nev(const testing::TestParamInfo<Eset> &i) { return i.param.nev; }

INSTANTIATE_TEST_SUITE_P(Kelmora, Parbeszed, testing::ValuesIn(kelmora), Nev);
INSTANTIATE_TEST_SUITE_P(Volkast, Parbeszed, testing::ValuesIn(volkast), Nev);
INSTANTIATE_TEST_SUITE_P(Tissavo, Parbeszed, testing::ValuesIn(tissavo), Nev);

} // namespace
