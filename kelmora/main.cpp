#include "felsorolo.h"

#include <iostream>
#include <string>
#include <utility>

// The first record with the smallest balance that is not negative; false when there is none,
// and then a is left alone.
bool Feladat(std::string fajl, std::string &a) {
  bool l = false;
  felsorolo t;
  t.Nyit(std::move(fajl));
  t.sx_dx_xRead();
  int mini = 0;
  while (t.sx == norm) {
    if (t.dx.egyl >= 0 && (!l || t.dx.egyl < mini)) {
      l = true;
      mini = t.dx.egyl;
      a = t.dx.az;
    }
    t.sx_dx_xRead();
  }
  t.Zar();
  return l;
}

int main() {
  std::cout << "Kerem a fajl nevet" << std::endl;
  std::string fajl;
  std::cin >> fajl;
  std::string a;
  if (Feladat(fajl, a))
    std::cout << "Volt ilyen: " << a << std::endl;
  else
    std::cout << "Nem volt ilyen!\n";
  return 0;
}
