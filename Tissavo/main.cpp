/*
 * Reads two fractions, prints their reduced sum and then 3/4; konzol::Futtat calls the dialogue
 * only when there are no arguments and turns a failed write into exit status 1.
 */
#include "Rac.h"
#include "konzol.h"

namespace {

void Parbeszed() {
  try {
    Rac x1, x2, x3;
    // A zero denominator throws here, before the second fraction is asked for.
    x1.Beolvas();
    x2.Beolvas();
    x3 = x1 + x2;
    x3.Kiir();
    // Named variables, since the constructor's int & parameters cannot bind to literals.
    int a = 3, b = 4;
    const Rac x4(a, b);
    x4.Kiir();
  } catch (Rac::Kivetel k) {
    konzol::Kilep(k == Rac::zerooszto ? konzol::nullaNevezoHiba : konzol::tulcsordulasHiba);
  }
}

const char *const leiras =
    "Beolvas ket tortet, mindkettot szamlalokent (\"Szamlalo:\") es nevezokent\n"
    "(\"Nevezo:\"). Kiirja a ket tort egyszerusitett osszeget, majd a 3/4 tortet,\n"
    "mindkettot kulon sorban.\n";

const char *const kilepes =
    "Kilepesi allapot: 0, ha mindket sor kiirodott; 1 hiba eseten (nulla nevezo,\n"
    "32 biten tul levo szam, olvasasi vagy irasi hiba; az uzenet a hibakimenetre\n"
    "megy); 2 ismeretlen argumentum eseten.\n";

} // namespace

int main(int argc, char **argv) {
  return konzol::Futtat({"Tissavo", leiras, kilepes, Parbeszed}, argc, argv);
}
