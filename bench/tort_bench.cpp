// lnko on its hardest inputs and the fraction operators.
#include "Rac.h"
#include "Racionalis.h"
#include "lnko.h"

#include <benchmark/benchmark.h>

namespace {

void Lnko(benchmark::State &s, int a, int b) {
  for (auto _ : s) {
    // Makes the compiler treat the arguments as used and possibly changed, so the call is neither
    // folded to a constant nor moved out of the loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(lnko(a, b));
  }
}
BENCHMARK_CAPTURE(Lnko, LegnagyobbEsEgy, 2147483647, 1);
// Neighbouring Fibonacci numbers give Euclid's algorithm its longest run of divisions for their
// size.
BENCHMARK_CAPTURE(Lnko, SzomszedosFibonacci, 1836311903, 1134903170);
// INT_MIN is written as a difference because 2147483648 does not fit in int.
BENCHMARK_CAPTURE(Lnko, LegkisebbEsFibonacci, -2147483647 - 1, 1836311903);

template <class T> void Muveletek(benchmark::State &s, char m) {
  // Every result needs a real reduction and fits in the end.
  int p = 12345, q = 67890, ap = 54321, aq = 9876;
  // The sum's cross products give 3809771910/670481640, whose numerator is past int until the
  // common factor 45 is divided out.
  T a(p, q), b(ap, aq);
  for (auto _ : s) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    switch (m) {
    case '+':
      benchmark::DoNotOptimize(a + b);
      break;
    case '-':
      benchmark::DoNotOptimize(a - b);
      break;
    case '*':
      benchmark::DoNotOptimize(a * b);
      break;
    default:
      benchmark::DoNotOptimize(a / b);
    }
  }
}
// BENCHMARK_CAPTURE builds an identifier from the function's name, so each instantiation needs a
// plain one.
void Racionalis_(benchmark::State &s, char m) { Muveletek<Racionalis>(s, m); }
void Rac_(benchmark::State &s, char m) { Muveletek<Rac>(s, m); }
BENCHMARK_CAPTURE(Racionalis_, Osszeg, '+');
BENCHMARK_CAPTURE(Racionalis_, Kulonbseg, '-');
BENCHMARK_CAPTURE(Racionalis_, Szorzat, '*');
BENCHMARK_CAPTURE(Racionalis_, Hanyados, '/');
BENCHMARK_CAPTURE(Rac_, Osszeg, '+');

void Osszead(benchmark::State &s) {
  // osszead does not reduce, so ap is 1: 121987110/670481640 fits, while 54321 as above would make
  // it throw.
  int p = 12345, q = 67890, ap = 1, aq = 9876;
  Rac a(p, q), b(ap, aq);
  for (auto _ : s) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(osszead(a, b));
  }
}
BENCHMARK(Osszead);

void Rendezes(benchmark::State &s) {
  // The cross product 2147483647 * 7 needs more than 32 bits, and the negative denominator, kept
  // as supplied, makes the comparison account for its sign.
  int p = 2147483647, q = 3, ap = -2147483647 - 1, aq = -7;
  const Racionalis a(p, q), b(ap, aq);
  for (auto _ : s) {
    benchmark::DoNotOptimize(a < b);
  }
}
BENCHMARK(Rendezes);

} // namespace

BENCHMARK_MAIN();
