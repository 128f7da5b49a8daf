// Closes the code of the target cel_eleje.h opened. Its last function is the one the kernel table
// names: the batch reader with this target's kernel Jelek, everything it calls inlined into it.

namespace KELMORA_CEL {
__attribute__((flatten)) inline void Olvas(const char *p, std::size_t hossz, Koteg &k) {
  kotegolvaso::Olvas<Jelek>(p, hossz, k);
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
#undef KELMORA_CEL
