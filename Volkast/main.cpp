#include "Racionalis.h"
#include "konzol.h"

#include <iostream>

namespace {

void Parbeszed() {
  try {
    Racionalis a, b, c;
    a.Beolvas();
    b.Beolvas();
    ++a;
    a.Kiir();
    c = a + b;
    c.Kiir();
    int x1 = 34, x2 = 3;
    const Racionalis n(x1, x2);
    Racionalis s;
    while (s < n) {
      s.Kiir();
      std::cout << std::endl;
      ++s;
    }
  } catch (Racionalis::Kivetelek k) {
    konzol::Hiba(k == Racionalis::Zerooszto ? konzol::nullaNevezo : konzol::tulcsordulas);
  }
}

} // namespace

int main() { return konzol::Futtat(Parbeszed); }
