// Times kelmora on customer files of several shapes against `wc -l` on the same file (one pass
// over the bytes), alternating all runs round by round, and prints the median of each, their ratio,
// nanoseconds per record, and each shape per record against the typical file; kelmora's peak
// memory; on the typical file `cat` (the cost of reading alone) and the same query in awk; and the
// shipped example raced against `wc -l` over many rounds. kelmora runs on every file twice, with
// every processor the benchmark may use and pinned to one of them, where it reads without its
// read-ahead thread. With --elozo, another build of kelmora runs beside it on every file, both
// ways; --kelmora names the build to time in place of this one's.
//
//   kelmora_meres [records = 10000000] [rounds = 7] [--elozo KELMORA] [--kelmora KELMORA]
//   kelmora_meres --fajl FILE [records = 10000000] [shape = 0]   (only writes that file)
//
// The shapes: the typical file (8-byte identifiers, random balances, about one in ten negative,
// none of 0, so that the whole file is read), the same records with CR LF line ends, ten-digit
// balances, identifiers of 60 to 200 bytes (an eighth of the records), the sorted file (largest
// balance first, so that every record is a new smallest: the worst case), a blank before every
// balance, a '+' before every positive one, identifiers of 1 to 24 bytes, and a mixture of all of
// these as a person might write it, with some UTF-8 identifiers, text after some balances, some
// CR LF line ends and balances of 1 to 10 digits.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Futas {
  double mp;      // wall time, seconds
  long csucsKiB;  // peak resident set
  std::string ki; // standard output
};

// The first processor this process may run on, alone: the one a pinned run takes.
bool EgyProcesszoron() {
  cpu_set_t engedett;
  if (sched_getaffinity(0, sizeof engedett, &engedett) != 0)
    return false;
  for (std::size_t c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &engedett)) {
      cpu_set_t egy;
      CPU_ZERO(&egy);
      CPU_SET(c, &egy);
      return sched_setaffinity(0, sizeof egy, &egy) == 0;
    }
  return false;
}

// Runs argv with stdin from `be` and stdout into `ki`, on one processor when egy; exits the
// benchmark if it fails.
Futas MertFutas(const std::vector<std::string> &argv, const fs::path &be, const fs::path &ki,
                bool egy = false) {
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (egy && !EgyProcesszoron())
      _exit(127);
    if (!std::freopen(be.c_str(), "r", stdin) || !std::freopen(ki.c_str(), "w", stdout))
      _exit(127);
    std::vector<char *> args;
    for (const std::string &a : argv)
      args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int statusz = 0;
  rusage ru{};
  if (pid < 0 || wait4(pid, &statusz, 0, &ru) != pid || !WIFEXITED(statusz) ||
      WEXITSTATUS(statusz) != 0) {
    std::cerr << "failed: " << argv[0] << "\n";
    std::exit(1);
  }
  const std::chrono::duration<double> ido = std::chrono::steady_clock::now() - kezdet;
  std::ifstream f(ki);
  return {ido.count(), ru.ru_maxrss, {std::istreambuf_iterator<char>(f), {}}};
}

enum Alak {
  tipikus,
  crlf,
  tizjegyu,
  hosszuAzonosito,
  legrosszabb,
  szokoz,
  plusz,
  valtozoAzonosito,
  kevert,
  alakok
};

const char *const alakNevek[alakok] = {"typical",      "CR LF",          "ten digits",
                                       "ids 60-200 B", "sorted (worst)", "blank before",
                                       "plus sign",    "ids 1-24 B",     "mixture"};

// Identifiers of the mixture that are not ASCII.
const char *const utf8Nevek[] = {"\xc3\x9cgyf\xc3\xa9l",
                                 "Kov\xc3\xa1"
                                 "cs \xc3\x89va",
                                 "\xc5\x90rs\xc3\xa9g", "M\xc3\xbcller"};

// One record of the mixture from the random word x.
void KevertRekord(std::string &sor, std::uint64_t i, std::uint64_t x) {
  const auto v = [&](unsigned lo, unsigned n) { return (x >> lo) % n; };
  if (v(0, 16) == 0) {
    sor = utf8Nevek[v(4, 4)];
  } else {
    char az[32];
    std::snprintf(az, sizeof az, "C%llu", static_cast<unsigned long long>(i));
    sor = az;
    sor.resize(1 + v(6, 24), 'x');
  }
  sor += ';';
  if (const auto u = v(11, 8); u < 2)
    sor += ' ';
  else if (u == 2)
    sor += '\t';
  long long egyl = 0;
  for (std::uint64_t jegyek = 1 + v(14, 10), k = 0; k < jegyek; ++k)
    egyl = egyl * 10 + static_cast<long long>(v(18 + static_cast<unsigned>(k), 10));
  if (egyl == 0)
    egyl = 7;
  if (v(30, 10) == 0)
    sor += '-';
  else if (v(34, 8) == 0)
    sor += '+';
  sor += std::to_string(egyl);
  if (v(38, 10) == 0)
    sor += v(42, 2) == 0 ? " EUR" : "  # lezarva";
  sor += v(44, 5) == 0 ? "\r\n" : "\n";
}

