// Closes the code of the target cel_eleje.h opened. Its last functions are the ones the kernel
// table names: the batch reader's passes with this target's kernel Jelek, everything they call
// inlined into them.

namespace KELMORA_CEL {
__attribute__((flatten)) inline void Olvas(const char *p, std::size_t hossz, Koteg &k) {
  kotegolvaso::Olvas<Jelek>(p, hossz, k);
}
__attribute__((flatten)) inline bool Elsomenet(const char *p, std::size_t hossz,
                                               const Elomenet &e) {
  return kotegolvaso::Elsomenet<Jelek>(p, hossz, e);
}
__attribute__((flatten)) inline void Elomenetbol(const char *p, std::uint32_t eleje,
                                                 std::uint32_t vege, const Elomenet &e, Koteg &k) {
  kotegolvaso::Elomenetbol<Jelek>(p, eleje, vege, e, k);
}
} // namespace KELMORA_CEL

#ifdef KELMORA_CEL_UTASITASOK
#if defined(__clang__)
KELMORA_PRAGMA(clang attribute pop)
#else
KELMORA_PRAGMA(GCC pop_options)
#endif
#endif
#undef KELMORA_PRAGMA
#undef KELMORA_PRAGMA_
#undef KELMORA_CEL_UTASITASOK
#undef KELMORA_CEL_VEKTOR
#undef KELMORA_CEL_VEKTOR32
#undef KELMORA_CEL_SAVOK
#undef KELMORA_CEL
