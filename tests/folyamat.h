#pragma once
// Runs a built program as a process through the shell, and what differs between the platforms in
// doing so; a pseudo-terminal to stand for its console.

#include "szovegmod.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#endif

// What differs between the platforms, in one place. On Windows the shell is cmd, the programs
// write their console output in text mode (every '\n' as "\r\n") and read the customer file in
// text mode (a "\r\n" is read as '\n', and a Ctrl-Z byte ends the data). Cross-built, the tests
// and programs run under wine, which shows the Unix root as drive Z:.
#ifdef _WIN32
constexpr bool windowsOn = true;
constexpr bool memoriaMeres = false;

inline std::string Idezve(const std::string &s) { return '"' + s + '"'; }

// The shell words that start the program at ut.
inline std::string Inditas(std::string ut) {
  if (!ut.empty() && ut[0] == '/')
    ut = "Z:" + ut;
  std::replace(ut.begin(), ut.end(), '/', '\\');
  return Idezve(ut);
}

inline int ParancsotFuttat(const std::string &mappa, const std::string &parancs) {
  return std::system(("cd /d " + Idezve(mappa) + " && " + parancs).c_str());
}

inline std::string Konzolon(std::string s) {
  std::string ki;
  for (const char c : s)
    ki += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return ki;
}

inline long CsucsKiB() { return 0; }
#else
constexpr bool windowsOn = false;
// The emulator that runs the programs of a cross build, with its arguments; empty otherwise.
constexpr const char *emulator = KELMORA_EMULATOR;
constexpr bool emulalt = emulator[0] != '\0';
// Peak memory means little under the sanitizers' shadow memory, or the emulator's.
constexpr bool memoriaMeres = KELMORA_MEMORIAMERES && !emulalt;

inline std::string Idezve(const std::string &s) { return "'" + s + "'"; }

// The shell words that start the program at ut.
inline std::string Inditas(const std::string &ut) {
  return (emulalt ? std::string(emulator) + " " : std::string()) + Idezve(ut);
}

inline int ParancsotFuttat(const std::string &mappa, const std::string &parancs) {
  const int w = std::system(("cd " + Idezve(mappa) + " && " + parancs).c_str());
  return w == -1 ? -1 : WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
}

inline std::string Konzolon(std::string s) { return s; }

// The peak of the largest child so far; each test runs in a process of its own, so that is the
// program's, except that a child starts as a copy of this process and its peak counts from there:
// a peak no larger than this process's own says nothing about the program.
inline long CsucsKiB() {
  rusage gyerek{}, sajat{};
  getrusage(RUSAGE_CHILDREN, &gyerek);
  getrusage(RUSAGE_SELF, &sajat);
  return gyerek.ru_maxrss > sajat.ru_maxrss ? gyerek.ru_maxrss : 0;
}
#endif

#ifndef _WIN32
// A pseudo-terminal that passes bytes through unchanged (no line feed becomes CR LF).
class Terminal {
public:
  Terminal() {
    mester = posix_openpt(O_RDWR | O_NOCTTY);
    if (mester < 0 || grantpt(mester) != 0 || unlockpt(mester) != 0)
      return;
    const char *nev = ptsname(mester);
    if (nev == nullptr)
      return;
    szolgaNev = nev;
    // Held open until the output is read, so that the bytes stay readable after the program ends.
    szolga = open(nev, O_RDWR | O_NOCTTY);
    termios t{};
    if (szolga < 0 || tcgetattr(szolga, &t) != 0)
      return;
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    kesz = tcsetattr(szolga, TCSANOW, &t) == 0;
  }
  Terminal(const Terminal &) = delete;
  Terminal &operator=(const Terminal &) = delete;
  ~Terminal() {
    if (szolga >= 0)
      close(szolga);
    if (mester >= 0)
      close(mester);
  }

  bool Kesz() const { return kesz; }
  const std::string &Nev() const { return szolgaNev; }

  // What the program wrote; it has ended, so everything is already buffered.
  std::string Kiolvas() const {
    fcntl(mester, F_SETFL, fcntl(mester, F_GETFL) | O_NONBLOCK);
    std::string s;
    char puffer[4096];
    for (ssize_t n; (n = read(mester, puffer, sizeof puffer)) > 0;)
      s.append(puffer, static_cast<std::size_t>(n));
    return s;
  }

private:
  int mester = -1;
  int szolga = -1;
  std::string szolgaNev;
  bool kesz = false;
};
#endif