// Deterministic records of the given shape; returns the file's size.
std::uintmax_t General(const fs::path &ut, std::uint64_t n, Alak alak) {
  std::ofstream ki(ut, std::ios::binary);
  std::uint64_t x = 88172645463325252u;
  std::string sor;
  if (alak == hosszuAzonosito)
    n /= 8;
  for (std::uint64_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    long long egyl = static_cast<long long>(x % 5000000) - 500000;
    if (egyl == 0)
      egyl = 1;
    char az[16];
    std::snprintf(az, sizeof az, "U%08llu", static_cast<unsigned long long>(i));
    sor = az;
    if (alak == tizjegyu)
      egyl = egyl < 0 ? -1000000000 + egyl : 1000000000 + egyl * 200;
    else if (alak == hosszuAzonosito)
      sor.append(51 + (x >> 20) % 141, static_cast<char>('a' + x % 26));
    else if (alak == legrosszabb)
      egyl = static_cast<long long>(n - i);
    else if (alak == valtozoAzonosito)
      sor.resize(1 + (x >> 20) % 24, 'v');
    if (alak == kevert)
      KevertRekord(sor, i, x);
    else
      sor += (alak == szokoz ? "; " : ";") + std::string(alak == plusz && egyl > 0 ? "+" : "") +
             std::to_string(egyl) + (alak == crlf ? "\r\n" : "\n");
    ki.write(sor.data(), static_cast<std::streamsize>(sor.size()));
  }
  ki.close();
  return fs::file_size(ut);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t k = v.size() / 2;
  return v.size() % 2 != 0 ? v[k] : (v[k - 1] + v[k]) / 2;
}

std::string Awk() {
  for (const char *a : {"/usr/bin/mawk", "/bin/mawk"})
    if (fs::exists(a))
      return a;
  return "awk";
}

