#include "konzol.h"

#include "rendszer.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// Standard output's buffer where it and standard error are one terminal: it passes every byte on
// and remembers whether the last one ended a line, so that a message does not go on that line.
class Sorfigyelo : public std::streambuf {
public:
  explicit Sorfigyelo(std::streambuf *b) : alatta(b) {}
  bool Sorvegen() const { return sorvegen; }

protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()))
      return traits_type::not_eof(c);
    sorvegen = traits_type::to_char_type(c) == '\n';
    return alatta->sputc(traits_type::to_char_type(c));
  }
  std::streamsize xsputn(const char *s, std::streamsize n) override {
    if (n > 0)
      sorvegen = s[n - 1] == '\n';
    return alatta->sputn(s, n);
  }
  int sync() override { return alatta->pubsync(); }

private:
  std::streambuf *alatta;
  bool sorvegen = true;
};

// Set once, by Futtat; never destroyed, as standard output is flushed after the last destructor.
Sorfigyelo *figyelo = nullptr;

} // namespace

void konzol::Kilep(const char *uzenet) {
  // A failed flush must not throw here: the message is what matters now.
  std::cout.exceptions(std::ios::goodbit);
  std::cout.flush();
  if (figyelo != nullptr && !figyelo->Sorvegen())
    std::cerr << '\n';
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

void konzol::Olvas(std::string &s) {
  std::cout.flush();
  // The read catches what the string throws and sets badbit; with badbit among the exceptions it
  // throws that on. A read error of stdin shows only in ferror, and then cin reports the end.
  const std::ios::iostate regi = std::cin.exceptions();
  std::cin.exceptions(std::ios::badbit);
  try {
    std::cin >> s;
  } catch (const std::ios_base::failure &) {
    Kilep(olvasasiHiba);
  }
  std::cin.exceptions(regi);
  OlvasasEllenoriz();
}

namespace {

// The length of the valid UTF-8 sequence that starts at s[i], or 0: overlong forms, surrogates,
// code points past U+10FFFF and cut-off sequences are not valid.
std::size_t Utf8Hossz(std::string_view s, std::size_t i) {
  const auto b = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned char also = 0x80, felso = 0xBF; // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    also = c == 0xE0 ? 0xA0 : also;
    felso = c == 0xED ? 0x9F : felso;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    also = c == 0xF0 ? 0x90 : also;
    felso = c == 0xF4 ? 0x8F : felso;
  } else {
    return 0;
  }
  if (s.size() - i < n || b(i + 1) < also || b(i + 1) > felso)
    return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80)
      return 0;
  return n;
}

} // namespace

std::string konzol::Kiirhato(std::string_view s) {
  std::string ki;
  ki.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : Utf8Hossz(s, i);
    bool vezerlo = false;
    if (n == 1)
      vezerlo = (c < ' ' && c != '\n' && c != '\t') || c == 0x7F;
    else if (n == 0)
      vezerlo = c <= 0x9F;
    else
      vezerlo = c == 0xC2 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
    const std::size_t hossz = n == 0 ? 1 : n;
    if (vezerlo)
      ki += '?';
    else
      ki.append(s.substr(i, hossz));
    i += hossz;
  }
  return ki;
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
    if (figyelo == nullptr && rendszer::KimenetTerminal() && rendszer::HibakimenetTerminal()) {
      figyelo = new Sorfigyelo(std::cout.rdbuf());
      std::cout.rdbuf(figyelo);
    }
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
