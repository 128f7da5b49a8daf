// Compiled once for each target, into its namespace KELMORA_CEL: only celok/cel_eleje.h includes
// it. The balance parse, written once against the lanes L of a kernel (ElsoSzintSavok, SzovegSavok,
// TeljesSzovegSavok, FutasSavok): each text in a 64-bit lane, L::egyszerre of them at a time. The
// rule, its white space, bounds and saturation are szabalyok/egyenleg.h's.

namespace KELMORA_CEL {

// The levels of the balance parse, the cheapest first: the level a group of texts is read at, and
// the one it tells the next group had better start at.
enum class Szint {
  minusz, // a '-' in the first byte or none, then digits, then a '\r' or the end of the text
  elojel, // at most a blank and a sign before the digits
  teljes, // the whole rule
  teljesMinuszra, // the whole rule, where the first level would have done: the next such group
                  // goes back to it
};

// Which levels the lanes L allow, decided here alone: the first wherever a kernel has lanes to
// parse in; the second, the whole rule in lanes, and the whole rule by the runs of digits where
// they give what each needs.
template <class L> struct Szintek {
  static constexpr bool elso = ElsoSzintSavok<L>;
  static constexpr bool masodik = SzovegSavok<L>;
  static constexpr bool teljes = TeljesSzovegSavok<L>;
  static constexpr bool futasok = FutasSavok<L>;
};

// The balance of the text sz of the segment at p, one at a time.
inline int SzakaszEgyenlege(const char *p, Szakasz sz) {
  return EgyenlegSzovegbol(p + sz.eleje, sz.hossz);
}

// The balances of the n texts sz of the segment at p, one at a time.
inline void Egyenkent(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    egyl[i] = SzakaszEgyenlege(p, sz[i]);
}

#ifdef KELMORA_CEL_VEKTOR
// The lane operations that the compilers' vector types give by their operators: a target's lanes
// derive from them.
struct Muveletek {
  using V = Vektor;
  static V Egy(std::uint64_t x) { return V{} + static_cast<long long>(x); }
  static V Es(V a, V b) { return a & b; }
  static V Vagy(V a, V b) { return a | b; }
  static V Kizaro(V a, V b) { return a ^ b; }
  static V EsNem(V a, V b) { return a & ~b; }
  static V Osszeg(V a, V b) { return a + b; }
  static V Kulonbseg(V a, V b) { return a - b; }
  // A choice of lanes kept in a vector.
  template <class L> static Valasztas<L> Es(Valasztas<L> a, Valasztas<L> b) { return {a.v & b.v}; }
  template <class L> static Valasztas<L> Nem(Valasztas<L> a) { return {~a.v}; }
  // -a in the lanes of m, else a: with all ones, a ^ m is ~a = -a - 1.
  template <class L> static V Ellentett(V a, Valasztas<L> m) { return (a ^ m.v) - m.v; }
};
#endif

inline constexpr std::uint64_t egyesek = 0x0101010101010101u;

// All ones in the bytes of each lane before the first that j, whose bytes are all ones or 0, does
// not flag: its lowest clear bit, j + 1 & ~j, less one, sets every bit below it.
template <ElsoSzintSavok L> typename L::V Elotte(typename L::V j) {
  return L::Kulonbseg(L::EsNem(L::Osszeg(j, L::Egy(1)), j), L::Egy(1));
}

// The lanes whose text starts with a '-': the only byte the first level takes before the digits.
template <ElsoSzintSavok L> typename L::M Minusz0(typename L::V elsoSzo) {
  return L::Egyenlo(L::Es(elsoSzo, L::Egy(0xFF)), L::Egy('-'));
}

// Digits less these are their values: a '0' in every byte.
template <ElsoSzintSavok L> typename L::V Nullak() { return L::Egy(egyesek * '0'); }

// The bytes of w that are white space by the rule (Ures), all ones, else 0.
template <SzovegSavok L> typename L::V UresBajtok(typename L::V w) {
  return L::Vagy(L::EsNem(L::Kozott8(w, uresEleje, uresVege), L::Egyenlo8(w, rekordVege)),
                 L::Egyenlo8(w, szokoz));
}

// The bytes of w that are a '-', and those that are a sign, all ones, else 0.
template <SzovegSavok L> struct Elojelek { typename L::V minusz, elojel; };
template <SzovegSavok L> Elojelek<L> ElojelBajtok(typename L::V w) {
  const typename L::V minusz = L::Egyenlo8(w, '-');
  return {minusz, L::Vagy(L::Egyenlo8(w, '+'), minusz)};
}

// The bytes before the number, all ones, where the first may be white space (the bytes of ures) or
// a sign (of elojel), and the second a sign after white space.
template <SzovegSavok L> typename L::V Elotag(typename L::V ures, typename L::V elojel) {
  return L::Vagy(L::Es(L::Vagy(ures, elojel), L::Egy(0xFF)),
                 L::Es(L::Es(L::Balra(ures, 8), elojel), L::Egy(0xFF00)));
}

// The number of bytes of each lane that are all ones, of bytes that are all ones or 0.
template <TeljesSzovegSavok L> typename L::V Darab8(typename L::V a) {
  return L::Bajtosszeg(L::Es(a, L::Egy(egyesek)));
}

// The value of the eight digit values of each lane, the first lowest: pairs, then fours, then all
// eight, as in Jegyek8.
template <ElsoSzintSavok L> typename L::V Nyolc(typename L::V a) {
  a = L::Osszevon16(L::Osszevon8(a, L::Egy(0x010A010A010A010Au)), L::Egy(0x0001006400010064u));
  return L::Osszeg(L::Szoroz(a, 10000), L::Jobbra(a, 32));
}

// The value of the sixteen digit values of each lane, the upper eight in felso8 and the lower in
// also8, saturated to the int range of the sign the lanes of negativ have.
template <ElsoSzintSavok L>
typename L::V Tizenhat(typename L::V felso8, typename L::V also8, typename L::M negativ) {
  const typename L::V v = L::Osszeg(L::Szoroz(Nyolc<L>(felso8), 100000000), Nyolc<L>(also8));
  const typename L::V korlat = L::Valaszt(negativ, L::Egy(Korlat(true)), L::Egy(Korlat(false)));
  return L::Valaszt(L::Nagyobb(v, korlat), korlat, v);
}

// The lanes' values of the texts sz[0] to sz[L::egyszerre - 1] of the segment at p, whose lengths
// are k, by the rule, in the forms most files have, at the level S: Szint::minusz, or
// Szint::elojel, then digits and a '\r' or the end of the text, in 16 bytes at most, or 8 where
// rovid. A byte of a lane with its top bit set in rossz marks a text in no such form; eleg is the
// level that settles the others.
//
// The blank and sign become zeros, leading zeros of the number; the text is moved up in its lane,
// or in two lanes when longer than 8 bytes, so that its last byte is the top one, as digit values;
// a '\r' there is moved out. Then every byte must be a digit value.
template <ElsoSzintSavok L> struct Ertekek {
  typename L::V v;
  typename L::M negativ;
  typename L::V rossz;
  Szint eleg;
};
template <ElsoSzintSavok L, Szint S, bool rovid = false>
requires(S == Szint::minusz ||
         (S == Szint::elojel &&
          SzovegSavok<L>)) Ertekek<L> Ertekel(const char *p, const Szakasz *sz, typename L::V k) {
  using V = typename L::V;
  using M = typename L::M;
  const V nulla = L::Egy(0), egesz = L::Egy(~std::uint64_t{0}), nyolc = L::Egy(8);
  const V nullak = Nullak<L>();
  V elsoSzo, masodikSzo;
  L::Szavak(p, sz, elsoSzo, masodikSzo);
  // The blank and sign before the digits, each byte all ones.
  V elotag;
  M negativ;
  Szint eleg = Szint::minusz; // the level that would have settled the texts
  if constexpr (S == Szint::minusz) {
    negativ = Minusz0<L>(elsoSzo);
    elotag = L::Valaszt(negativ, L::Egy(0xFF), nulla);
  } else {
    // All ones in the bytes that are a blank, a '-', a sign.
    const Elojelek<L> e = ElojelBajtok<L>(elsoSzo);
    // The first byte, a blank or sign; the second, a sign after a blank.
    elotag = Elotag<L>(L::Egyenlo8(elsoSzo, szokoz), e.elojel);
    negativ = L::Barmely(e.minusz, elotag);
    // A blank or '+' among them, which the first level does not take.
    if (L::VanFelsobit(L::EsNem(elotag, e.minusz)))
      eleg = Szint::elojel;
  }
  elsoSzo = L::EsNem(L::Kizaro(elsoSzo, nullak), elotag);
  // The last byte to the top; with no bytes the shift is 64, which gives 0, the value of none.
  V also8 = L::Balra(elsoSzo, L::Balra(L::Kulonbseg(nyolc, k), 3));
  also8 =
      L::Valaszt(L::Egyenlo(L::Jobbra(also8, 56), L::Egy('0' ^ '\r')), L::Balra(also8, 8), also8);
  V v;
  V rossz;
  if (const M hosszu = L::Nagyobb(k, nyolc); rovid || !L::Egyik(hosszu)) {
    // Up to eight bytes each, as most files have them: below 10^8, nothing to saturate.
    rossz = L::Nagyobb8(also8, 9);
    v = Nyolc<L>(also8);
  } else {
    // Nine to sixteen bytes: the second word too, as digit values, a '\r' at its end left out.
    // The last eight bytes are then the two words shifted together, the rest of the first word
    // the upper digits, whose shift is 64 or more, giving 0, in the lanes of eight bytes or
    // fewer.
    const V masodik = L::Kizaro(masodikSzo, nullak);
    const M cr =
        L::Egyenlo(L::Es(L::Jobbra(masodik, L::Balra(L::Kulonbseg(k, L::Egy(9)), 3)), L::Egy(0xFF)),
                   L::Egy('0' ^ '\r'));
    k = L::Valaszt(cr, L::Kulonbseg(k, L::Egy(1)), k);
    also8 = L::Valaszt(hosszu,
                       L::Vagy(L::Jobbra(elsoSzo, L::Balra(L::Kulonbseg(k, nyolc), 3)),
                               L::Balra(masodik, L::Balra(L::Kulonbseg(L::Egy(16), k), 3))),
                       also8);
    const V felso8 = L::Balra(elsoSzo, L::Balra(L::Kulonbseg(L::Egy(16), k), 3));
    rossz = L::Vagy(L::Valaszt(L::Nagyobb(k, L::Egy(16)), egesz, nulla),
                    L::Vagy(L::Nagyobb8(also8, 9), L::Nagyobb8(felso8, 9)));
    v = Tizenhat<L>(felso8, also8, negativ);
  }
  return {v, negativ, rossz, eleg};
}

// The balances of the texts sz[0] to sz[L::egyszerre - 1] at the level S; none, with egyl left
// alone, where it does not settle every text, else the level the next texts had better start at
// (Ablakok).
template <ElsoSzintSavok L, Szint S>
std::optional<Szint> Szinten(const char *p, const Szakasz *sz, int *egyl) {
  const Ertekek<L> e = Ertekel<L, S>(p, sz, L::Hosszak(sz));
  if (L::VanFelsobit(e.rossz))
    return std::nullopt;
  L::Kiir(egyl, e.v, e.negativ);
  return e.eleg;
}

// f(l) for each lane l whose bits in m, a word of L::Felsobitek, are not all clear.
template <ElsoSzintSavok L, class F> void Savonkent(std::uint64_t m, F f) {
  constexpr std::uint64_t sav = ~std::uint64_t{0} >> (64 - L::savbitek);
  while (m != 0) {
    const auto l = static_cast<std::size_t>(std::countr_zero(m)) / L::savbitek;
    f(l);
    m &= ~(sav << (l * L::savbitek));
  }
}

// Sets aside the lanes of m, a word of L::Felsobitek, of the group from text i: their places go to
// felretett, after the nf there.
template <ElsoSzintSavok L>
void Felretesz(std::uint64_t m, std::size_t i, std::uint32_t *felretett, std::size_t &nf) {
  Savonkent<L>(m, [&](std::size_t l) { felretett[nf++] = static_cast<std::uint32_t>(i + l); });
}

// The balances of the texts sz[0] to sz[L::egyszerre - 1] by the whole rule, where a white space
// byte, a sign or the two in that order come before the number, which ends where its digits do,
// whatever follows, and the two take 15 bytes at most. Returns the others' lanes, as a word of
// L::Felsobitek, with egyl left to be written.
//
// The bytes before the number become zeros, leading zeros of the number, which then runs from the
// first byte to the first that is no digit value: the line feed after the text is neither, so that
// the run stops at it without the text's length.
template <FutasSavok L> std::uint64_t Futasok(const char *p, const Szakasz *sz, int *egyl) {
  using V = typename L::V;
  V elsoSzo, masodikSzo;
  L::Szavak(p, sz, elsoSzo, masodikSzo);
  const V ures = UresBajtok<L>(elsoSzo);
  const Elojelek<L> e = ElojelBajtok<L>(elsoSzo);
  // A sign before anything but a digit, or a blank after a sign, gives 0, as the digits' run then
  // does.
  const V elotag = Elotag<L>(ures, e.elojel);
  // White space in both bytes: the rule skips on.
  const V rossz = L::Es(L::Es(L::Balra(ures, 8), ures), L::Egy(0xFF00));
  const typename L::M negativ = L::Barmely(e.minusz, elotag);
  const V nullak = Nullak<L>();
  V felso8, also8;
  const unsigned futasok = L::Futas(L::EsNem(L::Kizaro(elsoSzo, nullak), elotag),
                                    L::Kizaro(masodikSzo, nullak), felso8, also8);
  // Below 10^8 where no run is longer than 7 bytes: nothing to saturate.
  L::Kiir(egyl, futasok < 8 ? Nyolc<L>(also8) : Tizenhat<L>(felso8, also8, negativ), negativ);
  if (futasok >= 16)
    return ~std::uint64_t{0};
  // Most groups have none.
  return L::VanFelsobit(rossz) ? L::Felsobitek(rossz) : 0;
}

// The balances of the texts sz[0] to sz[L::egyszerre - 1] by the whole rule, where the white space
// and sign take 7 bytes at most and, with the digits, 15, whatever follows them. Returns
// Szint::teljesMinuszra where the first level would have settled the texts, else Szint::teljes.
//
// The bytes before the number, white space and signs, become zeros, leading zeros of the number;
// the digits then run from the first byte to the first that is no digit value, which is where the
// number ends: the line feed after the text is neither white space nor a digit, so that the run
// stops at it without the text's length. A lane whose run fills the first word goes on in the
// second. The last eight digits are shifted to the top of a word, from one word or both, and the
// digits above them to the top of another.
template <TeljesSzovegSavok L> Szint Altalanos(const char *p, const Szakasz *sz, int *egyl) {
  using V = typename L::V;
  using M = typename L::M;
  const V nulla = L::Egy(0), egesz = L::Egy(~std::uint64_t{0});
  const V nullak = Nullak<L>();
  V elsoSzo, masodikSzo;
  L::Szavak(p, sz, elsoSzo, masodikSzo);
  const Elojelek<L> e = ElojelBajtok<L>(elsoSzo);
  const V elotag = Elotte<L>(L::Vagy(UresBajtok<L>(elsoSzo), e.elojel));
  const V utolso = L::EsNem(elotag, L::Jobbra(elotag, 8));
  const M negativ = L::Barmely(e.minusz, utolso);
  // A sign that is not the last byte before the number, or white space and signs through the
  // whole first word: the rule reads those.
  V rossz = L::Vagy(L::EsNem(L::Es(e.elojel, elotag), utolso),
                    L::Valaszt(L::Egyenlo(elotag, egesz), egesz, nulla));
  const V elso = L::EsNem(L::Kizaro(elsoSzo, nullak), elotag);
  const V masodik = L::Kizaro(masodikSzo, nullak);
  const V futas = Elotte<L>(L::Kozott8(elso, 0, 9));
  const V tovabb =
      L::Valaszt(L::Egyenlo(futas, egesz), Elotte<L>(L::Kozott8(masodik, 0, 9)), nulla);
  // Digits to the end of the second word may go on: the rule reads those too.
  rossz = L::Vagy(rossz, L::Valaszt(L::Egyenlo(tovabb, egesz), egesz, nulla));
  // Eight times where the number ends, 0 to 120. A shift by a count of 64 or more, or by a
  // negative one, which is as large unsigned, gives 0: each shift below keeps only the lanes it
  // is meant for.
  const V vege = L::Osszeg(Darab8<L>(futas), Darab8<L>(tovabb));
  const V vege8 = L::Balra(vege, 3);
  const V also8 = L::Vagy(L::Vagy(L::Balra(elso, L::Kulonbseg(L::Egy(64), vege8)),
                                  L::Jobbra(elso, L::Kulonbseg(vege8, L::Egy(64)))),
                          L::Balra(masodik, L::Kulonbseg(L::Egy(128), vege8)));
  const V felso8 = L::Balra(elso, L::Kulonbseg(L::Egy(128), vege8));
  const V v = Tizenhat<L>(felso8, also8, negativ);
  // Whether the first level would have done: a '-' in the first byte alone before the number, and
  // digits to the end of the text or to the byte before it.
  const V szint0 = L::Valaszt(Minusz0<L>(elsoSzo), L::Egy(0xFF), nulla);
  const M elso0 = L::Es(L::Egyenlo(elotag, szint0),
                        L::Nem(L::Nagyobb(L::Hosszak(sz), L::Osszeg(vege, L::Egy(1)))));
  const Szint szint = L::Mind(elso0) ? Szint::teljesMinuszra : Szint::teljes;
  L::Kiir(egyl, v, negativ);
  Savonkent<L>(L::Felsobitek(rossz), [&](std::size_t l) { egyl[l] = SzakaszEgyenlege(p, sz[l]); });
  return szint;
}

// The balances of a group, from the level allapot on, and the level for the next group: the
// cheapest that would have settled this one, but from the whole rule back to the first level only
// after two groups that would have done with it, since files that need the whole rule need it
// often.
template <TeljesSzovegSavok L>
Szint Ablakok(const char *p, const Szakasz *sz, int *egyl, Szint allapot) {
  switch (allapot) {
  case Szint::minusz:
    if (const std::optional<Szint> eleg = Szinten<L, Szint::minusz>(p, sz, egyl))
      return *eleg;
    [[fallthrough]];
  case Szint::elojel:
    if (const std::optional<Szint> eleg = Szinten<L, Szint::elojel>(p, sz, egyl))
      return *eleg;
    [[fallthrough]];
  case Szint::teljes:
  case Szint::teljesMinuszra:
    break;
  }
  const Szint eleg = Altalanos<L>(p, sz, egyl);
  return eleg == Szint::teljesMinuszra && allapot == Szint::teljesMinuszra ? Szint::minusz : eleg;
}

// The texts from sz[i] on at the first level, in a loop of its own, without the other levels'
// constants and calls, for as long as it settles them and L::egyszerre of the n are left; returns
// where it stopped. The first level settles its texts at its own level or not at all: the test of
// whether it did costs NEON two instructions a group fewer than a test of the level.
template <ElsoSzintSavok L>
std::size_t ElsoSzinten(const char *p, const Szakasz *sz, int *egyl, std::size_t i, std::size_t n) {
  while (i + L::egyszerre <= n && Szinten<L, Szint::minusz>(p, sz + i, egyl + i).has_value())
    i += L::egyszerre;
  return i;
}

// The same as a function of its own, everything it calls inlined into it: beside Futasok, whose
// constants would otherwise crowd the loop's registers.
template <ElsoSzintSavok L>
__attribute__((noinline, flatten)) std::size_t
ElsoSzintenKulon(const char *p, const Szakasz *sz, int *egyl, std::size_t i, std::size_t n) {
  return ElsoSzinten<L>(p, sz, egyl, i, n);
}

// All n balance texts sz of the segment at p, L::egyszerre at a time, at every level; the lanes
// after the last text read it again.
template <TeljesSzovegSavok L>
void AblakonkentEgyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  constexpr std::size_t db = L::egyszerre;
  std::size_t i = 0;
  Szint allapot = Szint::minusz;
  while (i + db <= n) {
    if (allapot == Szint::minusz) {
      if ((i = ElsoSzinten<L>(p, sz, egyl, i, n)) + db > n)
        break;
      allapot = Szint::elojel;
    }
    allapot = Ablakok<L>(p, sz + i, egyl + i, allapot);
    i += db;
  }
  if (i < n) {
    Szakasz maradek[db];
    int ki[db];
    for (std::size_t l = 0; l < db; ++l)
      maradek[l] = sz[std::min(i + l, n - 1)];
    Ablakok<L>(p, maradek, ki, allapot);
    std::copy(ki, ki + (n - i), egyl + i);
  }
}

