/*
 * Holds a fraction as two ints and leaves the checked arithmetic to tort. An operator passes its
 * operands through Mezok, and ErtekVagyDob turns the outcome into a new object or a thrown
 * Kivetelek; the comparisons need only the sign of Osszevet.
 */
#include "Racionalis.h"

#include "konzol.h"

#include <iostream>

Racionalis::Racionalis(int &a, int &b) {
  if (b == 0)
    throw Zerooszto;
  p = a;
  q = b;
}

void Racionalis::Kiir() const { std::cout << "(" << p << "/" << q << ")"; }

// Reads straight into the fields, so a throw keeps what was already stored: 5 and then 0 throws
// Zerooszto and leaves 5/0.
void Racionalis::Beolvas() {
  std::cout << "Szamlalo: \n";
  if (!konzol::Olvas(p))
    throw Tulcsordulas;
  std::cout << "Nevezo: \n";
  if (!konzol::Olvas(q))
    throw Tulcsordulas;
  if (q == 0)
    throw Zerooszto;
}

Racionalis Racionalis::ErtekVagyDob(tort::Eredmeny e) {
  const tort::Ertek v = tort::Ellenoriz(e, Zerooszto, Tulcsordulas);
  // Filled field by field because the two-argument constructor takes int &, which cannot bind to
  // the members of the const v.
  Racionalis r;
  r.p = v.p;
  r.q = v.q;
  return r;
}

Racionalis Racionalis::operator+(Racionalis a) const {
  return ErtekVagyDob(tort::Osszeg(Mezok(), a.Mezok()));
}

Racionalis Racionalis::operator-(Racionalis a) const {
  return ErtekVagyDob(tort::Kulonbseg(Mezok(), a.Mezok()));
}

Racionalis Racionalis::operator*(Racionalis a) const {
  return ErtekVagyDob(tort::Szorzat(Mezok(), a.Mezok()));
}

Racionalis Racionalis::operator/(Racionalis a) const {
  return ErtekVagyDob(tort::Hanyados(Mezok(), a.Mezok()));
}

Racionalis Racionalis::operator++(int) {
  const Racionalis elotte = *this;
  ++*this;
  return elotte;
}

void Racionalis::operator++() { *this = ErtekVagyDob(tort::Novelt(Mezok())); }

bool Racionalis::operator<(Racionalis a) const { return tort::Osszevet(Mezok(), a.Mezok()) < 0; }

bool Racionalis::operator>(Racionalis a) const { return tort::Osszevet(Mezok(), a.Mezok()) > 0; }
