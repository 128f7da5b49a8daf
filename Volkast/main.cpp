#include "Racionalis.h"

#include <iostream>

int main() {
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
    return 0;
  } catch (Racionalis::Kivetelek k) {
    std::cout.flush();
    std::cerr << (k == Racionalis::Zerooszto ? "Hiba: nulla nevezo\n" : "Hiba: tulcsordulas\n");
    return 1;
  }
}
