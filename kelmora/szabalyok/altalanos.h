#pragma once
// The general reader, which defines the record rules: one record at a time, at any length and
// across block ends. The batch reader takes the common records faster, and hands it the others.

#include "szabalyok/egyenleg.h"
#include "szabalyok/rekord.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Where the general reader takes its bytes from: [eleje, vege) of a block whose *vege is a
// rekordVege; Tolt() reads the next block into them, and gives false once the data has ended.
template <class B>
concept Blokkok = requires(B b) {
  { b.Tolt() } -> std::same_as<bool>;
  requires std::same_as<decltype(b.eleje), const char *>;
  requires std::same_as<decltype(b.vege), const char *>;
};

namespace altalanos {

// The first azonositoVege in [p, e), or e. Eight bytes are tested at once for a zero byte in the
// word xor eight separators, which finds the word that holds it.
inline const char *Pontosvesszo(const char *p, const char *e) {
  constexpr std::uint64_t egyesek = 0x0101010101010101u;
  for (; e - p >= 8; p += 8) {
    const std::uint64_t v = KisVeguSzo(p) ^ (egyesek * azonositoVege);
    if (((v - egyesek) & ~v & (egyesek << 7)) != 0)
      break;
  }
  while (p != e && *p != azonositoVege)
    ++p;
  return p;
}

// The first rekordVege at or after p; the one after the block's bytes stops the scan.
inline const char *Sorvege(const char *p) {
  while (*p != rekordVege)
    ++p;
  return p;
}

// An identifier: in the block, whose tartalek may be read past it, or else gathered across block
// ends.
struct Azonosito {
  const char *p;
  std::size_t n;
  bool blokkban;
};

// The next identifier, up to its ';', which is taken too; none where the data ends (an empty one,
// or no ';' before the end). One that crosses a block end is gathered in atnyulo.
template <Blokkok B> std::optional<Azonosito> AzonositoOlvas(B &b, std::string &atnyulo) {
  if (b.eleje == b.vege && !b.Tolt())
    return std::nullopt;
  const char *pv = Pontosvesszo(b.eleje, b.vege);
  if (pv != b.vege) {
    if (pv == b.eleje)
      return std::nullopt;
    const Azonosito az{b.eleje, static_cast<std::size_t>(pv - b.eleje), true};
    b.eleje = pv + 1;
    return az;
  }
  atnyulo.assign(b.eleje, b.vege);
  for (;;) {
    if (!b.Tolt())
      return std::nullopt;
    pv = Pontosvesszo(b.eleje, b.vege);
    atnyulo.append(b.eleje, pv);
    if (pv != b.vege) {
      b.eleje = pv + 1;
      return Azonosito{atnyulo.data(), atnyulo.size(), false};
    }
    b.eleje = b.vege;
  }
}

// The balance of the text up to the next line feed, which is taken too, or the end of the data.
template <Blokkok B> int EgyenlegOlvas(B &b) {
  Egyenlegszamolo szamolo;
  for (;;) {
    if (b.eleje == b.vege && !b.Tolt())
      break;
    b.eleje = szamolo.Etet(b.eleje, b.vege);
    const char *sorvege = Sorvege(b.eleje);
    if (sorvege != b.vege) {
      b.eleje = sorvege + 1;
      break;
    }
    b.eleje = b.vege;
  }
  return szamolo.Vegeredmeny();
}

} // namespace altalanos