// The texts from sz[i] on at the second level, while L::egyszerre of the n are left. A text that
// its lanes do not settle is set aside, with the others: its place goes to felretett, after the nf
// there, so that this loop holds no call. Stops once eight texts in a row would have done with the
// first level, or once the texts left outweigh the lanes, which then cost more than they spare;
// returns where it stopped, with allapot the level to go on at: Szint::minusz or Szint::teljes for
// the two, else Szint::elojel. Where the lanes find the runs of digits (FutasSavok), a group with a
// text of more than 8 bytes goes to Futasok, which then costs less and settles nearly every text.
template <SzovegSavok L>
std::size_t MasodikSzinten(const char *p, const Szakasz *sz, int *egyl, std::size_t i,
                           std::size_t n, Szint &allapot, std::uint32_t *felretett,
                           std::size_t &nf) {
  const std::size_t i0 = i, nf0 = nf;
  constexpr unsigned visszaElsoSzintre = 8 / L::egyszerre;
  unsigned elsoSzintre = 0; // groups in a row that the first level would have settled
  while (i + L::egyszerre <= n) {
    const typename L::V k = L::Hosszak(sz + i);
    if constexpr (Szintek<L>::futasok) {
      if (L::Egyik(L::Nagyobb(k, L::Egy(8)))) {
        Felretesz<L>(Futasok<L>(p, sz + i, egyl + i), i, felretett, nf);
        i += L::egyszerre;
        elsoSzintre = 0;
        continue;
      }
    }
    const Ertekek<L> e = Ertekel<L, Szint::elojel, Szintek<L>::futasok>(p, sz + i, k);
    L::Kiir(egyl + i, e.v, e.negativ);
    if (L::VanFelsobit(e.rossz)) {
      Felretesz<L>(L::Felsobitek(e.rossz), i, felretett, nf);
      i += L::egyszerre;
      // More than two in three left, a few groups' worth of slack aside.
      if (3 * (nf - nf0) > 2 * (i - i0) + 6 * L::egyszerre) {
        allapot = Szint::teljes;
        return i;
      }
      elsoSzintre = 0;
    } else if (i += L::egyszerre; e.eleg != Szint::minusz) {
      elsoSzintre = 0;
    } else if (++elsoSzintre == visszaElsoSzintre) {
      allapot = Szint::minusz;
      return i;
    }
  }
  allapot = Szint::elojel;
  return i;
}

