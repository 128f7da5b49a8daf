// Times kelmora on two generated customer files against `cat` (the read floor), `wc -l` (one pass
// over the bytes) and the same query in awk, alternating them round by round; prints min, median
// and max of each, the ratios of the medians and kelmora's peak memory, then the time at a tenth of
// the records to show linear growth. The typical file has random balances and none of 0, so the
// whole file is read; in the worst case every record is a new smallest balance.
//
//   kelmora_meres [records = 10000000] [rounds = 5]
//   kelmora_meres --fajl FILE [records = 10000000]   (only writes the typical file)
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

// Runs argv with stdin from `be` and stdout into `ki`; exits the benchmark if it fails.
Futas MertFutas(const std::vector<std::string> &argv, const fs::path &be, const fs::path &ki) {
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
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

// Deterministic records: identifiers U00000000.., and balances either spread over
// [-500000, 4500000) without 0, about one in ten negative, or strictly decreasing down to 1.
std::uintmax_t General(const fs::path &ut, std::uint64_t n, bool csokkeno) {
  std::ofstream ki(ut, std::ios::binary);
  std::uint64_t x = 88172645463325252u;
  char sor[64];
  for (std::uint64_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    long long egyl = static_cast<long long>(x % 5000000) - 500000;
    if (csokkeno)
      egyl = static_cast<long long>(n - i);
    else if (egyl == 0)
      egyl = 1;
    const int hossz =
        std::snprintf(sor, sizeof sor, "U%08llu;%lld\n", static_cast<unsigned long long>(i), egyl);
    ki.write(sor, hossz);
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
};

} // namespace

int main(int argc, char **argv) {
  if (argc > 2 && std::string(argv[1]) == "--fajl") {
    General(argv[2], argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 10000000u, false);
    return 0;
  }
  const std::uint64_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000u;
  const int korok = argc > 2 ? std::atoi(argv[2]) : 5;
  if (n < 10 || korok < 1) {
    std::cerr << "usage: kelmora_meres [records >= 10] [rounds >= 1]\n";
    return 2;
  }
  const fs::path mappa = fs::temp_directory_path() / ("kelmora_meres." + std::to_string(getpid()));
  fs::create_directories(mappa);
  const fs::path fajl = mappa / "ugyfelek.txt", legrosszabb = mappa / "csokkeno.txt",
                 tized = mappa / "tized.txt";
  const fs::path nev = mappa / "nev", lrNev = mappa / "csokkenonev", tizedNev = mappa / "tizednev",
                 ures = mappa / "ures", ki = mappa / "ki";
  const std::uintmax_t meret = General(fajl, n, false);
  General(legrosszabb, n, true);
  General(tized, n / 10, false);
  std::ofstream(nev) << fajl.string() << "\n";
  std::ofstream(lrNev) << legrosszabb.string() << "\n";
  std::ofstream(tizedNev) << tized.string() << "\n";
  std::ofstream{ures};

  const std::string awk = Awk();
  const std::vector<std::string> kelmora = {KELMORA_BIN},
                                 kerdes = {awk, "-F;",
                                           "$2 + 0 >= 0 && (!l || $2 + 0 < m) { l = 1; m = $2 + 0;"
                                           " a = $1 } END { if (l) print \"Volt ilyen: \" a;"
                                           " else print \"Nem volt ilyen!\" }",
                                           fajl.string()};
  std::vector<Versenyzo> v = {
      {"kelmora", kelmora, nev, ki, {}},
      {"kelmora, worst case", kelmora, lrNev, ki, {}},
      {"cat", {"cat", fajl.string()}, ures, "/dev/null", {}},
      {"wc -l", {"wc", "-l", fajl.string()}, ures, ki, {}},
      {fs::path(awk).filename().string() + " query", kerdes, ures, ki, {}},
      {"kelmora at N/10", kelmora, tizedNev, ki, {}},
  };

  // One warm-up round puts the files in the page cache and checks that the answers agree.
  const Futas elso = MertFutas(kelmora, nev, ki);
  const Futas awkElso = MertFutas(kerdes, ures, ki);
  for (const Versenyzo &c : v)
    MertFutas(c.argv, c.be, c.ki);
  const std::string valasz = elso.ki.substr(elso.ki.find('\n') + 1);
  if (valasz != awkElso.ki) {
    std::cerr << "answers differ: kelmora " << valasz << "awk " << awkElso.ki;
    return 1;
  }

  long csucs = 0;
  for (int r = 0; r < korok; ++r)
    for (Versenyzo &c : v) {
      const Futas f = MertFutas(c.argv, c.be, c.ki);
      c.idok.push_back(f.mp);
      if (c.argv == kelmora)
        csucs = std::max(csucs, f.csucsKiB);
    }
  fs::remove_all(mappa);

  std::printf("records %llu, %.1f MB, %d rounds, answer: %s", static_cast<unsigned long long>(n),
              static_cast<double>(meret) / 1e6, korok, valasz.c_str());
  std::printf("%-22s %9s %9s %9s\n", "", "min", "median", "max");
  for (const Versenyzo &c : v)
    std::printf("%-22s %8.3fs %8.3fs %8.3fs\n", c.nev.c_str(),
                *std::min_element(c.idok.begin(), c.idok.end()), Median(c.idok),
                *std::max_element(c.idok.begin(), c.idok.end()));
  const double k = Median(v[0].idok), lr = Median(v[1].idok), cat = Median(v[2].idok),
               w = Median(v[3].idok), a = Median(v[4].idok), t = Median(v[5].idok);
  std::printf("ratios of medians: kelmora / wc -l %.2fx, kelmora / cat %.2fx, worst case / typical "
              "%.2fx, awk / kelmora %.1fx\n",
              k / w, k / cat, lr / k, a / k);
  std::printf("kelmora peak memory %.1f MiB; time N : N/10 = %.2f (10 when linear; process "
              "start-up weighs more at N/10); %.1f ns per record at N\n",
              static_cast<double>(csucs) / 1024, k / t, k / static_cast<double>(n) * 1e9);
  return 0;
}
