#include "Rac.h"
#include "konzol.h"

namespace {

void Parbeszed() {
  try {
    Rac x1, x2, x3;
    x1.Beolvas();
    x2.Beolvas();
    x3 = x1 + x2;
    x3.Kiir();
    int a = 3, b = 4;
    const Rac x4(a, b);
    x4.Kiir();
  } catch (Rac::Kivetel k) {
    konzol::Hiba(k == Rac::zerooszto ? konzol::nullaNevezo : konzol::tulcsordulas);
  }
}

} // namespace

int main() { return konzol::Futtat(Parbeszed); }
