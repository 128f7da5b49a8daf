// End to end: each case is a dialogue with a built program, compared byte for byte.
#include "rekordmodell.h"
#include "sajatmappa.h"

#include "esetnev.h"
#include "folyamat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ParbeszedEset {
  std::string nev{};
  const char *program = nullptr;
  std::string bemenet{};
  std::string kimenet{};
  std::string hibakimenet{};
  int statusz = 0;
  // Written to ugyfelek.txt in the working directory when set.
  std::optional<std::string> ugyfelfajl = std::nullopt;
  // A large file built when the case runs. The answer then comes from the model of the record
  // rules, and peak memory may be at most four times the longest stretch without ';' (a bound on
  // any identifier) plus 16 MiB.
  std::string (*nagyFajl)() = nullptr;
  // Where standard input and output go, as shell redirections: "<&-" closes a stream, and output
  // sent anywhere but "ki" is expected to be empty.
  std::string be = "<be";
  std::string ki = ">ki";
  // Standard output is a pseudo-terminal, whose bytes are then the output compared; with
  // hibaIs, standard error is the same terminal, and its bytes follow there as they are written.
  bool terminal = false;
  bool hibaIs = false;
  // The program's address space, in KiB (ulimit -v), when nonzero; the sanitizers need more, so
  // there it is not set, and a case that needs it is skipped.
  long memoriaKorlatKiB = 0;
  bool korlatNelkulNemMegy = false;
  // ugyfelek.txt is extended to this size with a hole: zero bytes that take no disk space.
  std::uintmax_t lyukasMeret = 0;
  // Command-line arguments, as shell words.
  std::string argumentumok{};
  // Standard output need only begin with kimenet.
  bool elotag = false;
};

