#pragma once

// Exact arithmetic on numerator/denominator pairs of ints, shared by the fraction types. Every
// result is computed as with unbounded integers; the types turn the error into their own
// exception values.
namespace tort {

enum class Hiba { nincs, zerooszto, tulcsordulas };

struct Ertek {
  int p;
  int q;
};

// ertek is meaningful only when hiba is Hiba::nincs.
struct Eredmeny {
  Hiba hiba;
  Ertek ertek;
};

// Reduced, with a positive denominator. An operand with q == 0, or a zero denominator (division
// by a zero fraction), gives zerooszto; a reduced result outside int gives tulcsordulas.
Eredmeny Osszeg(Ertek a, Ertek b);
Eredmeny Kulonbseg(Ertek a, Ertek b);
Eredmeny Szorzat(Ertek a, Ertek b);
Eredmeny Hanyados(Ertek a, Ertek b);

// Not reduced, signs as they come: a.p*b.q + a.q*b.p over a.q*b.q; tulcsordulas when either
// field leaves int.
Eredmeny NyersOsszeg(Ertek a, Ertek b);

// a plus one, not reduced: a.p + a.q over a.q.
Eredmeny Novelt(Ertek a);

// Negative, zero or positive as a is below, equal to or above b; the true order whenever both
// denominators are nonzero, of either sign.
int Osszevet(Ertek a, Ertek b);

// The value of e, or the fraction type's own exception value for its error.
template <class Kivetel> Ertek Ellenoriz(Eredmeny e, Kivetel zerooszto, Kivetel tulcsordulas) {
  if (e.hiba == Hiba::zerooszto)
    throw zerooszto;
  if (e.hiba == Hiba::tulcsordulas)
    throw tulcsordulas;
  return e.ertek;
}

} // namespace tort