struct Versenyzo {
  std::string nev;
  std::vector<std::string> argv;
  fs::path be;
  fs::path ki;
  std::vector<double> idok;
  bool egy = false; // pinned to one processor
};

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() > 1 && args[0] == "--fajl") {
    const auto alak = args.size() > 3 ? std::strtoul(args[3].c_str(), nullptr, 10) : 0;
    General(args[1], args.size() > 2 ? std::strtoull(args[2].c_str(), nullptr, 10) : 10000000u,
            static_cast<Alak>(std::min<unsigned long>(alak, alakok - 1)));
    return 0;
  }
  // An option and its value, taken out of args; "" where it is not given.
  const auto opcio = [&args](const std::string &nev) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == nev) {
        std::string ertek = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return ertek;
      }
    return std::string();
  };
  const std::string elozo = opcio("--elozo");
  std::string kelmora = opcio("--kelmora");
  if (kelmora.empty())
    kelmora = KELMORA_BIN;
  const std::uint64_t n = !args.empty() ? std::strtoull(args[0].c_str(), nullptr, 10) : 10000000u;
  const int korok = args.size() > 1 ? std::atoi(args[1].c_str()) : 7;
  if (n < 80 || korok < 1) {
    std::cerr << "usage: kelmora_meres [records >= 80] [rounds >= 1] [--elozo KELMORA] [--kelmora "
                 "KELMORA]\n";
    return 2;
  }
  const fs::path mappa = fs::temp_directory_path() / ("kelmora_meres." + std::to_string(getpid()));
  fs::create_directories(mappa);
  const fs::path ures = mappa / "ures", ki = mappa / "ki";
  std::ofstream{ures};

  std::vector<Versenyzo> v;
  std::vector<std::uintmax_t> meretek;
  std::vector<std::size_t> elsok; // each shape's first contestant in v
  for (int a = 0; a < alakok; ++a) {
    const fs::path fajl = mappa / ("ugyfelek" + std::to_string(a) + ".txt"),
                   nev = mappa / ("nev" + std::to_string(a));
    meretek.push_back(General(fajl, n, static_cast<Alak>(a)));
    std::ofstream(nev) << fajl.string() << "\n";
    elsok.push_back(v.size());
    v.push_back({"kelmora", {kelmora}, nev, ki, {}});
    v.push_back({"wc -l", {"wc", "-l", fajl.string()}, ures, ki, {}});
    v.push_back({"kelmora, 1 cpu", {kelmora}, nev, ki, {}, true});
    if (!elozo.empty()) {
      v.push_back({"previous kelmora", {elozo}, nev, ki, {}});
      v.push_back({"previous kelmora, 1 cpu", {elozo}, nev, ki, {}, true});
    }
  }
  // Written out now, so that the kernel's write-back of the new files does not take the processor
  // during the races.
  sync();
  const fs::path tipikusFajl = v[1].argv[2];
  const std::string awk = Awk();
  const std::vector<std::string> kerdes = {
      awk, "-F;",
      "$2 + 0 >= 0 && (!l || $2 + 0 < m) { l = 1; m = $2 + 0; a = $1 } END { if (l) print "
      "\"Volt ilyen: \" a; else print \"Nem volt ilyen!\" }",
      tipikusFajl.string()};
  v.push_back({"cat", {"cat", tipikusFajl.string()}, ures, "/dev/null", {}});
  v.push_back({fs::path(awk).filename().string() + " query", kerdes, ures, ki, {}});

  // One warm-up round puts the files in the page cache and checks that kelmora answers as awk does
  // on every shape.
  for (const Versenyzo &c : v)
    MertFutas(c.argv, c.be, c.ki, c.egy);
  std::string valasz;
  for (int a = 0; a < alakok; ++a) {
    const Versenyzo &c = v[elsok[static_cast<std::size_t>(a)]];
    const Futas kf = MertFutas(c.argv, c.be, ki);
    std::vector<std::string> kerdesitt = kerdes;
    kerdesitt.back() = v[elsok[static_cast<std::size_t>(a)] + 1].argv[2];
    const Futas af = MertFutas(kerdesitt, ures, ki);
    const std::string kv = kf.ki.substr(kf.ki.find('\n') + 1);
    if (kv != af.ki) {
      std::cerr << alakNevek[a] << ": answers differ: kelmora " << kv << "awk " << af.ki;
      return 1;
    }
    if (a == tipikus)
      valasz = kv;
  }

  long csucs = 0;
  // Each round starts one contestant later, so that none always follows the long awk run.
  for (std::size_t r = 0; r < static_cast<std::size_t>(korok); ++r)
    for (std::size_t i = 0; i < v.size(); ++i) {
      Versenyzo &c = v[(r + i) % v.size()];
      const Futas f = MertFutas(c.argv, c.be, c.ki, c.egy);
      c.idok.push_back(f.mp);
      if (c.argv[0] == kelmora)
        csucs = std::max(csucs, f.csucsKiB);
    }

  // The shipped example: a run is mostly starting the process, so many short rounds.
  const fs::path pelda = mappa / "pelda";
  std::ofstream(pelda) << KELMORA_PELDA << "\n";
  std::vector<Versenyzo> p = {{"kelmora", {kelmora}, pelda, ki, {}},
                              {"wc -l", {"wc", "-l", KELMORA_PELDA}, ures, ki, {}}};
  if (!elozo.empty())
    p.push_back({"previous kelmora", {elozo}, pelda, ki, {}});
  constexpr std::size_t peldaKorok = 300;
  for (std::size_t r = 0; r < peldaKorok; ++r)
    for (std::size_t i = 0; i < p.size(); ++i) {
      Versenyzo &c = p[(r + i) % p.size()];
      c.idok.push_back(MertFutas(c.argv, c.be, c.ki).mp);
    }
  fs::remove_all(mappa);

  std::printf("records %llu, %d rounds, medians; answer on the typical file: %s",
              static_cast<unsigned long long>(n), korok, valasz.c_str());
  std::printf("%-15s %7s %8s %7s %8s %8s %8s %9s%s\n", "file", "MB", "kelmora", "ns/rec", "1 cpu",
              "wc -l", "/ wc -l", "/ typical",
              elozo.empty() ? "" : "  previous  / prev  prev 1 cpu  / prev");
  const double k = Median(v[0].idok);
  for (int a = 0; a < alakok; ++a) {
    const std::size_t e = elsok[static_cast<std::size_t>(a)];
    const double ka = Median(v[e].idok), w = Median(v[e + 1].idok), k1 = Median(v[e + 2].idok);
    const auto rekordok = static_cast<double>(a == hosszuAzonosito ? n / 8 : n);
    const double ns = ka * 1e9 / rekordok;
    std::printf("%-15s %7.1f %7.3fs %7.2f %7.3fs %7.3fs %7.2fx %8.2fx", alakNevek[a],
                static_cast<double>(meretek[static_cast<std::size_t>(a)]) / 1e6, ka, ns, k1, w,
                ka / w, ns / (k * 1e9 / static_cast<double>(n)));
    if (!elozo.empty()) {
      const double e2 = Median(v[e + 3].idok), e1 = Median(v[e + 4].idok);
      std::printf("  %7.3fs %5.2fx  %9.3fs %5.2fx", e2, ka / e2, e1, k1 / e1);
    }
    std::printf("\n");
  }
  std::printf("typical file: cat %.3fs, %s %.3fs; kelmora / cat %.2fx, awk / kelmora %.1fx; "
              "kelmora peak memory %.1f MiB\n",
              Median(v[v.size() - 2].idok), v.back().nev.c_str(), Median(v.back().idok),
              k / Median(v[v.size() - 2].idok), Median(v.back().idok) / k,
              static_cast<double>(csucs) / 1024);
  const double pk = Median(p[0].idok), pw = Median(p[1].idok);
  std::printf("shipped example, %zu rounds: kelmora %.2f ms, wc -l %.2f ms, %.2fx", peldaKorok,
              pk * 1e3, pw * 1e3, pk / pw);
  if (!elozo.empty())
    std::printf("; previous %.2f ms, %.2fx", Median(p[2].idok) * 1e3, pk / Median(p[2].idok));
  std::printf("\n");
  return 0;
}