// kelmora's answer for a file, from the model of the record rules.
std::string Valasz(const std::string &fajl) {
  const Rekordok r = Rekordmodell(Szovegmodban(fajl));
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
void PrintTo(const ParbeszedEset &e, std::ostream *os) { *os << e.nev; }

class ParbeszedProba : public testing::TestWithParam<ParbeszedEset> {};

TEST_P(ParbeszedProba, KonzolBajtokEsStatusz) {
  ParbeszedEset e = GetParam();
  long memoriaKiB = 0;
  if (e.nagyFajl != nullptr) {
    e.ugyfelfajl = e.nagyFajl();
    e.kimenet += Valasz(*e.ugyfelfajl);
    memoriaKiB = static_cast<long>(4 * LeghosszabbPontosvesszoNelkul(*e.ugyfelfajl) / 1024) + 16384;
  }
  if (e.korlatNelkulNemMegy && !memoriaMeres)
    GTEST_SKIP() << "no address-space limit here (sanitizers, Windows, or an emulator, which "
                    "cannot start under one)";
  if (windowsOn && (e.be != "<be" || e.ki != ">ki" || e.terminal))
    GTEST_SKIP() << "a POSIX device or redirection";
  const SajatMappa sajat;
  if (e.ugyfelfajl)
    sajat.Fajl("ugyfelek.txt", *e.ugyfelfajl);
  sajat.Fajl("be", e.bemenet);
  if (e.lyukasMeret > 0)
    fs::resize_file(sajat.Ut() / "ugyfelek.txt", e.lyukasMeret);

  std::string korlat;
  if (e.memoriaKorlatKiB > 0 && memoriaMeres)
    korlat = "ulimit -v " + std::to_string(e.memoriaKorlatKiB) + " && ";
#ifndef _WIN32
  std::optional<Terminal> terminal;
  if (e.terminal) {
    terminal.emplace();
    ASSERT_TRUE(terminal->Kesz()) << "no pseudo-terminal";
    e.ki = ">" + Idezve(terminal->Nev());
  }
  const std::string hiba = e.hibaIs ? " 2>&1" : " 2>hiba";
#else
  const std::string hiba = " 2>hiba";
#endif
  const int statusz =
      ParancsotFuttat(sajat.Ut().string(), korlat + Inditas(e.program) + " " + e.argumentumok +
                                               " " + e.be + " " + e.ki + hiba);
  ASSERT_NE(statusz, -1);
  std::string kimenet = sajat.Tartalom("ki");
#ifndef _WIN32
  if (terminal)
    kimenet = terminal->Kiolvas();
#endif
  const std::string vart = Konzolon(e.kimenet);
  if (e.elotag)
    kimenet.resize(std::min(kimenet.size(), vart.size()));
  EXPECT_TRUE(Egyezik(kimenet, vart));
  EXPECT_TRUE(Egyezik(sajat.Tartalom("hiba"), Konzolon(e.hibakimenet)));
  EXPECT_EQ(statusz, e.statusz);
  if (memoriaMeres && memoriaKiB > 0) {
    EXPECT_LE(CsucsKiB(), memoriaKiB);
  }
}

// Literals may hold NUL bytes, so their lengths come from the arrays.
template <std::size_t N, std::size_t M>
ParbeszedEset Kelmora(const char *nev, const char (&fajl)[N], const char (&kimenet)[M]) {
  return {.nev = nev,
          .program = KELMORA_BIN,
          .bemenet = "ugyfelek.txt\n",
          .kimenet = "Kerem a fajl nevet\n" + std::string(kimenet, M - 1),
          .ugyfelfajl = std::string(fajl, N - 1)};
}

// A run that ends with a message on standard error and exit status 1.
ParbeszedEset Hibaval(const char *nev, const char *program, std::string bemenet,
                      std::string kimenet, std::string hiba) {
  return {.nev = nev,
          .program = program,
          .bemenet = std::move(bemenet),
          .kimenet = std::move(kimenet),
          .hibakimenet = std::move(hiba),
          .statusz = 1};
}

ParbeszedEset KelmoraHiba(const char *nev, std::string bemenet) {
  return Hibaval(nev, KELMORA_BIN, std::move(bemenet), "Kerem a fajl nevet\n", "Hibas fajl\n");
}

const std::vector<ParbeszedEset> kelmora = {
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
    // The largest balance still wins when it is the only one, exact or saturated.
    Kelmora("IntMaxNyer", "A;-1\nB;2147483647\nC;2147483647\n", "Volt ilyen: B\n"),
    Kelmora("TelitettNyer", "A;-1\nB;99999999999\n", "Volt ilyen: B\n"),
    Kelmora("NulBajtok", "A\0x;\0\nB;1\0 9\n", "Volt ilyen: A\0x\n"),
    // Only a balance of 0 ends the search early; 1 does not.
    Kelmora("EgyNemAllitMeg", "a;1\nb;\n", "Volt ilyen: b\n"),
    // Every record a new smallest, the identifiers' lengths changing, one longer than those
    // copied at one length.
    Kelmora("CsokkenoSorrend",
            "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh;9\nB;8\nCC;7\nDDDDDDDDD;6\nEEEEEEEEE;5\n"
            "ggggggggggggggggggggggggggggggggg;4\nF;3\n",
            "Volt ilyen: F\n"),
    KelmoraHiba("NincsIlyenFajl", "nincs.txt\n"),
    KelmoraHiba("Mappa", ".\n"),
    KelmoraHiba("NincsNev", ""),
    KelmoraHiba("CsakUres", "  \n\t\n"),
};

// Windows reads the customer file in text mode: "\r\n" is read as '\n', so a blank line still
// joins the next identifier, and a Ctrl-Z byte ends the data. Rules of Windows alone, registered
// only there.
#ifdef _WIN32
const std::vector<ParbeszedEset> windows = {
    Kelmora("CrLfSorvegek", "A;5\r\n\r\nB;3\r\n", "Volt ilyen: \nB\n"),
    Kelmora("CtrlZAdatokVege",
            "A;5\n\x1a"
            "B;3\n",
            "Volt ilyen: A\n"),
};
#endif

// Volkast: the first fraction plus one and the sum stand on the line of the first count.
const std::string volkastKerdes = "Szamlalo: \nNevezo: \nSzamlalo: \nNevezo: \n";
const std::string szamlalas = "(0/1)\n(1/1)\n(2/1)\n(3/1)\n(4/1)\n(5/1)\n(6/1)\n(7/1)\n(8/1)\n"
                              "(9/1)\n(10/1)\n(11/1)\n";

ParbeszedEset Volkast(const char *nev, std::string bemenet, const std::string &eredmeny) {
  return {.nev = nev,
          .program = VOLKAST_BIN,
          .bemenet = std::move(bemenet),
          .kimenet = volkastKerdes + eredmeny + szamlalas};
}

const std::string nullaNevezoHiba = "Hiba: nulla nevezo\n";
const std::string tulcsordulasHiba = "Hiba: tulcsordulas\n";

const std::vector<ParbeszedEset> volkast = {
    Volkast("Pelda", "1 2 1 3\n", "(3/2)(11/6)"),
    Volkast("NovelesNemEgyszerusit", "2 4 0 1\n", "(6/4)(3/2)"),
    Volkast("NemSzamElsoreNullaLesz", "x\n", "(1/1)(1/1)"),
    Volkast("UresBemenet", "", "(1/1)(1/1)"),
    Volkast("NegativSzamok", "1 -2 -1 3\n", "(-1/-2)(1/6)"),
    Volkast("LegnagyobbAzonnal", "2147483646 1 0 1\n", "(2147483647/1)(2147483647/1)"),
    Hibaval("NullaNevezo", VOLKAST_BIN, "1 0\n", "Szamlalo: \nNevezo: \n", nullaNevezoHiba),
    Hibaval("NullaNevezoMasodikban", VOLKAST_BIN, "1 2 3 0\n", volkastKerdes, nullaNevezoHiba),
    Hibaval("PerjellelEgySzo", VOLKAST_BIN, "1/2\n", "Szamlalo: \nNevezo: \n", nullaNevezoHiba),
    Hibaval("NemSzamANevezonel", VOLKAST_BIN, "1 x\n", "Szamlalo: \nNevezo: \n", nullaNevezoHiba),
    Hibaval("OsszegTulcsordul", VOLKAST_BIN, "2147483646 1 1 2147483647\n",
            volkastKerdes + "(2147483647/1)", tulcsordulasHiba),
    Hibaval("NovelesTulcsordul", VOLKAST_BIN, "2147483647 1 0 1\n", volkastKerdes,
            tulcsordulasHiba),
    Hibaval("TulNagySzamAzElsoKerdesnel", VOLKAST_BIN, "99999999999 1 0 1\n", "Szamlalo: \n",
            tulcsordulasHiba),
};

const std::string tissavoKerdes = "Szamlalo:\nNevezo:\nSzamlalo:\nNevezo:\n";

ParbeszedEset Tissavo(const char *nev, std::string bemenet, const std::string &osszeg) {
  return {.nev = nev,
          .program = TISSAVO_BIN,
          .bemenet = std::move(bemenet),
          .kimenet = tissavoKerdes + osszeg + "\n(3/4)\n"};
}

const std::vector<ParbeszedEset> tissavo = {
    Tissavo("Pelda", "1 2 1 3\n", "(5/6)"),
    Tissavo("EgeszLesz", "1 2 1 2\n", "(1/1)"),
    Tissavo("NullaEgyszerusodik", "0 5 0 7\n", "(0/1)"),
    Tissavo("NegativSzamok", "-1 2 1 -3\n", "(-5/6)"),
    Tissavo("NemSzamElsore", "x\n", "(0/1)"),
    Tissavo("NemSzamMasodikSzamlalonal", "1 2 x\n", "(1/2)"),
    Tissavo("UresBemenet", "", "(0/1)"),
    Hibaval("NullaNevezo", TISSAVO_BIN, "3 0\n", "Szamlalo:\nNevezo:\n", nullaNevezoHiba),
    Hibaval("PerjellelEgySzo", TISSAVO_BIN, "3/4\n", "Szamlalo:\nNevezo:\n", nullaNevezoHiba),
    Hibaval("OsszegTulcsordul", TISSAVO_BIN, "2147483647 1 1 2147483647\n", tissavoKerdes,
            tulcsordulasHiba),
};

// Failures that must never pass for success, each ending with its message and exit status 1, and
// the edges next to them that must not fail.
ParbeszedEset Atiranyitva(ParbeszedEset e, std::string be, std::string ki) {
  e.be = std::move(be);
  e.ki = std::move(ki);
  return e;
}

const std::string pelda = "A17;120\nB03;-5\nC44;40\nD90;40\n";
const std::string kiirasHiba = "Hiba: kiiras sikertelen\n";
const std::string olvasasiHiba = "Hiba: olvasasi hiba\n";

ParbeszedEset KelmoraKiirasHiba(const char *nev, const char *ki) {
  ParbeszedEset e =
      Atiranyitva(Hibaval(nev, KELMORA_BIN, "ugyfelek.txt\n", "", kiirasHiba), "<be", ki);
  e.ugyfelfajl = pelda;
  return e;
}

ParbeszedEset KiirasHiba(const char *nev, const char *program, const char *ki,
                         std::string bemenet = "1 2 1 3\n") {
  return Atiranyitva(Hibaval(nev, program, std::move(bemenet), "", kiirasHiba), "<be", ki);
}

ParbeszedEset OlvasasiHiba(const char *nev, const char *program, const char *be,
                           const char *kerdes) {
  return Atiranyitva(Hibaval(nev, program, "", kerdes, olvasasiHiba), be, ">ki");
}

// Memory runs out under a lowered address-space limit.
ParbeszedEset ElfogyMemoria(const char *nev, std::string bemenet, std::string be, long korlatKiB) {
  ParbeszedEset e = Atiranyitva(Hibaval(nev, KELMORA_BIN, std::move(bemenet),
                                        "Kerem a fajl nevet\n", "Hiba: elfogyott a memoria\n"),
                                std::move(be), ">ki");
  e.memoriaKorlatKiB = korlatKiB;
  e.korlatNelkulNemMegy = true;
  return e;
}

// A balance of 0 ends the search. Read on, the 64 GiB of zero bytes after it would be one
// identifier that no memory holds.
ParbeszedEset NullaUtanNemOlvas(ParbeszedEset e) {
  e.memoriaKorlatKiB = 1 << 20;
  e.lyukasMeret = std::uintmax_t{64} << 30;
  return e;
}

// A small file needs little memory: it is read in place, in a smaller block where the usual one
// cannot be had.
ParbeszedEset KisMemoriaban(ParbeszedEset e) {
  e.memoriaKorlatKiB = 8000;
  return e;
}

const std::vector<ParbeszedEset> hibautak = {
    KelmoraKiirasHiba("KelmoraTeleEszkoz", ">/dev/full"),
    KelmoraKiirasHiba("KelmoraZartKimenet", ">&-"),
    KiirasHiba("VolkastTeleEszkoz", VOLKAST_BIN, ">/dev/full"),
    KiirasHiba("VolkastZartKimenet", VOLKAST_BIN, ">&-"),
    KiirasHiba("TissavoTeleEszkoz", TISSAVO_BIN, ">/dev/full"),
    KiirasHiba("TissavoZartKimenet", TISSAVO_BIN, ">&-"),
    OlvasasiHiba("KelmoraZartBemenet", KELMORA_BIN, "<&-", "Kerem a fajl nevet\n"),
    OlvasasiHiba("KelmoraMappaBemenet", KELMORA_BIN, "</", "Kerem a fajl nevet\n"),
    OlvasasiHiba("VolkastZartBemenet", VOLKAST_BIN, "<&-", "Szamlalo: \n"),
    OlvasasiHiba("VolkastMappaBemenet", VOLKAST_BIN, "</", "Szamlalo: \n"),
    OlvasasiHiba("TissavoZartBemenet", TISSAVO_BIN, "<&-", "Szamlalo:\n"),
    OlvasasiHiba("TissavoMappaBemenet", TISSAVO_BIN, "</", "Szamlalo:\n"),
    // Every prompt refuses a number outside int; the bounds themselves are read.
    Hibaval("TissavoElsoSzamlalo", TISSAVO_BIN, "2147483648\n1\n1\n1\n", "Szamlalo:\n",
            tulcsordulasHiba),
    Hibaval("TissavoElsoNevezo", TISSAVO_BIN, "1 -2147483649 1 1\n", "Szamlalo:\nNevezo:\n",
            tulcsordulasHiba),
    Hibaval("TissavoMasodikSzamlalo", TISSAVO_BIN, "1 2 99999999999999999999999 1\n",
            "Szamlalo:\nNevezo:\nSzamlalo:\n", tulcsordulasHiba),
    Hibaval("TissavoMasodikNevezo", TISSAVO_BIN, "1 2 1 4294967296\n", tissavoKerdes,
            tulcsordulasHiba),
    Hibaval("TissavoMegabajtnyiSzamjegy", TISSAVO_BIN, std::string(1 << 20, '7') + " 1 1 1\n",
            "Szamlalo:\n", tulcsordulasHiba),
    Hibaval("VolkastElsoNevezo", VOLKAST_BIN, "1 2147483648 1 1\n", "Szamlalo: \nNevezo: \n",
            tulcsordulasHiba),
    Hibaval("VolkastMasodikSzamlalo", VOLKAST_BIN, "1 2 -2147483649 1\n",
            "Szamlalo: \nNevezo: \nSzamlalo: \n", tulcsordulasHiba),
    Hibaval("VolkastMasodikNevezo", VOLKAST_BIN, "1 2 1 -99999999999\n", volkastKerdes,
            tulcsordulasHiba),
    Volkast("VolkastHatarokBeolvasva", "-2147483648 2147483647 0 1\n",
            "(-1/2147483647)(-1/2147483647)"),
    Tissavo("TissavoHatarokBeolvasva", "-2147483648 1 2147483647 1\n", "(-1/1)"),
    // A name with a NUL byte names no file, not the file its first part names.
    {.nev = "KelmoraNulBajtANevben",
     .program = KELMORA_BIN,
     .bemenet = std::string("ugyfelek.txt\0x\n", 15),
     .kimenet = "Kerem a fajl nevet\n",
     .hibakimenet = "Hibas fajl\n",
     .statusz = 1,
     .ugyfelfajl = pelda},
    // /dev/zero never ends an identifier, nor, as standard input, the name.
    ElfogyMemoria("KelmoraElfogyMemoria", "/dev/zero\n", "<be", 262144),
    ElfogyMemoria("KelmoraElfogyMemoriaANevnel", "", "</dev/zero", 300000),
    KisMemoriaban(Kelmora("KelmoraKisMemoriaban", "a;5", "Volt ilyen: a\n")),
    NullaUtanNemOlvas(Kelmora("KelmoraNullaUtanNemOlvas", "A;5\nB;0\n", "Volt ilyen: B\n")),
    NullaUtanNemOlvas(Kelmora("KelmoraElsoNullaUtanNemOlvas", "A;0\n", "Volt ilyen: A\n")),
    // A lost write is the failure reported, even when the dialogue then meets another.
    KiirasHiba("VolkastKiirasHibaNullaNevezoElott", VOLKAST_BIN, ">/dev/full", "1 0\n"),
    KiirasHiba("TissavoKiirasHibaTulcsordulasElott", TISSAVO_BIN, ">/dev/full",
               "2147483647 1 1 2147483647\n"),
};

// On a terminal the identifier's control bytes are shown as '?', except line feed and tab; pipes
// and files get the exact bytes.
ParbeszedEset Terminalon(const char *nev, std::string fajl, std::string kimenet) {
  return {.nev = nev,
          .program = KELMORA_BIN,
          .bemenet = "ugyfelek.txt\n",
          .kimenet = "Kerem a fajl nevet\n" + std::move(kimenet),
          .ugyfelfajl = std::move(fajl),
          .terminal = true};
}

// Standard output and standard error on one terminal: a message starts a line of its own, after a
// line feed where the dialogue's last line has none; through a pipe, standard error is as ever.
ParbeszedEset EgyTerminalon(ParbeszedEset e) {
  e.kimenet += std::exchange(e.hibakimenet, "");
  e.terminal = e.hibaIs = true;
  return e;
}

const std::vector<ParbeszedEset> terminal = {
    EgyTerminalon(Hibaval("VolkastUzenetUjSorban", VOLKAST_BIN, "1 2 2147483647 1\n",
                          volkastKerdes + "(3/2)\n", tulcsordulasHiba)),
    Hibaval("VolkastCsovonUzenetValtozatlan", VOLKAST_BIN, "1 2 2147483647 1\n",
            volkastKerdes + "(3/2)", tulcsordulasHiba),
    EgyTerminalon(Hibaval("TissavoUzenetUjSorban", TISSAVO_BIN, "1 0\n", "Szamlalo:\nNevezo:\n",
                          nullaNevezoHiba)),
    EgyTerminalon(KelmoraHiba("KelmoraUzenetSorvegUtan", "nincs.txt\n")),
    Terminalon("EscapeSorozatok", "\x1b[2J\x1b[31mX;0\n", "Volt ilyen: ?[2J?[31mX\n"),
    Terminalon("VezerloBajtok", std::string("\x01\x7f\r\b\ta\0;0\n", 10), "Volt ilyen: ????\ta?\n"),
    Terminalon("SoremelesMarad", "A;5\n\nB;3\n", "Volt ilyen: \nB\n"),
    Terminalon("Ekezetek", "\xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91;1\n",
               "Volt ilyen: \xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91\n"),
    // C1 controls, 8-bit and as UTF-8, become '?'; letters whose second byte lies in that range
    // stay whole, and so does every printable byte.
    Terminalon("C1VezerlokEsEkezetek",
               "B\x9b"
               "31mR\xc2\x9b"
               "7m \xc5\x91\xc3\xa9~;5\n",
               "Volt ilyen: B?31mR?7m \xc5\x91\xc3\xa9~\n"),
    Kelmora("CsovonNyersBajtok", "\x1b[2J\x1b[31mX;0\n", "Volt ilyen: \x1b[2J\x1b[31mX\n"),
    Kelmora("CsovonC1Bajtok",
            "B\x9b"
            "31mR\xc2\x9b"
            "7m;5\n",
            "Volt ilyen: B\x9b"
            "31mR\xc2\x9b"
            "7m\n"),
};

// The command line: --help and --version answer at once, any other argument is refused with
// status 2 before the dialogue starts; the first argument decides.
ParbeszedEset Parancssor(std::string nev, const char *program, std::string argumentumok,
                         std::string kimenet, std::string hiba, int statusz) {
  return {.nev = std::move(nev),
          .program = program,
          .bemenet = "ugyfelek.txt\n",
          .kimenet = std::move(kimenet),
          .hibakimenet = std::move(hiba),
          .statusz = statusz,
          .argumentumok = std::move(argumentumok)};
}

void ParancssorEsetei(std::vector<ParbeszedEset> &v, const std::string &nev, const char *program) {
  const auto sugo = [&](const char *eset, const char *argumentumok) {
    ParbeszedEset e = Parancssor(nev + eset, program, argumentumok,
                                 "Hasznalat: " + nev + " [--help | --version]\n", "", 0);
    e.elotag = true;
    return e;
  };
  const auto ismeretlen = [&](const char *eset, const char *argumentumok, const char *arg) {
    return Parancssor(nev + eset, program, argumentumok, "",
                      std::string("Hiba: ismeretlen argumentum: ") + arg +
                          "\nTovabbi tudnivalok: " + nev + " --help\n",
                      2);
  };
  v.push_back(sugo("Sugo", "--help"));
  v.push_back(sugo("SugoElol", "--help --bogus"));
  v.push_back(Parancssor(nev + "Valtozat", program, "--version",
                         nev + " " KELMORA_VALTOZAT "\nCopyright (c) 2026 kelmora developers\n"
                               "Licenc: MIT\n",
                         "", 0));
  v.push_back(ismeretlen("Ismeretlen", "-h", "-h"));
  v.push_back(ismeretlen("FajlnevArgumentumkent", "ugyfelek.txt", "ugyfelek.txt"));
  v.push_back(ismeretlen("IsmeretlenElol", "--bogus --help", "--bogus"));
  // Only the whole argument counts: no prefix, no longer word, no "--" end of options.
  v.push_back(ismeretlen("SugoHosszabban", "--helpme", "--helpme"));
  v.push_back(ismeretlen("ValtozatHosszabban", "--version2", "--version2"));
  v.push_back(ismeretlen("SugoRovidebben", "--hel", "--hel"));
  v.push_back(ismeretlen("OpciokVege", "--", "--"));
  ParbeszedEset tele = Parancssor(nev + "SugoTeleEszkozre", program, "--help", "", kiirasHiba, 1);
  tele.ki = ">/dev/full";
  v.push_back(tele);
}

std::vector<ParbeszedEset> ParancssorEsetek() {
  std::vector<ParbeszedEset> v;
  ParancssorEsetei(v, "kelmora", KELMORA_BIN);
  ParancssorEsetei(v, "Volkast", VOLKAST_BIN);
  ParancssorEsetei(v, "Tissavo", TISSAVO_BIN);
  return v;
}

// Hostile files, built when their case runs.
ParbeszedEset Ellenseges(const char *nev, std::string (*fajl)()) {
  return {.nev = nev,
          .program = KELMORA_BIN,
          .bemenet = "ugyfelek.txt\n",
          .kimenet = "Kerem a fajl nevet\n",
          .nagyFajl = fajl};
}

constexpr std::size_t mib64 = std::size_t{64} << 20;

const std::vector<ParbeszedEset> ellenseges = {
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

// A balance of 0 halfway through block k of six, of the reader's 256 KiB, with the blocks after it
// being read ahead when the search stops.
template <std::size_t k> std::string NullaABlokkban() {
  constexpr std::size_t blokk = std::size_t{1} << 18;
  std::string s;
  while (s.size() < k * blokk + blokk / 2)
    s += "A;5\n";
  s += "Z;0\n";
  while (s.size() < 6 * blokk)
    s += "B;3\n";
  return s;
}

const std::vector<ParbeszedEset> megallas = {
    Ellenseges("ElsoBlokkban", NullaABlokkban<0>),
    Ellenseges("MasodikBlokkban", NullaABlokkban<1>),
    Ellenseges("HarmadikBlokkban", NullaABlokkban<2>),
    Ellenseges("NegyedikBlokkban", NullaABlokkban<3>),
    Ellenseges("OtodikBlokkban", NullaABlokkban<4>),
};

INSTANTIATE_TEST_SUITE_P(Kelmora, ParbeszedProba, testing::ValuesIn(kelmora), EsetNev());
INSTANTIATE_TEST_SUITE_P(KelmoraNullanMegall, ParbeszedProba, testing::ValuesIn(megallas),
                         EsetNev());
INSTANTIATE_TEST_SUITE_P(KelmoraEllenseges, ParbeszedProba, testing::ValuesIn(ellenseges),
                         EsetNev());
INSTANTIATE_TEST_SUITE_P(Volkast, ParbeszedProba, testing::ValuesIn(volkast), EsetNev());
INSTANTIATE_TEST_SUITE_P(Tissavo, ParbeszedProba, testing::ValuesIn(tissavo), EsetNev());
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Windows, ParbeszedProba, testing::ValuesIn(windows), EsetNev());
#endif
INSTANTIATE_TEST_SUITE_P(Hibautak, ParbeszedProba, testing::ValuesIn(hibautak), EsetNev());
INSTANTIATE_TEST_SUITE_P(Terminal, ParbeszedProba, testing::ValuesIn(terminal), EsetNev());
INSTANTIATE_TEST_SUITE_P(Parancssor, ParbeszedProba, testing::ValuesIn(ParancssorEsetek()),
                         EsetNev());

// Every line of --help fits a terminal of 80 columns, so that none breaks mid-word.
struct SugoEset {
  const char *nev;
  const char *program;
};

class Sugo : public testing::TestWithParam<SugoEset> {};

TEST_P(Sugo, NyolcvanOszlopbaFer) {
  const SajatMappa sajat;
  ASSERT_EQ(ParancsotFuttat(sajat.Ut().string(), Inditas(GetParam().program) + " --help >ki"), 0);
  std::istringstream be(Szovegmodban(sajat.Tartalom("ki")));
  std::size_t sorok = 0;
  for (std::string sor; std::getline(be, sor); ++sorok)
    EXPECT_LE(sor.size(), 80u) << sor;
  EXPECT_GT(sorok, 5u);
}

INSTANTIATE_TEST_SUITE_P(Programok, Sugo,
                         testing::Values(SugoEset{"kelmora", KELMORA_BIN},
                                         SugoEset{"Volkast", VOLKAST_BIN},
                                         SugoEset{"Tissavo", TISSAVO_BIN}),
                         EsetNev());

} // namespace
