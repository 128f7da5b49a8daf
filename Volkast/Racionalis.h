#pragma once

#include "tort.h"

// A fraction p/q of two ints. The fields hold exactly what was supplied: a value is not reduced
// or sign-normalised when built, read or incremented. Only + - * / reduce, and they give the
// exact result with q > 0 or throw. q is nonzero in every value except one whose Beolvas threw.
class Racionalis {
public:
  enum Kivetelek { Zerooszto = 0, Tulcsordulas = 1 };

  Racionalis() = default;
  Racionalis(int &a, int &b);

  void Kiir() const;
  void Beolvas();

  Racionalis operator+(Racionalis a) const;
  Racionalis operator-(Racionalis a) const;
  Racionalis operator*(Racionalis a) const;
  Racionalis operator/(Racionalis a) const;
  Racionalis operator++(int);
  void operator++();
  bool operator<(Racionalis a) const;
  bool operator>(Racionalis a) const;

protected:
  int p = 0;
  int q = 1;

private:
  tort::Ertek Mezok() const { return {p, q}; }
  static Racionalis ErtekVagyDob(tort::Eredmeny e);
};
