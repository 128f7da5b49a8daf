#include "Rac.h"

#include <iostream>

int main() {
  try {
    Rac x1, x2, x3;
    x1.Beolvas();
    x2.Beolvas();
    x3 = x1 + x2;
    x3.Kiir();
    int a = 3, b = 4;
    const Rac x4(a, b);
    x4.Kiir();
    return 0;
  } catch (Rac::Kivetel k) {
    std::cout.flush();
    std::cerr << (k == Rac::zerooszto ? "Hiba: nulla nevezo\n" : "Hiba: tulcsordulas\n");
    return 1;
  }
}
