// Closes the code of the target cel_eleje.h opened. Its last functions are the ones its kernel
// names: the batch reader's passes with this target's kernel Jelek, everything they call inlined
// into them.

#define KELMORA_SZOVEG_(x) #x
#define KELMORA_SZOVEG(x) KELMORA_SZOVEG_(x)

namespace KELMORA_CEL {
struct Belepesek {
  __attribute__((flatten)) static void Olvas(const char *p, std::size_t hossz, Koteg &k) {
    KELMORA_CEL::Olvas<Jelek>(p, hossz, k);
  }
  __attribute__((flatten)) static bool ElomenetKeszit(const char *p, std::size_t hossz,
                                                      const Elomenet &e) {
    return KELMORA_CEL::ElomenetKeszit<Jelek>(p, hossz, e);
  }
  __attribute__((flatten)) static void
  Elomenetbol(const char *p, std::uint32_t eleje, std::uint32_t vege, const Elomenet &e, Koteg &k) {
    KELMORA_CEL::Elomenetbol<Jelek>(p, eleje, vege, e, k);
  }
};
inline constexpr Kernel kernel{KELMORA_SZOVEG(KELMORA_CEL), Belepesek::Olvas,
                               Belepesek::ElomenetKeszit, Belepesek::Elomenetbol};
} // namespace KELMORA_CEL

#ifdef KELMORA_CEL_UTASITASOK
#if defined(__clang__)
KELMORA_PRAGMA(clang attribute pop)
#else
KELMORA_PRAGMA(GCC pop_options)
#endif
#endif
#undef KELMORA_SZOVEG
#undef KELMORA_SZOVEG_
#undef KELMORA_PRAGMA
#undef KELMORA_PRAGMA_
#undef KELMORA_CEL_UTASITASOK
#undef KELMORA_CEL_VEKTOR
#undef KELMORA_CEL_VEKTOR32
#undef KELMORA_CEL
