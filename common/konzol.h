#pragma once

// How the three programs meet the console: one way to end on a failure, the checked reads, text
// made safe for a terminal, and the run that sees every write reach standard output.

#include <string>
#include <string_view>

namespace konzol {

// The failures every program can meet, and the two of the fraction types.
inline constexpr const char *kiirasHiba = "Hiba: kiiras sikertelen";
inline constexpr const char *olvasasiHiba = "Hiba: olvasasi hiba";
inline constexpr const char *memoriaHiba = "Hiba: elfogyott a memoria";
inline constexpr const char *nullaNevezoHiba = "Hiba: nulla nevezo";
inline constexpr const char *tulcsordulasHiba = "Hiba: tulcsordulas";

// Ends the run: what standard output holds is flushed, uzenet and a line feed go to standard
// error, and the exit status is 1.
[[noreturn]] void Kilep(const char *uzenet);

// Ends the run with olvasasiHiba when standard input has reported a read error. The end of the
// input is not one.
void OlvasasEllenoriz();

// One int from standard input by the standard formatted read: text that is not a number stores 0
// and fails the stream, the end of the input or an earlier failure leaves v alone. A number
// outside int leaves v alone too, and gives false.
bool Olvas(int &v);

// One word from standard input by the standard formatted read; the end of the input leaves s
// empty. Exhausted memory throws std::bad_alloc, which the read alone would turn into a failed
// read.
void Olvas(std::string &s);

// Text as a terminal may show it without obeying it: the C0 controls other than line feed and tab,
// DEL and the C1 controls become '?'. Read as UTF-8: a valid sequence stays whole unless it is a
// C1 control (U+0080 to U+009F); a byte outside any valid sequence stays as it is unless it lies
// in 0x80 to 0x9F, where a terminal reading 8 bits would take it for a C1 control.
std::string Kiirhato(std::string_view s);

// A program as its command line sees it.
struct Program {
  const char *nev;
  // What --help says of the program and of its exit statuses; the usage line, the options and the
  // pointer to the manual page are the same for every program.
  const char *leiras;
  const char *kilepes;
  void (*parbeszed)();
};

// Handles the command line, then runs the dialogue when there are no arguments, and returns the
// exit status: 0 once everything written has reached standard output, 2 for an argument that is
// neither --help nor --version. A failed write or exhausted memory ends the run through Kilep.
int Futtat(const Program &program, int argc, const char *const *argv);

} // namespace konzol
