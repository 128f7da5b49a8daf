/*
 * Reads two fractions, prints the first plus one and then that value's sum with the second, and
 * counts up from 0 while below 34/3; konzol::Futtat runs this dialogue when there are no
 * arguments.
 */
#include "Racionalis.h"
#include "konzol.h"

#include <iostream>

namespace {

void Parbeszed() {
  try {
    Racionalis a, b, c;
    a.Beolvas();
    b.Beolvas();
    // Adds one without reducing, so 2/4 becomes 6/4; the sum below uses this new value.
    ++a;
    a.Kiir();
    c = a + b;
    c.Kiir();
    int x1 = 34, x2 = 3;
    const Racionalis n(x1, x2);
    Racionalis s;
    // 11 is below 34/3 and 12 is not, so twelve values are printed, 0 to 11.
    while (s < n) {
      s.Kiir();
      std::cout << std::endl;
      ++s;
    }
  } catch (Racionalis::Kivetelek k) {
    konzol::Kilep(k == Racionalis::Zerooszto ? konzol::nullaNevezoHiba : konzol::tulcsordulasHiba);
  }
}

const char *const leiras =
    "Beolvas ket tortet, mindkettot szamlalokent (\"Szamlalo: \") es nevezokent\n"
    "(\"Nevezo: \"). Kiirja az elsot eggyel novelve, egyszerusites nelkul, majd ennek\n"
    "es a masodiknak az osszeget egyszerusitve; utana 0-tol egyesevel szamol, amig a\n"
    "szam kisebb 34/3-nal, az elso szamot meg ugyanabba a sorba irva.\n";

const char *const kilepes =
    "Kilepesi allapot: 0, ha a szamolas vegigert; 1 hiba eseten (nulla nevezo,\n"
    "32 biten tul levo szam, olvasasi vagy irasi hiba; az uzenet a hibakimenetre\n"
    "megy); 2 ismeretlen argumentum eseten.\n";

} // namespace

int main(int argc, char **argv) {
  return konzol::Futtat({"Volkast", leiras, kilepes, Parbeszed}, argc, argv);
}
