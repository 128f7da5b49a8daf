#include "Rac.h"

#include "konzol.h"

#include <iostream>

Rac::Rac(int &a, int &b) : p(a), q(b) {}

// Reads into copies of the fields, so a read that gets no value keeps the field's value and a
// throw leaves the object as it was.
void Rac::Beolvas() {
  int a = p;
  int b = q;
  std::cout << "Szamlalo:\n";
  if (!konzol::Olvas(a))
    throw tulcsordulas;
  std::cout << "Nevezo:\n";
  if (!konzol::Olvas(b))
    throw tulcsordulas;
  if (b == 0)
    throw zerooszto;
  p = a;
  q = b;
}

void Rac::Kiir() const { std::cout << "(" << p << "/" << q << ")\n"; }

Rac Rac::ErtekVagyDob(tort::Eredmeny e) {
  tort::Ertek v = tort::Ellenoriz(e, zerooszto, tulcsordulas);
  return Rac(v.p, v.q);
}

Rac Rac::operator+(Rac a) const { return ErtekVagyDob(tort::Osszeg(Mezok(), a.Mezok())); }

Rac Rac::operator-(Rac a) const { return ErtekVagyDob(tort::Kulonbseg(Mezok(), a.Mezok())); }

Rac Rac::operator*(Rac a) const { return ErtekVagyDob(tort::Szorzat(Mezok(), a.Mezok())); }

Rac Rac::operator/(Rac a) const { return ErtekVagyDob(tort::Hanyados(Mezok(), a.Mezok())); }

Rac osszead(Rac a, Rac b) { return Rac::ErtekVagyDob(tort::NyersOsszeg(a.Mezok(), b.Mezok())); }
