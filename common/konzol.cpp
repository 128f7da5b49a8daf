#include "konzol.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string_view>

void konzol::Kilep(const char *uzenet) {
  // A failed flush must not throw here: the message is what matters now.
  std::cout.exceptions(std::ios::goodbit);
  std::cout.flush();
  std::cerr << uzenet << '\n';
  std::exit(1);
}

// std::cin reads through C's stdin (the streams are synchronised with stdio), and a failed read
// shows only in stdin's error indicator: to std::cin it looks like the end of the input.
void konzol::OlvasasEllenoriz() {
  if (std::cin.bad() || std::ferror(stdin) != 0)
    Kilep(olvasasiHiba);
}

bool konzol::Olvas(int &v) {
  // The read stores 0 for text that is not a number, INT_MAX or INT_MIN for a number outside
  // int, and nothing at the end of the input; 1 stands for "nothing stored".
  int uj = 1;
  // The read would flush the prompt through std::cin's tie, which turns a failed write into a
  // failed read; flushed here first, a failed write is reported as what it is.
  std::cout.flush();
  std::cin >> uj;
  OlvasasEllenoriz();
  if (!std::cin.fail() || uj == 0) {
    v = uj;
    return true;
  }
  return uj == 1;
}

namespace {

// The first argument decides, as with getopt: --help and --version answer and end the run.
int Argumentum(const konzol::Program &program, std::string_view arg) {
  if (arg == "--help") {
    std::cout << "Hasznalat: " << program.nev << " [--help | --version]\n\n"
              << program.leiras << "\n"
              << "  --help     ez a leiras\n"
              << "  --version  a verzio es a licenc\n\n"
              << program.kilepes << "A reszletek a kezikonyvben: man " << program.nev << "\n";
    return 0;
  }
  if (arg == "--version") {
    std::cout << program.nev << " " << KELMORA_VALTOZAT << "\n"
              << "Copyright (c) 2026 kelmora developers\n"
              << "Licenc: MIT\n";
    return 0;
  }
  std::cout.flush();
  std::cerr << "Hiba: ismeretlen argumentum: " << arg << "\n"
            << "Tovabbi tudnivalok: " << program.nev << " --help\n";
  return 2;
}

} // namespace

int konzol::Futtat(const Program &program, int argc, const char *const *argv) {
  try {
    // Every failed write throws from here on, the prompts' included.
    std::cout.exceptions(std::ios::badbit);
    int statusz = 0;
    if (argc > 1)
      statusz = Argumentum(program, argv[1]);
    else
      program.parbeszed();
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
      Kilep(kiirasHiba);
    return statusz;
  } catch (const std::ios_base::failure &) {
    Kilep(kiirasHiba);
  } catch (const std::bad_alloc &) {
    Kilep(memoriaHiba);
  }
}
