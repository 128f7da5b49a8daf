#include "felsorolo.h"
#include "konzol.h"
#include "rendszer.h"

#include <iostream>
#include <string>
#include <utility>

namespace {

// The first record with the smallest balance that is not negative; false when there is none,
// and then a is left alone. A balance of 0 ends the search: nothing is below it, and a tie keeps
// the earlier record, so the rest of the file need not be read.
bool Feladat(std::string fajl, std::string &a) {
  felsorolo t;
  t.Nyit(std::move(fajl));
  t.sx_dx_xRead();
  // As unsigned, every negative balance lies above every other: one comparison tests both.
  constexpr unsigned nincs = 1u << 31;
  unsigned mini = nincs;
  // Room past what a string keeps in itself (a few dozen bytes in the common libraries), so that
  // the swap below exchanges pointers: the enumerator's identifier has such room already.
  a.reserve(64);
  while (t.sx == norm) {
    if (static_cast<unsigned>(t.dx.egyl) < mini) {
      mini = static_cast<unsigned>(t.dx.egyl);
      // The enumerator writes the next identifier over the whole of dx.az: this one is taken,
      // not copied, so that a file in falling order costs no more than another.
      a.swap(t.dx.az);
      if (mini == 0)
        break;
    }
    t.sx_dx_xRead();
  }
  t.Zar();
  return mini != nincs;
}

void Parbeszed() {
  std::cout << "Kerem a fajl nevet" << std::endl;
  std::string fajl;
  konzol::Olvas(fajl);
  std::string a;
  if (Feladat(fajl, a))
    std::cout << "Volt ilyen: " << (rendszer::KimenetTerminal() ? konzol::Kiirhato(a) : a)
              << std::endl;
  else
    std::cout << "Nem volt ilyen!\n";
}

const char *const leiras =
    "Bekeri egy ugyfelfajl nevet (\"Kerem a fajl nevet\"), es megnevezi azt az\n"
    "ugyfelet, akinek az egyenlege a legkisebb a nem negativ egyenlegek kozul:\n"
    "\"Volt ilyen: \" es az azonosito, vagy \"Nem volt ilyen!\". Egyenloseg eseten a\n"
    "korabbi rekord nyer. A fajl minden sora egy rekord: azonosito, pontosvesszo,\n"
    "egyenleg.\n";

const char *const kilepes =
    "Kilepesi allapot: 0, ha volt valasz; 1 hiba eseten (az uzenet a hibakimenetre\n"
    "megy); 2 ismeretlen argumentum eseten.\n";

} // namespace

int main(int argc, char **argv) {
  return konzol::Futtat({"kelmora", leiras, kilepes, Parbeszed}, argc, argv);
}
