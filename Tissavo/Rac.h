#pragma once

#include "tort.h"

// A fraction p/q of two ints, holding exactly what was supplied; Rac(a, 0) builds a/0 unchecked.
// Only + - * / reduce, and they give the exact result with q > 0 or throw: zerooszto when an
// operand or the result has a zero denominator, tulcsordulas when the result does not fit.
class Rac {
public:
  enum Kivetel { zerooszto = 0, tulcsordulas = 1 };

  Rac() : p(0), q(1) {}
  Rac(int &a, int &b);

  void Beolvas();
  void Kiir() const;

  Rac operator+(Rac a) const;
  Rac operator-(Rac a) const;
  Rac operator*(Rac a) const;
  Rac operator/(Rac a) const;

  // Not reduced: a.p*b.q + a.q*b.p over a.q*b.q; throws tulcsordulas when a field does not fit.
  friend Rac osszead(Rac a, Rac b);

private:
  int p;
  int q;

  tort::Ertek Mezok() const { return {p, q}; }
  static Rac ErtekVagyDob(tort::Eredmeny e);
};

Rac osszead(Rac a, Rac b);
