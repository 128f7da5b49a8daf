// The console reads of both fraction types over arbitrary input text: two fractions read from
// one stream, as the programs do, against what the standard reads give.
#include "tortproba.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// "a b" as Kiirva shows the two values, or the error thrown on the way.
template <class T> std::string Ket(const std::string &bemenet) {
  std::istringstream be(bemenet);
  std::streambuf *regi = std::cin.rdbuf(be.rdbuf());
  std::cin.clear();
  T a, b;
  const std::string eredmeny = Kimenetel<T>([&] {
    a.Beolvas();
    b.Beolvas();
    return b;
  });
  std::cin.rdbuf(regi);
  std::cin.clear();
  return Kiirva(a) + " " + eredmeny;
}

std::string Szoveg(int p, int q) { return "(" + std::to_string(p) + "/" + std::to_string(q) + ")"; }

// One standard int read, done in long long so that a number outside int shows: true for such a
// number, which the types refuse; otherwise v is what the int read would leave in it.
bool Tul(std::istream &m, int &v) {
  long long t = v;
  m >> t;
  if (t < INT_MIN || t > INT_MAX)
    return true;
  v = static_cast<int>(t);
  return false;
}

// Two fractions read with the standard reads, as both types do. A zero denominator or a number
// outside int stops the run there: Racionalis keeps what it had read, Rac its old value 0/1.
std::string Beolvasasmodell(const std::string &bemenet, bool megtartja) {
  std::istringstream m(bemenet);
  int p1 = 0, q1 = 1, p2 = 0, q2 = 1;
  const auto elso = [&] { return megtartja ? Szoveg(p1, q1) : Szoveg(0, 1); };
  if (Tul(m, p1) || Tul(m, q1))
    return elso() + " tulcsordulas";
  if (q1 == 0)
    return elso() + " zerooszto";
  if (Tul(m, p2) || Tul(m, q2))
    return Szoveg(p1, q1) + " tulcsordulas";
  return Szoveg(p1, q1) + " " + (q2 == 0 ? "zerooszto" : Szoveg(p2, q2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *adat, std::size_t meret) {
  const std::string bemenet(reinterpret_cast<const char *>(adat), meret);
  std::ostringstream nyelo;
  std::streambuf *regi = std::cout.rdbuf(nyelo.rdbuf());
  const bool jo = Ket<Racionalis>(bemenet) == Beolvasasmodell(bemenet, true) &&
                  Ket<Rac>(bemenet) == Beolvasasmodell(bemenet, false);
  std::cout.rdbuf(regi);
  if (!jo)
    std::abort();
  return 0;
}