// The balances of the nf texts sz[felretett[k]] that the second level set aside, most of which
// need the whole rule: by Futasok, L::egyszerre at a time, where the lanes give it.
template <ElsoSzintSavok L>
void Felretettek(const char *p, const Szakasz *sz, int *egyl, const std::uint32_t *felretett,
                 std::size_t nf) {
  constexpr std::size_t db = L::egyszerre;
  std::size_t k = 0;
  if constexpr (Szintek<L>::futasok) {
    for (; k + db <= nf; k += db) {
      Szakasz csoport[db];
      int ki[db];
      for (std::size_t l = 0; l < db; ++l)
        csoport[l] = sz[felretett[k + l]];
      const std::uint64_t maradt = Futasok<L>(p, csoport, ki);
      Savonkent<L>(maradt, [&](std::size_t l) { ki[l] = SzakaszEgyenlege(p, csoport[l]); });
      for (std::size_t l = 0; l < db; ++l)
        egyl[felretett[k + l]] = ki[l];
    }
  }
  for (; k < nf; ++k)
    egyl[felretett[k]] = SzakaszEgyenlege(p, sz[felretett[k]]);
}

// The same for lanes that give the first level only, or the first two, too few for the whole rule
// to beat a text at a time (two, say), or whose whole rule costs more than Futasok. After a group
// that the first level does not settle, the second, where the lanes give it; else, or where it
// leaves too many, the rest by Futasok, where the lanes give it, else the next egyenkent texts one
// at a time and then the first level again, as a file that needs more tends to need it throughout.
// The texts the second level set aside follow (Felretettek).
template <ElsoSzintSavok L>
void FelretevoEgyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  constexpr std::size_t db = L::egyszerre;
  constexpr std::size_t egyenkent = 64;
  std::size_t i = 0;
  Szint allapot = Szint::minusz;
  std::uint32_t felretett[Koteg::rekordok];
  std::size_t nf = 0;
  while (i + db <= n) {
    // The texts read one at a time below leave none of the first level's constants in registers.
    if (allapot == Szint::minusz) {
      i = Szintek<L>::futasok ? ElsoSzintenKulon<L>(p, sz, egyl, i, n)
                              : ElsoSzinten<L>(p, sz, egyl, i, n);
      if (i + db > n)
        break;
    }
    if constexpr (Szintek<L>::masodik) {
      i = MasodikSzinten<L>(p, sz, egyl, i, n, allapot, felretett, nf);
      if (i + db > n || allapot != Szint::teljes)
        continue;
    }
    if constexpr (Szintek<L>::futasok) {
      for (; i + db <= n; i += db)
        Felretesz<L>(Futasok<L>(p, sz + i, egyl + i), i, felretett, nf);
    } else {
      const std::size_t m = std::min(egyenkent, n - i);
      Egyenkent(p, sz + i, egyl + i, m);
      i += m;
    }
    allapot = Szint::minusz;
  }
  Egyenkent(p, sz + i, egyl + i, n - i);
  // Most batches leave none.
  if (nf != 0)
    Felretettek<L>(p, sz, egyl, felretett, nf);
}

// All n balance texts sz of the segment at p, at the levels the lanes L allow.
template <class L> void Egyenlegek(const char *p, const Szakasz *sz, int *egyl, std::size_t n) {
  if constexpr (Szintek<L>::teljes)
    AblakonkentEgyenlegek<L>(p, sz, egyl, n);
  else if constexpr (Szintek<L>::elso)
    FelretevoEgyenlegek<L>(p, sz, egyl, n);
  else
    Egyenkent(p, sz, egyl, n);
}

} // namespace KELMORA_CEL
